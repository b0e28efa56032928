/*
 * Holds one record per driver key and merges into it what record files, card files and vehicle
 * units report. New records from these sources pass through Index, which stores them and raises
 * OnDriverAdded; Add stores a record without an event. Later reports update the existing record,
 * with card identity replaced only by a newer card. Changes stay in memory, marked by Modified,
 * until SaveModified writes them. The counting and enumerating methods walk the same tree.
 */
#include "archive/drivers_table.h"

#include "acquisition/vu_records.h"
#include "archive/archived_file.h"
#include "archive/made_up_names.h"
#include "archive/record_file.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/code_pages.h"
#include "startup/code_tables.h"
#include "startup/settings.h"
#include "startup/text_tools.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

namespace qelm {

std::unique_ptr<TDriversTable> DriversTable;

namespace {

constexpr std::string_view DriverHeader = "<ZEQDRV_";

std::string CardText(const std::string& text, int codePage) {
    return TachoTextToUtf8(text, codePage);
}

// The identity of a card summary, as every card that is newer than the record brings it.
void TakeCardIdentity(TDriverData& driver, const TCFileData& summary) {
    driver.CardNation = static_cast<std::uint8_t>(summary.CardNation);
    driver.CardNumber = summary.CardNumber;
    driver.SetCardExpiry(summary.CardExpiryDate);
    driver.CardValidFrom = summary.CardValidityBegin;
    driver.CardIssueDate = summary.CardIssueDate;
    driver.CardAuthority =
        CapitalizeAuthorityName(CardText(summary.IssuingAuthority, summary.IssuingAuthorityCodePage));
    driver.Surname = CapitalizeName(CardText(summary.Surname, summary.SurnameCodePage));
    driver.FirstNames = CapitalizeName(CardText(summary.FirstNames, summary.FirstNamesCodePage));
    driver.Language = summary.PreferredLanguage;
    // A summary without a birth date must not wipe out the one already known.
    if (summary.BirthDate > 0)
        driver.SetBirthDate(summary.BirthDate);
    driver.CardLicenceAuthority =
        CapitalizeAuthorityName(CardText(summary.LicenceAuthority, summary.LicenceAuthorityCodePage));
    driver.CardLicenceNation = static_cast<std::uint8_t>(summary.LicenceNation);
    driver.CardLicenceNumber = summary.LicenceNumber;
}

// Replaces the vehicle list outright, which suits a record just created; AddFromCardFile notes
// vehicles one by one on an existing record instead.
void TakeCardVehicles(TDriverData& driver, const TCFileData& summary) {
    driver.Vehicles = summary.Vehicles;
    // Merging works on a copy, so the summary's own list stays as it was.
    std::vector<TCFileVehicleUseData> uses = summary.VehicleUses;
    driver.MergeVehicleUses(uses);
}

void AddCardFileName(TDriverData& driver, const TCFileData& summary) {
    NoteArchivedFile(driver.CardFiles, UpperCase(summary.FileName), DayNumber(summary.LastActivity));
}

// A later expiry wins, and with equal expiry a later issue date: a card issued on 10 June replaces
// one issued on 1 May if both expire on the same day. Reading the same card again is not newer. A
// record without a birth date accepts any card, which lets a card complete a driver known only
// from a vehicle unit.
bool IsCardNewer(const TDriverData& driver, const TCFileData& summary) {
    return summary.CardExpiryDate > driver.CardExpiry() || !driver.HasBirthDate ||
           (summary.CardExpiryDate == driver.CardExpiry() && summary.CardIssueDate > driver.CardIssueDate);
}

} // namespace

// Does not call SaveModified, so a caller that wants pending changes kept must do so first. The
// same holds for Reload.
void TDriversTable::Clear() {
    FDrivers.Clear();
    FUnloadedFiles.clear();
    FSkippedFiles.clear();
}

void TDriversTable::Reload() {
    Clear();
    LoadAll();
}

void TDriversTable::LoadAll() {
    LoadRecordFiles(
        ListRecordFiles(Settings->DriversPath(), ".zqdrv"),
        [this](const std::string& file) { return LoadFile(file); },
        [this](const std::string& file) { Skip(file); }, OnLoadProgress);
}

// The list keeps the full path for reporting, the set only the bare file name, because
// IsUnloadedFile is asked by name.
void TDriversTable::Skip(const std::string& path) {
    FSkippedFiles.push_back(path);
    FUnloadedFiles.insert(std::filesystem::path(path).filename().string());
}

// Accepts a file only if the key in its header equals the key rebuilt from the nation and card
// number in its body. Keys of four characters or fewer are refused even when both agree.
bool TDriversTable::LoadFile(const std::string& path) {
    std::vector<std::string> lines;
    if (!ReadFileLines(path, lines))
        return false;
    const std::optional<std::string> header = HeaderKey(lines, DriverHeader);
    if (!header)
        return false;
    const std::string& key = *header;
    // The body starts after the header line, which HeaderKey has just found.
    const std::span<const std::string> body(lines.begin() + 1, lines.end());
    const TRecordLines values(body);
    const std::string cardKey = NationKey(values.Int("cst"), values.Text("cno"));
    if (cardKey != key || key.size() <= 4)
        return false;
    // Of two files of one key the first read counts; the other is not loaded, so never replaced.
    if (FDrivers.Contains(key))
        return false;
    auto record = std::make_unique<TDriverData>(key);
    record->Loading = true;
    record->ReadLines(body);
    record->Loading = false;
    Index(std::move(record));
    return true;
}

TDriverData* TDriversTable::Index(std::unique_ptr<TDriverData> record) {
    // Copied because the record is moved in the next call; a reference into it could outlive a
    // record that is refused.
    const std::string key = record->Key;
    TDriverData* driver = FDrivers.Insert(key, std::move(record));
    // Insert yields null for a key already present, and then no listener is told.
    if (driver && OnDriverAdded)
        OnDriverAdded(*driver);
    return driver;
}

// Unlike Index this raises no event. HasBirthDate is derived afresh here, since IsCardNewer and
// AddCardFile rely on it.
TDriverData* TDriversTable::Add(std::unique_ptr<TDriverData> record) {
    if (!record)
        return nullptr;
    record->HasBirthDate = record->BirthDate() > 0;
    const std::string key = record->Key;
    return FDrivers.Insert(key, std::move(record));
}

// When the record is null, has no key or its key is already in the table, it stays untouched in
// the caller's hands.
void TDriversTable::AddCardDriver(std::unique_ptr<TDriverData>& record, const TCFileData& summary) {
    if (!record || record->Key.empty() || FDrivers.Contains(record->Key))
        return;
    TDriverData& driver = *record;
    TakeCardIdentity(driver, summary);
    driver.SetDefaultLicenceExpiry();
    TakeCardVehicles(driver, summary);
    // A CardOnly record gets no file name and is not marked here, so this method gives
    // SaveModified no reason to write it.
    if (!driver.CardOnly) {
        AddCardFileName(driver, summary);
        driver.Modified = true;
    }
    // Must come before Index, whose listener would otherwise see the licence data in its raw form.
    driver.NormalizeLicence();
    Index(std::move(record));
}

// An unknown key gets a complete new record. For a known one the file, vehicles and uses are
// merged even from an older card; only the identity depends on IsCardNewer.
void TDriversTable::AddFromCardFile(const TCFileData& summary) {
    if (summary.DriverKey.empty())
        return;
    TDriverData* driver = Find(summary.DriverKey);
    if (!driver) {
        auto record = std::make_unique<TDriverData>(summary.DriverKey);
        TakeCardIdentity(*record, summary);
        record->SetDefaultLicenceExpiry();
        TakeCardVehicles(*record, summary);
        if (summary.DownloadDate > 0)
            record->LastDownload = summary.DownloadDate;
        AddCardFileName(*record, summary);
        record->Modified = true;
        // Set before Index so that the OnDriverAdded listener sees the finished record.
        record->HasBirthDate = record->BirthDate() > 0;
        Index(std::move(record));
        return;
    }
    AddCardFileName(*driver, summary);
    // Data from a real card ends the record's manual state.
    driver->Manual = 0;
    driver->Modified = true;
    for (const TCFileVehicle& vehicle : summary.Vehicles)
        driver->NoteVehicle(vehicle.VehicleKey, vehicle.FirstUseMinutes);
    std::vector<TCFileVehicleUseData> uses = summary.VehicleUses;
    driver->MergeVehicleUses(uses);
    bool changed = false;
    // Only a strictly later download counts, so reading the same file twice reports no change.
    if (summary.DownloadDate > driver->LastDownload) {
        driver->LastDownload = summary.DownloadDate;
        changed = true;
    }
    if (IsCardNewer(*driver, summary)) {
        TakeCardIdentity(*driver, summary);
        driver->HasBirthDate = driver->BirthDate() > 0;
        changed = true;
    }
    // At most one of the two events is raised: OnDriverChanged if the download date or identity
    // moved on, otherwise OnDriverFilesChanged. The second test keeps the files listener from
    // standing in when no change listener is set.
    if (changed && OnDriverChanged)
        OnDriverChanged(*driver);
    else if (!changed && OnDriverFilesChanged)
        OnDriverFilesChanged(*driver);
}

// False tells the caller that the driver is unknown or still lacks a birth date, in which case
// nothing is noted. Raises no event.
bool TDriversTable::AddCardFile(std::string_view driverKey, const std::string& fileName, int day,
                                const std::vector<TCFileVehicle>& vehicles) {
    TDriverData* driver = Find(driverKey);
    if (!driver || !driver->HasBirthDate)
        return false;
    NoteArchivedFile(driver->CardFiles, UpperCase(fileName), day);
    driver->MergeVehicles(vehicles);
    return true;
}

void TDriversTable::AddFromVehicleUnit(const std::string& driverKey, const TCardIWRecord& holder,
                                       const std::string& vehicleKey, double inserted, double withdrawn) {
    if (driverKey.empty())
        return;
    // Times are in days and 1440 minutes make a day, so 45000.5 becomes minute 64800720. Fractions
    // of a minute are cut off.
    const auto withdrawnMinute = static_cast<std::int64_t>(withdrawn * 1440);
    // A known driver gains only the vehicle and its use; names and card number from the unit are
    // ignored.
    if (TDriverData* driver = Find(driverKey)) {
        driver->AddVehicleUse(vehicleKey, inserted, withdrawn);
        driver->Manual = 0;
        if (driver->NoteVehicle(vehicleKey, withdrawnMinute))
            driver->Modified = true;
        return;
    }
    // The holder record supplies nation, number and names but no expiry or birth date is set, so a
    // later card file can fill in the rest.
    auto record = std::make_unique<TDriverData>(driverKey);
    record->CardNation = holder.CardNation;
    record->CardNumber = holder.CardNumber;
    record->Surname = CapitalizeName(Trim(CardText(holder.Surname, holder.SurnameCodePage)));
    record->FirstNames = CapitalizeName(Trim(CardText(holder.FirstNames, holder.FirstNamesCodePage)));
    record->Vehicles.push_back({vehicleKey, withdrawnMinute});
    record->AddVehicleUse(vehicleKey, inserted, withdrawn);
    record->Modified = true;
    Index(std::move(record));
}

// Writes only records marked Modified, so code that changes a record must set the flag to have it
// saved.
void TDriversTable::SaveModified() {
    FDrivers.ForEach([](const std::string&, TDriverData& driver) {
        if (driver.Modified)
            driver.Save();
    });
}

int TDriversTable::CountDownloadsDue(int days) const {
    const int today = DayNumber(Date());
    int count = 0;
    FDrivers.ForEach([&](const std::string&, const TDriverData& d) {
        // The limit itself is not yet due: with 28 days, a download 28 days ago is not counted and
        // one 29 days ago is. Drivers without any download are left out.
        count += d.Active() && !d.Manual && d.LastDownload > 0 && today - DayNumber(d.LastDownload) > days;
    });
    return count;
}

int TDriversTable::CountLicenceChecksDue(int days) const {
    const int today = DayNumber(Date());
    int count = 0;
    FDrivers.ForEach([&](const std::string&, const TDriverData& d) {
        // A manual driver counts only with a licence token or a manually entered licence number;
        // other drivers can always be checked.
        const bool checkable = !d.Manual || !d.LicenceTokenId.empty() || !d.ManualLicenceNumber.empty();
        count += d.Active() && checkable && today - d.LastLicenceCheck() > days;
    });
    return count;
}

int TDriversTable::CountInCompany(std::string_view id) const {
    int count = 0;
    FDrivers.ForEach(
        [&](const std::string&, const TDriverData& d) { count += d.Active() && d.CompanyId() == id; });
    return count;
}

int TDriversTable::CountWithProfile(int id) const {
    int count = 0;
    FDrivers.ForEach(
        [&](const std::string&, const TDriverData& d) { count += d.Active() && d.ProfileId == id; });
    return count;
}

// Reports through OnEnumerate, which must be set beforehand; without it the call does nothing.
void TDriversTable::ForEachActive() {
    if (!OnEnumerate)
        return;
    FDrivers.ForEach([this](const std::string&, TDriverData& d) {
        if (d.Active())
            OnEnumerate(d);
    });
}

void TDriversTable::ForEach(const std::function<void(TDriverData&)>& visit) {
    FDrivers.ForEach([&](const std::string&, TDriverData& d) { visit(d); });
}

void TDriversTable::ForEachInCompany(std::string_view id) {
    if (!OnEnumerate)
        return;
    FDrivers.ForEach([&](const std::string&, TDriverData& d) {
        if (d.Active() && d.CompanyId() == id)
            OnEnumerate(d);
    });
}

// Replaces the names of non-manual drivers in memory and flags them Anonymized, leaving Modified
// as it was. The language on the card chooses between German and other names. Surnames are kept
// distinct within one run only, and the random seed gives different names on the next.
void TDriversTable::Anonymize() {
    std::mt19937 random{std::random_device{}()};
    std::set<std::string> given;
    FDrivers.ForEach([&](const std::string&, TDriverData& d) {
        if (d.Manual)
            return;
        const bool german = d.Language == "de";
        std::string surname = MadeUpSurname(german, random);
        // Beyond the number of different names a repeat is taken rather than drawing for ever.
        for (int attempt = 0; given.contains(surname) && attempt < 10000; ++attempt)
            surname = MadeUpSurname(german, random);
        given.insert(surname);
        d.Surname = surname;
        d.FirstNames = MadeUpFirstNames(german, random);
        d.Anonymized = true;
        if (OnDriverChanged)
            OnDriverChanged(d);
    });
}

} // namespace qelm
