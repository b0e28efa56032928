/*
 * Keeps the vehicles of the archive in memory, loads them from their record files and merges in
 * what vehicle-unit files and driver cards report. New records from loading, unit files and cards
 * pass through Index, which inserts them and raises OnVehicleAdded, so they have to be filled
 * before that. Merges only mark a record Modified; SaveModified writes the marked ones later.
 * Names of files that failed to load are remembered, and TVehicleData::Save asks for them before
 * it writes. Clear has to come before a second LoadAll, which is what Reload does.
 */
#include "archive/vehicles_table.h"

#include "archive/archived_file.h"
#include "archive/made_up_names.h"
#include "archive/record_file.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/code_pages.h"
#include "startup/code_tables.h"
#include "startup/settings.h"

#include <filesystem>
#include <optional>
#include <set>

namespace qelm {

std::unique_ptr<TVehiclesTable> VehiclesTable;

namespace {

// Has to match the start of the first line that TVehicleData::FileLines writes, or no stored
// vehicle loads.
constexpr std::string_view VehicleHeader = "<ZEQVEH_";
constexpr int UnitedKingdom = 21;

// Two digits for each byte keep leading zeros, so the text is always 16 characters long and a byte
// of 5 gives "05".
std::string HexOf(const std::array<std::uint8_t, 8>& bytes) {
    std::string text;
    for (std::uint8_t b : bytes)
        text += IntToHex(b, 2);
    return text;
}

// Date, speed and tyre size are taken together so that they stem from the same summary. The
// summary has one tyre size, which serves front and rear. The setter is needed for the date, as it
// also moves the due-date entry.
void TakeNextCalibration(TVehicleData& vehicle, const TMFileData& summary) {
    vehicle.SetNextCalibration(summary.NextCalibration);
    vehicle.AuthorisedSpeed = summary.AuthorisedSpeed;
    vehicle.TyreSizeFront = summary.TyreSize;
    vehicle.TyreSizeRear = summary.TyreSize;
}

void TakeLastCalibration(TVehicleData& vehicle, const TMFileData& summary) {
    vehicle.LastCalibration = summary.LastCalibration;
    vehicle.WorkshopName = TachoTextToUtf8(summary.WorkshopName, summary.WorkshopNameCodePage);
    vehicle.WorkshopAddress = TachoTextToUtf8(summary.WorkshopAddress, summary.WorkshopAddressCodePage);
}

// Works on a copy, because MergeDriverUses moves the uses out of its argument and the summary is
// const.
void TakeDriverUses(TVehicleData& vehicle, const TMFileData& summary) {
    std::vector<TMFileDriverUseData> uses;
    for (const auto& [minute, use] : summary.DriverUses)
        uses.push_back(use);
    vehicle.MergeDriverUses(uses);
}

// Overwrites without comparing dates, so it suits only a new record; AddFromVehicleUnitFile
// updates a known vehicle value by value. Each text is converted with the code page stored beside
// it.
void TakeUnitIdentity(TVehicleData& vehicle, const TMFileData& summary) {
    vehicle.Nation = summary.RegistrationNation;
    vehicle.Registration = TachoTextToUtf8(summary.Registration, summary.RegistrationCodePage);
    vehicle.ChassisNumber = summary.VehicleIdentificationNumber;
    TakeLastCalibration(vehicle, summary);
    vehicle.UnitMaker = TachoTextToUtf8(summary.ManufacturerName, summary.ManufacturerNameCodePage);
    vehicle.UnitMakerAddress =
        TachoTextToUtf8(summary.ManufacturerAddress, summary.ManufacturerAddressCodePage);
    vehicle.UnitPartNumber = summary.PartNumber;
    vehicle.UnitSerialNumber = HexOf(summary.SerialNumber);
    vehicle.SoftwareVersion = summary.SoftwareVersion;
    vehicle.SoftwareInstallDate = summary.SoftwareInstallationDate;
    vehicle.UnitManufactureDate = summary.ManufacturingDate;
    vehicle.UnitApprovalNumber = summary.ApprovalNumber;
    vehicle.SensorSerialNumber = HexOf(summary.SensorSerialNumber);
    vehicle.SensorApprovalNumber = summary.SensorApprovalNumber;
    vehicle.SensorPairingDate = summary.SensorPairingDate;
    TakeNextCalibration(vehicle, summary);
}

// Upper case as in AddMFile, so a file reported by both ways has the same spelling in the list.
void AddUnitFileName(TVehicleData& vehicle, const TMFileData& summary) {
    NoteArchivedFile(vehicle.VehicleUnitFiles, UpperCase(summary.FileName), DayNumber(summary.LastRecord));
}

} // namespace

void TVehiclesTable::Clear() {
    FVehicles.Clear();
    FUnloadedFiles.clear();
    FSkippedFiles.clear();
}

void TVehiclesTable::Reload() {
    Clear();
    LoadAll();
}

// Does not empty the table itself: a vehicle still in it would make its own file count as a
// duplicate, and that file would be skipped and blocked for saving.
void TVehiclesTable::LoadAll() {
    LoadRecordFiles(
        ListRecordFiles(Settings->VehiclesPath(), ".zqveh"),
        [this](const std::string& file) { return LoadFile(file); },
        [this](const std::string& file) { Skip(file); }, OnLoadProgress);
}

// The list keeps the full path, while the set keeps the bare name, because Save asks with
// FileName(), which has no folder.
void TVehiclesTable::Skip(const std::string& path) {
    FSkippedFiles.push_back(path);
    FUnloadedFiles.insert(std::filesystem::path(path).filename().string());
}

bool TVehiclesTable::LoadFile(const std::string& path) {
    std::vector<std::string> lines;
    if (!ReadFileLines(path, lines))
        return false;
    const std::optional<std::string> header = HeaderKey(lines, VehicleHeader);
    if (!header)
        return false;
    const std::string& key = *header;
    const std::span<const std::string> body(lines.begin() + 1, lines.end());
    const TRecordLines values(body);
    // The key is rebuilt from nation and registration, so a file whose body was changed to another
    // registration is refused. Keys of four characters or fewer are refused too.
    if (NationKeyNoSpaces(values.Int("rst"), values.Text("rno")) != key || key.size() <= 4)
        return false;
    // Of two files of one key the first read counts; the other is not loaded, so never replaced.
    if (FVehicles.Contains(key))
        return false;
    // Only after the duplicate check, since ReadLines already changes the company and due-date
    // indexes under this key and would disturb the entries of the record loaded first.
    auto record = std::make_unique<TVehicleData>(key);
    record->Loading = true;
    record->ReadLines(body);
    record->Loading = false;
    Index(std::move(record));
    return true;
}

TVehicleData* TVehiclesTable::Index(std::unique_ptr<TVehicleData> record) {
    // A copy, because the record that owns the key is handed over in the next call.
    const std::string key = record->Key;
    TVehicleData* vehicle = FVehicles.Insert(key, std::move(record));
    if (vehicle && OnVehicleAdded)
        OnVehicleAdded(*vehicle);
    return vehicle;
}

// Unlike Index it raises no OnVehicleAdded, so a caller who needs the event has to see to it.
TVehicleData* TVehiclesTable::Add(std::unique_ptr<TVehicleData> record) {
    if (!record)
        return nullptr;
    const std::string key = record->Key;
    return FVehicles.Insert(key, std::move(record));
}

// A record whose save fails or is refused stays marked and is tried again at the next call.
void TVehiclesTable::SaveModified() {
    FVehicles.ForEach([](const std::string&, TVehicleData& vehicle) {
        if (vehicle.Modified)
            vehicle.Save();
    });
}

// Creates no vehicle: an unknown key gives false and changes nothing. Modified is not set, so
// SaveModified does not write the record on account of this call.
bool TVehiclesTable::AddMFile(std::string_view vehicleKey, const std::string& fileName, int day,
                              const std::vector<TMFileDriver>& drivers) {
    TVehicleData* vehicle = Find(vehicleKey);
    if (!vehicle)
        return false;
    NoteArchivedFile(vehicle->VehicleUnitFiles, UpperCase(fileName), day);
    vehicle->MergeDrivers(drivers);
    return true;
}

// A new vehicle takes over the whole summary. A known one gets the file name, drivers and uses,
// but its dated values change only where the summary is newer, so unit files may be read in any
// order.
void TVehiclesTable::AddFromVehicleUnitFile(const TMFileData& summary) {
    if (summary.VehicleKey.empty())
        return;
    const double newestDay = DayNumber(summary.LastRecord);
    TVehicleData* vehicle = Find(summary.VehicleKey);
    if (!vehicle) {
        auto record = std::make_unique<TVehicleData>(summary.VehicleKey);
        TakeUnitIdentity(*record, summary);
        if (newestDay > record->LastDownload)
            record->LastDownload = newestDay;
        record->Drivers = summary.Drivers;
        TakeDriverUses(*record, summary);
        AddUnitFileName(*record, summary);
        record->Modified = true;
        Index(std::move(record));
        return;
    }
    AddUnitFileName(*vehicle, summary);
    vehicle->Manual = 0;
    vehicle->Modified = true;
    for (const TMFileDriver& driver : summary.Drivers)
        vehicle->NoteDriver(driver.DriverKey, driver.WithdrawnMinutes);
    TakeDriverUses(*vehicle, summary);
    if (!summary.VehicleIdentificationNumber.empty())
        vehicle->ChassisNumber = summary.VehicleIdentificationNumber;
    // Compared with the unit's date only, so a typed date does not hold it back: with a typed
    // 46000 and no unit date, a summary with 45500 is taken. A summary without a date, 0, is never
    // greater.
    if (summary.NextCalibration > vehicle->NextCalibration())
        TakeNextCalibration(*vehicle, summary);
    if (summary.LastCalibration > vehicle->LastCalibration)
        TakeLastCalibration(*vehicle, summary);
    // Compares whole days, so a second file ending on the same day raises no OnVehicleChanged,
    // even if it brought new drivers or calibration values.
    if (newestDay > vehicle->LastDownload) {
        vehicle->LastDownload = newestDay;
        if (OnVehicleChanged)
            OnVehicleChanged(*vehicle);
    }
}

void TVehiclesTable::AddFromCard(const std::string& vehicleKey, int nation, int codePage,
                                 const std::string& registration, const std::string& driverKey,
                                 double firstUse, double lastUse) {
    if (vehicleKey.empty())
        return;
    // Whole minutes, with the fraction cut off: 45000.5 * 1440 = 64800720. This first use is what
    // NoteDriver compares with the driver's stored minute.
    const auto minute = static_cast<std::int64_t>(firstUse * 1440);
    // A known vehicle keeps its nation and registration; the card adds only the use and the
    // driver.
    if (TVehicleData* vehicle = Find(vehicleKey)) {
        vehicle->AddDriverUse(driverKey, firstUse, lastUse);
        vehicle->Manual = 0;
        if (vehicle->NoteDriver(driverKey, minute))
            vehicle->Modified = true;
        return;
    }
    auto record = std::make_unique<TVehicleData>(vehicleKey);
    record->Nation = nation;
    record->Registration = TachoTextToUtf8(registration, codePage);
    record->Drivers.push_back({driverKey, minute});
    record->AddDriverUse(driverKey, firstUse, lastUse);
    record->Modified = true;
    Index(std::move(record));
}

int TVehiclesTable::CountDownloadsDue(int days) const {
    const int today = DayNumber(Date());
    int count = 0;
    FVehicles.ForEach([&](const std::string&, const TVehicleData& v) {
        // Strictly more than the given days: with 90, a download 90 days ago is not counted and
        // one 91 days ago is. Inactive and manual vehicles and those without any download are left
        // out.
        count += v.Active() && !v.Manual && v.LastDownload > 0 && today - DayNumber(v.LastDownload) > days;
    });
    return count;
}

// Inactive vehicles count too, and an empty id counts the vehicles without a company.
int TVehiclesTable::CountInCompany(std::string_view id) const {
    int count = 0;
    FVehicles.ForEach([&](const std::string&, const TVehicleData& v) { count += v.CompanyId() == id; });
    return count;
}

int TVehiclesTable::CountWithProfile(int id) const {
    int count = 0;
    FVehicles.ForEach([&](const std::string&, const TVehicleData& v) { count += v.ProfileId == id; });
    return count;
}

void TVehiclesTable::ForEach() {
    if (!OnEnumerate)
        return;
    FVehicles.ForEach([this](const std::string&, TVehicleData& v) { OnEnumerate(v); });
}

void TVehiclesTable::ForEach(const std::function<void(TVehicleData&)>& visit) {
    FVehicles.ForEach([&](const std::string&, TVehicleData& v) { visit(v); });
}

void TVehiclesTable::ForEachInCompany(std::string_view id) {
    if (!OnEnumerate)
        return;
    FVehicles.ForEach([&](const std::string&, TVehicleData& v) {
        if (v.CompanyId() == id)
            OnEnumerate(v);
    });
}

// Changes only the registration shown; Key stays, so Find still works. A saved file would then
// fail the key check in LoadFile, which is why Save refuses anonymized records. Reload brings the
// stored registrations back, as it builds new records from the files.
void TVehiclesTable::Anonymize() {
    std::mt19937 random{std::random_device{}()};
    std::set<std::string> given;
    FVehicles.ForEach([&](const std::string&, TVehicleData& v) {
        if (v.Manual)
            return;
        const auto draw = [&] {
            return v.Nation == UnitedKingdom ? RandomRegistrationLong(random) : RandomRegistration(random);
        };
        std::string registration = draw();
        // Draws again while the registration was already given in this run, but at most 10000
        // times; after that a repeat is accepted so that the loop ends.
        for (int attempt = 0; given.contains(registration) && attempt < 10000; ++attempt)
            registration = draw();
        given.insert(registration);
        v.Registration = registration;
        v.Anonymized = true;
        if (OnVehicleChanged)
            OnVehicleChanged(v);
    });
}

} // namespace qelm
