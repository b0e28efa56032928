/*
 * Keeps a driver's record in step with its file, the date indexes and the branches' key lists. The
 * setters of indexed dates give JubelTable or TerminTable the old and the new date before the
 * field changes, and MoveToCompany treats the branch lists alike. FileLines turns the record into
 * tagged lines and ReadLines takes them back, so both must agree on tags and layout; Restore reads
 * earlier lines again to undo a change. Save decides whether the file may be written at all. Card
 * images enter through CreateFromCard, which offers a readable one to DriversTable.
 */
#include "archive/driver_data.h"

#include "acquisition/card_decoder.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/keyed_list.h"
#include "archive/photos.h"
#include "archive/record_file.h"
#include "archive/save_failures.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "startup/text_tools.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace qelm {

namespace {

constexpr int UnitedKingdom = 21;
// One entry of the "avt" line: 17 characters of vehicle key, four numbers of 8 digits and the
// closing "&", so 17 + 32 + 1 = 50. FileLines writes this layout and ParseVehicleUses cuts it by
// position; a change to one needs the same change in the other.
constexpr std::size_t UseEntryLength = 50;

// The birth date's day and month that many years later; 29 February becomes 28 February.
double YearsAfter(double birthDate, int years) {
    // Both spans in use, 50 and 70 years, lead from a leap year to a year without a 29 February:
    // 29 February 1960 plus 70 gives 28 February 2030. A date that cannot be encoded yields 0,
    // which the setters ignore.
    int year = 0, month = 0, day = 0;
    DecodeDate(birthDate, year, month, day);
    if (month == 2 && day == 29)
        day = 28;
    double date = 0;
    return TryEncodeDate(year + years, month, day, date) ? date : 0;
}

// Drivers' dates clear no index entry: a date of 0 or less changes nothing.
template <class TTable>
void SetDueDate(TTable* table, const std::string& key, double& field, double date,
                void (TTable::*move)(const std::string&, double, double)) {
    if (date <= 0)
        return;
    // The index is told first, while the field still holds the old date: the old value is what
    // identifies the entry to move. Without a table only the field changes.
    if (table)
        (table->*move)(key, field, date);
    field = date;
}

// Takes the date out of the index by moving it to 0, then clears the field. A field of 0 has no
// index entry, so the table is not called for it. This is the way to empty a date, because
// SetDueDate ignores 0.
template <class TTable>
void ClearDueDate(TTable* table, const std::string& key, double& field,
                  void (TTable::*move)(const std::string&, double, double)) {
    if (table && field > 0)
        (table->*move)(key, field, 0);
    field = 0;
}

} // namespace

TDriverData::TDriverData(std::string key) : Key(std::move(key)) {}

TDriverData::~TDriverData() = default;

// Holds the image while the card is read and offers the record to DriversTable only when the
// reading succeeds and the card is not kept out. CardOnly is set before that, so a Save made on
// the way already passes over an unmodified record that exists only as a card. For a source other
// than the card reader the image is dropped at the end.
std::unique_ptr<TDriverData> TDriverData::CreateFromCard(std::string key, std::span<const std::uint8_t> image,
                                                         const std::string& sourceName, double readTime,
                                                         bool keepOut) {
    auto record = std::make_unique<TDriverData>(std::move(key));
    TDriverData* driver = record.get();
    driver->SetCardImage(image);
    driver->CardOnly = sourceName == CardSource;
    TCFileData summary;
    if (driver->ApplyCardImage(sourceName, keepOut, readTime, summary) && !keepOut && DriversTable)
        DriversTable->AddCardDriver(record, summary);
    if (!driver->CardOnly)
        driver->ClearCardImage();
    return record;
}

bool TDriverData::ApplyCardImage(const std::string& sourceName, bool keepOut, double readTime,
                                 TCFileData& summary) const {
    summary = TCFileData();
    summary.FileName = sourceName;
    // With keepOut the reader gets no vehicles table, so a card that is only looked at adds no
    // vehicles to the archive.
    const bool read =
        ReadCardFileSummary(FCardImage, summary, readTime, 0, keepOut ? nullptr : VehiclesTable.get());
    // Set once more after the reading, so that the summary bears the source's name whatever the
    // reader stored there.
    summary.FileName = sourceName;
    return read;
}

// An image that is too long leaves the one already held in place; exactly MaxCardImage bytes are
// still accepted.
void TDriverData::SetCardImage(std::span<const std::uint8_t> image) {
    // A card download is far below this size; a longer image is no card image.
    if (image.size() > MaxCardImage)
        return;
    FCardImage.assign(image.begin(), image.end());
}

void TDriverData::ClearCardImage() {
    FCardImage.clear();
}

void TDriverData::SetIdentity(const std::string& surname, const std::string& firstNames, double birthDate,
                              const std::string& language) {
    Surname = surname;
    FirstNames = firstNames;
    // A birth date is a whole day, so a fraction is rounded away before the date reaches the
    // anniversary index: 25569.4 becomes 25569. A date of 0 leaves the earlier birth date
    // standing.
    SetBirthDate(std::nearbyint(birthDate));
    Language = language;
}

void TDriverData::SetBirthDate(double date) {
    SetDueDate(JubelTable.get(), Key, FBirthDate, date, &TJubelTable::MoveBirthday);
}

void TDriverData::SetEntryDate(double date) {
    SetDueDate(JubelTable.get(), Key, FEntryDate, date, &TJubelTable::MoveEntryDate);
}

void TDriverData::SetCardExpiry(double date) {
    SetDueDate(TerminTable.get(), Key, FCardExpiry, date, &TTerminTable::MoveCardExpiry);
}
void TDriverData::SetExitDate(double date) {
    SetDueDate(TerminTable.get(), Key, FExitDate, date, &TTerminTable::MoveExitDate);
}
void TDriverData::SetLicenceExpiry(double date) {
    SetDueDate(TerminTable.get(), Key, FLicenceExpiry, date, &TTerminTable::MoveLicenceExpiry);
}
void TDriverData::SetVocationalExpiry(double date) {
    SetDueDate(TerminTable.get(), Key, FVocationalExpiry, date, &TTerminTable::MoveVocationalExpiry);
}
void TDriverData::SetPhotoExpiry(double date) {
    SetDueDate(TerminTable.get(), Key, FPhotoExpiry, date, &TTerminTable::MovePhotoExpiry);
}
void TDriverData::SetAdrExpiry(double date) {
    SetDueDate(TerminTable.get(), Key, FAdrExpiry, date, &TTerminTable::MoveAdrExpiry);
}
void TDriverData::SetCpcExpiry(double date) {
    SetDueDate(TerminTable.get(), Key, FCpcExpiry, date, &TTerminTable::MoveCpcExpiry);
}

void TDriverData::ClearEntryDate() {
    ClearDueDate(JubelTable.get(), Key, FEntryDate, &TJubelTable::MoveEntryDate);
}
void TDriverData::ClearExitDate() {
    ClearDueDate(TerminTable.get(), Key, FExitDate, &TTerminTable::MoveExitDate);
}
void TDriverData::ClearAdrExpiry() {
    ClearDueDate(TerminTable.get(), Key, FAdrExpiry, &TTerminTable::MoveAdrExpiry);
}
void TDriverData::ClearCpcExpiry() {
    ClearDueDate(TerminTable.get(), Key, FCpcExpiry, &TTerminTable::MoveCpcExpiry);
}
void TDriverData::ClearLicenceExpiry() {
    ClearDueDate(TerminTable.get(), Key, FLicenceExpiry, &TTerminTable::MoveLicenceExpiry);
}

// An unchanged id costs neither a list move nor a file write. While a file is being read, Loading
// holds back the save; otherwise the half-filled record would be written over the file it comes
// from.
void TDriverData::SetCompany(const std::string& id) {
    if (id == FCompanyId)
        return;
    MoveToCompany(id);
    if (!Loading)
        Save();
}

// The key moves between the lists before FCompanyId is overwritten, since the old id tells from
// which branch to take it.
void TDriverData::MoveToCompany(const std::string& id) {
    if (CompanyTable)
        CompanyTable->MoveMember(&TCompanyData::DriverKeys, Key, FCompanyId, id);
    FCompanyId = id;
}

void TDriverData::SetActive(std::uint8_t active) {
    if (active == FActive)
        return;
    FActive = active;
    Save();
}

void TDriverData::LeaveCompany() {
    FCompanyId.clear();
    // Setting 0 would change nothing, so the dates go through the clear methods, which also remove
    // their index entries. One Save at the end covers the whole change.
    ClearEntryDate();
    ClearExitDate();
    PersonnelNumber.clear();
    Division.clear();
    Position.clear();
    Status = 0;
    VacationDays = 0;
    Save();
}

// Days in the future are refused, and only a day later than the last one is appended. This keeps
// the list ascending and free of duplicates, which LastLicenceCheck relies on when it takes the
// last element as the newest. With 45000 and 45100 stored, 45050 is not added.
void TDriverData::AddLicenceCheck(int day) {
    if (day > DayNumber(Date()))
        return;
    if (LicenceChecks.empty() || day > LicenceChecks.back())
        LicenceChecks.push_back(day);
    // Without this mark Save would pass over a record that is CardOnly.
    Modified = true;
    Save();
}

std::string TDriverData::LicenceNumber() const {
    return CardLicenceNumber.empty() ? ManualLicenceNumber : CardLicenceNumber;
}

// ProfileId starts at 0, so a new record follows its branch's profile until it is given one of its
// own.
TProfilesData* TDriverData::Profile() const {
    return MemberProfile(ProfileId, FCompanyId);
}

// The blanks keep neighbouring values apart, so that a search cannot match across the end of one
// and the start of the next. The driver's names and the key are not part of the text.
std::string TDriverData::SearchText() const {
    return LicenceNumber() + " " + CardNumber + " " + Country + " " + City + " " + Position + " " + Division +
           " " + PersonnelNumber;
}

// The flag is set before the search, so a driver without a photo is also looked up just once and
// gets null from then on. The record owns the returned bitmap; the pointer is valid until
// ResetPhoto or the end of the record.
const TPhotoBitmap* TDriverData::Photo() {
    if (!FPhotoLooked) {
        FPhotoLooked = true;
        TPhotoBitmap thumbnail;
        if (LoadDriverThumbnail(Key, thumbnail))
            FThumbnail = std::make_unique<TPhotoBitmap>(std::move(thumbnail));
    }
    return FThumbnail.get();
}

void TDriverData::ResetPhoto() {
    FThumbnail.reset();
    FPhotoLooked = false;
}

// Modified is set first so that a record known only from a card is written too.
void TDriverData::MarkDownloaded() {
    LastDownload = Now();
    Modified = true;
    Save();
}

void TDriverData::NormalizeLicence() {
    if (SameText(CardAuthority, "dvla"))
        CardAuthority = "DVLA";
    if (SameText(CardLicenceAuthority, "dvla"))
        CardLicenceAuthority = "DVLA";
    // 18300 days is a little over 50 years (18262 or 18263 days). An expiry of 0 or one at the
    // 50th birthday is therefore replaced by the 70th birthday, while one at the 60th, about 21915
    // days after birth, stays. Without a birth date there is nothing to count from.
    if (CardLicenceNation == UnitedKingdom && !CardLicenceNumber.empty() && FBirthDate > 0 &&
        FBirthDate + 18300 > FLicenceExpiry)
        SetLicenceExpiry(YearsAfter(FBirthDate, 70));
}

// Acts only while no expiry is known, so a date that was read or entered is kept. For a birth on
// 12 May 1980 the result is 12 May 2050 with a United Kingdom licence and 12 May 2030 with
// another.
void TDriverData::SetDefaultLicenceExpiry() {
    if (CardLicenceNumber.empty() || FLicenceExpiry != 0 || FBirthDate <= 0)
        return;
    SetLicenceExpiry(YearsAfter(FBirthDate, CardLicenceNation == UnitedKingdom ? 70 : 50));
}

std::string TDriverData::FileName() const {
    return SafeFileName(Key) + ".zqdrv";
}

// The three-letter tags are the file format. A field added here must also be read in ReadLines
// under the same tag, or its value is lost at the next load and is missing after Restore.
std::vector<std::string> TDriverData::FileLines() const {
    std::vector<std::string> l{"<ZEQDRV_" + Key + ">"};
    AddValue(l, "cst", CardNation);
    AddValue(l, "cno", CardNumber);
    AddValue(l, "pid", ProfileId);
    AddValue(l, "csn", Surname);
    AddValue(l, "cfn", FirstNames);
    AddValue(l, "cbd", DayNumber(FBirthDate));
    AddValue(l, "clg", Language);
    AddOptional(l, "dla", CardLicenceAuthority);
    AddOptional(l, "dls", CardLicenceNation);
    AddOptional(l, "dln", CardLicenceNumber);
    AddOptional(l, "cda", CardAuthority);
    AddOptionalDate(l, "cdi", CardIssueDate);
    AddOptionalDate(l, "cdf", CardValidFrom);
    AddOptionalDate(l, "cdt", FCardExpiry);
    AddOptional(l, "cid", FCompanyId);
    AddOptional(l, "tit", Title);
    AddOptional(l, "str", Street);
    AddOptional(l, "plz", PostCode);
    AddOptional(l, "cty", City);
    AddOptional(l, "tel", Phone);
    AddOptional(l, "cll", Mobile);
    AddOptional(l, "eml", Email);
    AddOptional(l, "pnv", PublicTransport);
    AddOptionalDate(l, "exd", FExitDate);
    AddOptionalDate(l, "end", FEntryDate);
    AddOptional(l, "cou", Country);
    AddOptional(l, "pno", PersonnelNumber);
    AddOptional(l, "div", Division);
    AddOptional(l, "job", Position);
    AddOptional(l, "etp", Status);
    AddOptional(l, "vcd", VacationDays);
    AddOptional(l, "mla", ManualLicenceAuthority);
    AddOptional(l, "mln", ManualLicenceNumber);
    AddOptional(l, "mlc", ManualLicenceCountry);
    AddOptional(l, "uml", UseManualLicence);
    // Each day is followed by a comma, the last one too: 45000 and 45100 give "45000,45100,".
    if (!LicenceChecks.empty()) {
        std::string checks;
        for (int day : LicenceChecks)
            checks += IntToStr(day) + ",";
        AddValue(l, "lcl", checks);
    }
    AddOptionalDate(l, "lxd", FLicenceExpiry);
    AddOptionalDate(l, "vxd", FVocationalExpiry);
    AddOptionalDate(l, "pxd", FPhotoExpiry);
    AddOptional(l, "lti", LicenceTokenId);
    AddOptional(l, "ano", AdrNumber);
    AddOptionalDate(l, "axd", FAdrExpiry);
    AddOptional(l, "acl", AdrClasses);
    AddOptional(l, "cpn", CpcNumber);
    AddOptionalDate(l, "cpc", FCpcExpiry);
    AddOptional(l, "rem", Remark);
    AddOptional(l, "man", Manual);
    // Only the inactive state is written; ReadLines takes a missing "act" line as 1.
    if (FActive == 0)
        AddValue(l, "act", 0);
    // The file holds the day alone, so the time of day that MarkDownloaded stores does not survive
    // a reload.
    if (DayNumber(LastDownload) > 0)
        AddValue(l, "ldl", DayNumber(LastDownload));
    if (DayNumber(Crd) > 0)
        AddValue(l, "crd", DayNumber(Crd));
    AddOptional(l, "crt", Crt);
    // Each vehicle takes two lines joined by a number, such as "vid:0." with the key and "vdt:0."
    // with the minute of first use. The numbers must run from 0 without a gap, because the reader
    // stops at the first one it does not find.
    for (std::size_t n = 0; n < Vehicles.size(); ++n) {
        AddValue(l, "vid", IntToStr(static_cast<std::int64_t>(n)) + "." + Vehicles[n].VehicleKey);
        AddValue(l, "vdt",
                 IntToStr(static_cast<std::int64_t>(n)) + "." + IntToStr(Vehicles[n].FirstUseMinutes));
    }
    if (VehicleUses.Count() > 0) {
        std::string uses;
        // Keys are cut or padded to 17 characters and the numbers have a fixed width, since the
        // reader finds the parts by position and not by a separator. The times are stored as
        // minutes.
        VehicleUses.ForEach([&](std::int32_t, const TCFileVehicleUseData& use) {
            uses += PadRight(use.VehicleKey.substr(0, 17), 17) + Digits8(use.OdometerBegin) +
                    Digits8(use.OdometerEnd) + Digits8(MinuteNumber(use.FirstUse)) +
                    Digits8(MinuteNumber(use.LastUse)) + "&";
        });
        AddValue(l, "avt", uses);
    }
    return l;
}

namespace {

std::vector<int> LicenceChecksOf(const TRecordLines& r) {
    const int today = DayNumber(Date());
    std::vector<int> checks;
    // Restores the order that AddLicenceCheck keeps, whatever the file holds: "45100,45000,45100"
    // becomes 45000 and 45100. Sorting has to come first, because std::unique removes only
    // neighbouring duplicates. Days after today are dropped, as they would block later checks from
    // being appended.
    if (r.Has("lcl")) {
        ParseIntList(checks, r.Text("lcl"));
        std::sort(checks.begin(), checks.end());
        checks.erase(std::unique(checks.begin(), checks.end()), checks.end());
        std::erase_if(checks, [today](int day) { return day > today; });
    } else if (const int day = r.Int("lcd"); day > 0 && day <= today) {
        checks.push_back(day);
    }
    return checks;
}

} // namespace

// Expects Loading to be set, as SetCompany would otherwise save in the middle of the reading.
// Indexed dates go through their setters, so the indexes fill along the way; a date the file lacks
// leaves the field as it was. Vehicles and their uses are added to what the record holds. A record
// that is not new must therefore be emptied first, as Restore does.
void TDriverData::ReadLines(std::span<const std::string> lines) {
    const TRecordLines r(lines);
    CardNation = static_cast<std::uint8_t>(r.Int("cst"));
    CardNumber = r.Text("cno");
    ProfileId = r.Int("pid");
    Surname = r.Text("csn");
    FirstNames = r.Text("cfn");
    SetBirthDate(r.Date("cbd"));
    Language = r.Text("clg");
    CardLicenceAuthority = r.Text("dla");
    CardLicenceNation = static_cast<std::uint8_t>(r.Int("dls"));
    CardLicenceNumber = r.Text("dln");
    CardAuthority = r.Text("cda");
    CardIssueDate = r.Date("cdi");
    CardValidFrom = r.Date("cdf");
    SetCardExpiry(r.Date("cdt"));
    SetCompany(r.Text("cid"));
    Title = r.Int("tit");
    Street = r.Text("str");
    PostCode = r.Text("plz");
    City = r.Text("cty");
    Phone = r.Text("tel");
    Mobile = r.Text("cll");
    Email = r.Text("eml");
    PublicTransport = static_cast<std::uint8_t>(r.Int("pnv"));
    SetExitDate(r.Date("exd"));
    SetEntryDate(r.Date("end"));
    Country = r.Text("cou");
    PersonnelNumber = r.Text("pno");
    Division = r.Text("div");
    Position = r.Text("job");
    Status = ByteInRange(r.Int("etp"), 8);
    VacationDays = r.Int("vcd");
    ManualLicenceAuthority = r.Text("mla");
    ManualLicenceNumber = r.Text("mln");
    ManualLicenceCountry = r.Int("mlc");
    UseManualLicence = static_cast<std::uint8_t>(r.Int("uml"));
    SetLicenceExpiry(r.Date("lxd"));
    SetVocationalExpiry(r.Date("vxd"));
    SetPhotoExpiry(r.Date("pxd"));
    LicenceTokenId = r.Text("lti");
    LicenceChecks = LicenceChecksOf(r);
    AdrNumber = r.Text("ano");
    SetAdrExpiry(r.Date("axd"));
    AdrClasses = r.Text("acl");
    CpcNumber = r.Text("cpn");
    SetCpcExpiry(r.Date("cpc"));
    Remark = r.Text("rem");
    Manual = static_cast<std::uint8_t>(r.Int("man"));
    FActive = static_cast<std::uint8_t>(r.Int("act", 1));
    LastDownload = r.Date("ldl");
    Crd = r.Date("crd");
    Crt = ByteInRange(r.Int("crt"), 3);
    std::size_t position = 0;
    for (int n = 0;; ++n) {
        const std::string number = IntToStr(n) + ".";
        const std::string* vid = FindPrefixedLine(lines, position, "vid:" + number);
        // The key begins after "vid:" and the number with its dot: in "vid:12." followed by a key
        // that is 4 + 3 = 7 characters in. An empty key ends the list just as a missing line does.
        if (!vid || vid->size() == 4 + number.size())
            break;
        const std::string* vdt = FindPrefixedLine(lines, position, "vdt:" + number);
        const int minute = vdt ? StrToIntDef(Trim(vdt->substr(4 + number.size())), 0) : 0;
        // A vehicle without a usable minute of first use is not taken, and the vehicles after it
        // are not read either.
        if (minute == 0)
            break;
        Vehicles.push_back({vid->substr(4 + number.size()), minute});
    }
    ParseVehicleUses(r.Text("avt"));
    // Has to follow the lines above, because it compares the birth date with the licence expiry
    // and needs the licence's nation and number.
    NormalizeLicence();
    HasBirthDate = FBirthDate > 0;
}

// Reading sets only the dates a file holds: each date and its index entry goes first.
void TDriverData::Restore(std::span<const std::string> lines) {
    ClearDueDate(JubelTable.get(), Key, FBirthDate, &TJubelTable::MoveBirthday);
    ClearDueDate(TerminTable.get(), Key, FCardExpiry, &TTerminTable::MoveCardExpiry);
    ClearDueDate(TerminTable.get(), Key, FVocationalExpiry, &TTerminTable::MoveVocationalExpiry);
    ClearDueDate(TerminTable.get(), Key, FPhotoExpiry, &TTerminTable::MovePhotoExpiry);
    ClearEntryDate();
    ClearExitDate();
    ClearAdrExpiry();
    ClearCpcExpiry();
    ClearLicenceExpiry();
    // ReadLines appends to both lists, so without clearing them the vehicles would appear twice.
    Vehicles.clear();
    VehicleUses.Clear();
    // Keeps SetCompany from saving while the values are put back. The earlier state is restored
    // instead of plain false, so a record that was already loading goes on doing so.
    const bool loading = std::exchange(Loading, true);
    ReadLines(lines);
    Loading = loading;
}

void TDriverData::ParseVehicleUses(std::string_view text) {
    // Each pass takes one entry of 50 characters and checks its closing "&" at index 49. A
    // shortened or shifted entry ends the reading, as does a number that cannot be converted; the
    // entries before it are kept.
    for (; text.size() >= UseEntryLength && text[UseEntryLength - 1] == '&';
         text.remove_prefix(UseEntryLength)) {
        const auto odometerBegin = TryStrToInt(text.substr(17, 8));
        const auto odometerEnd = TryStrToInt(text.substr(25, 8));
        const auto firstUse = TryStrToInt(text.substr(33, 8));
        const auto lastUse = TryStrToInt(text.substr(41, 8));
        if (!odometerBegin || !odometerEnd || !firstUse || !lastUse)
            return;
        // The minute of first use is the key of the tree. Divided by the 1440 minutes of a day it
        // becomes a date again: 64944720 gives 45100.5, noon of day 45100.
        VehicleUses.Insert(*firstUse, std::make_unique<TCFileVehicleUseData>(
                                          Trim(text.substr(0, 17)), *odometerBegin, *odometerEnd,
                                          *firstUse / 1440.0, *lastUse / 1440.0));
    }
}

// Records with made-up names are never written, nor are those known only from a card until
// something sets Modified. Loading is not looked at here, so a caller that may run during a load
// has to test it, as SetCompany does.
void TDriverData::Save() {
    if (Anonymized || (CardOnly && !Modified))
        return;
    if (!Settings)
        return;
    // A file of this name that the drivers table could not load still holds data this record
    // lacks. It is reported and left alone, since writing would replace that data.
    if (DriversTable && DriversTable->IsUnloadedFile(FileName())) {
        ReportUnreadRecord(Settings->DriversPath(), FileName());
        return;
    }
    // Modified is cleared only after a successful write, so a failed save leaves the change marked
    // for the next one.
    if (SaveRecordFile(Settings->DriversPath(), Settings->DriversPath2(), FileName(), FileLines()))
        Modified = false;
}

void TDriverData::DeleteFiles() {
    DeleteRecordFiles(Settings->DriversPath(), Settings->DriversPath2(), FileName());
}

void TDriverData::MergeVehicles(const std::vector<TCFileVehicle>& vehicles) {
    MergeNewKeys(Vehicles, vehicles, &TCFileVehicle::VehicleKey);
}

bool TDriverData::NoteVehicle(const std::string& vehicleKey, std::int64_t minute) {
    return NoteKeyMinute(Vehicles, vehicleKey, minute, &TCFileVehicle::VehicleKey,
                         &TCFileVehicle::FirstUseMinutes);
}

// Two uses that begin in the same minute count as one. A known use takes over the new odometer
// values only if the new start value is not 0, so a use without readings cannot erase known ones.
// Its vehicle and times stay as they are. New uses are moved out of the caller's list, which is
// therefore emptied at the end.
void TDriverData::MergeVehicleUses(std::vector<TCFileVehicleUseData>& uses) {
    for (TCFileVehicleUseData& use : uses) {
        const auto minute = static_cast<std::int32_t>(MinuteNumber(use.FirstUse));
        if (TCFileVehicleUseData* known = VehicleUses.Find(minute)) {
            if (use.OdometerBegin != 0) {
                known->OdometerBegin = use.OdometerBegin;
                known->OdometerEnd = use.OdometerEnd;
            }
        } else {
            VehicleUses.Insert(minute, std::make_unique<TCFileVehicleUseData>(std::move(use)));
        }
    }
    uses.clear();
}

// Records a use without odometer readings, stored as 0 and 0. A use already known for that minute
// is left untouched; if MergeVehicleUses later brings the same minute with 120500 to 120730, those
// values replace the zeros.
void TDriverData::AddVehicleUse(const std::string& vehicleKey, double firstUse, double lastUse) {
    const auto minute = static_cast<std::int32_t>(MinuteNumber(firstUse));
    if (!VehicleUses.Contains(minute))
        VehicleUses.Insert(minute,
                           std::make_unique<TCFileVehicleUseData>(vehicleKey, 0, 0, firstUse, lastUse));
}

} // namespace qelm
