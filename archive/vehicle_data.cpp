/*
 * Holds one vehicle's values in memory, turns them into tagged text lines and back, and keeps the
 * company and due-date indexes in step as those values change. FileLines and ReadLines are a pair:
 * a tag, default or column changed in one has to change in the other, or stored values are lost.
 * ReadLines uses the setters for the company and the next dates, so loading also feeds the
 * indexes. The date setters leave saving to the caller, while SetCompany, SetActive and
 * LeaveCompany call Save themselves. Driver uses from vehicle-unit files, cards and the record
 * file meet in DriverUses, keyed by insertion minute.
 */
#include "archive/vehicle_data.h"

#include "archive/company_table.h"
#include "archive/keyed_list.h"
#include "archive/photos.h"
#include "archive/record_file.h"
#include "archive/save_failures.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/strings.h"
#include "startup/code_tables.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "startup/text_tools.h"

#include <filesystem>
#include <utility>

namespace qelm {

namespace {

// Length of one driver use in the avt line: 18 for the driver key, four numbers of 8, two flag
// characters and the closing '&', so 18 + 32 + 2 + 1 = 53.
constexpr std::size_t UseEntryLength = 53;

} // namespace

TVehicleData::TVehicleData(std::string key) : Key(std::move(key)) {}

TVehicleData::~TVehicleData() = default;

std::string TVehicleData::DisplayName() const {
    const std::string abbreviation = NationAbbreviation(Nation);
    return "(" + (abbreviation.empty() ? std::string("?") : abbreviation) + ") " + Registration;
}

// An unchanged id returns before the index or the file is touched. While Loading is true the
// record is only partly filled, and a save at that point would overwrite the file with the values
// read so far.
void TVehicleData::SetCompany(const std::string& id) {
    if (id == FCompanyId)
        return;
    MoveToCompany(id);
    if (!Loading)
        Save();
}

void TVehicleData::MoveToCompany(const std::string& id) {
    // The index moves first, while FCompanyId still names the company the key has to leave.
    if (CompanyTable)
        CompanyTable->MoveMember(&TCompanyData::VehicleKeys, Key, FCompanyId, id);
    FCompanyId = id;
}

void TVehicleData::SetActive(std::uint8_t active) {
    if (active == FActive)
        return;
    FActive = active;
    Save();
}

// Drops the values that belong to the ownership together with the company, in a single save. The
// odometer goes back to -1 and not to 0, because 0 counts as a reading and would be written to the
// file.
void TVehicleData::LeaveCompany() {
    FCompanyId.clear();
    PurchaseDate = 0;
    InternalNumber.clear();
    CostCentre.clear();
    PurchaseOdometer = -1;
    Save();
}

// The index finds the existing entry by its old date, so the field may change only after the move.
// The same order holds in the other date setters.
void TVehicleData::SetNextInspection(double date) {
    if (TerminTable)
        TerminTable->MoveInspection(Key, FNextInspection, date);
    FNextInspection = date;
}

void TVehicleData::SetNextSafetyCheck(double date) {
    if (TerminTable)
        TerminTable->MoveSafetyCheck(Key, FNextSafetyCheck, date);
    FNextSafetyCheck = date;
}

void TVehicleData::SetNextCalibration(double date) {
    // The old date has to be the one the index holds now, which is the typed date as long as the
    // unit has given none. With a unit date of 0 and a typed date of 46000, setting 45500 moves
    // the entry from 46000 to 45500.
    if (TerminTable)
        TerminTable->MoveCalibration(Key, FNextCalibration != 0 ? FNextCalibration : FManualNextCalibration,
                                     date);
    FNextCalibration = date;
}

void TVehicleData::SetManualNextCalibration(double date) {
    // While a unit date exists it occupies the single calibration entry, so a typed date is then
    // stored without touching the index.
    if (FNextCalibration == 0 && TerminTable)
        TerminTable->MoveCalibration(Key, FManualNextCalibration, date);
    FManualNextCalibration = date;
}

TProfilesData* TVehicleData::Profile() const {
    return MemberProfile(ProfileId, FCompanyId);
}

std::string TVehicleData::SearchText() const {
    return UnitMaker + " " + UnitMakerAddress + " " + UnitPartNumber + " " + UnitSerialNumber + " " +
           SensorSerialNumber + " " + ChassisNumber + " " + ManualChassisNumber;
}

const TPhotoBitmap* TVehicleData::Photo() {
    if (!FPhotoLooked) {
        // Set before the load, so a vehicle without a photo is not looked up again at each call;
        // it then returns null. The returned pointer belongs to the record and ends with
        // ResetPhoto.
        FPhotoLooked = true;
        TPhotoBitmap thumbnail;
        if (LoadVehicleThumbnail(Key, thumbnail))
            FThumbnail = std::make_unique<TPhotoBitmap>(std::move(thumbnail));
    }
    return FThumbnail.get();
}

void TVehicleData::ResetPhoto() {
    FThumbnail.reset();
    FPhotoLooked = false;
}

// Save, DeleteFiles and the check for unloaded files all go by this name, so a change here has to
// suit the files already in the folder.
std::string TVehicleData::FileName() const {
    return SafeFileName(Key) + ".zqveh";
}

std::vector<std::string> TVehicleData::FileLines() const {
    // The key in this header has to match the one TVehiclesTable::LoadFile rebuilds from rst and
    // rno; otherwise the file is not loaded again.
    std::vector<std::string> l{"<ZEQVEH_" + Key + ">"};
    AddValue(l, "rst", Nation);
    AddValue(l, "rno", Registration);
    AddValue(l, "pid", ProfileId);
    AddOptional(l, "cid", FCompanyId);
    AddOptionalDate(l, "lcl", LastCalibration);
    AddOptionalDate(l, "ncl", FNextCalibration);
    AddOptionalDate(l, "ldl", LastDownload);
    AddOptionalDate(l, "crd", Crd);
    AddOptional(l, "lwn", WorkshopName);
    AddOptional(l, "lwa", WorkshopAddress);
    AddOptional(l, "mnn", UnitMaker);
    AddOptional(l, "mna", UnitMakerAddress);
    AddOptional(l, "pnr", UnitPartNumber);
    AddOptional(l, "dsn", UnitSerialNumber);
    AddOptional(l, "svr", SoftwareVersion);
    AddOptionalDate(l, "sid", SoftwareInstallDate);
    AddOptionalDate(l, "dmd", UnitManufactureDate);
    AddOptional(l, "anr", UnitApprovalNumber);
    AddOptional(l, "ssn", SensorSerialNumber);
    AddOptional(l, "sap", SensorApprovalNumber);
    AddOptionalDate(l, "spd", SensorPairingDate);
    AddOptionalDate(l, "nsc", FNextSafetyCheck);
    AddOptionalDate(l, "ntv", FNextInspection);
    AddOptional(l, "rmk", Remark);
    AddOptional(l, "brd", Brand);
    AddOptionalDate(l, "rgd", FirstRegistration);
    AddOptionalDate(l, "byd", PurchaseDate);
    AddOptional(l, "chn", ChassisNumber);
    AddOptional(l, "mnr", EngineNumber);
    AddOptional(l, "inr", InternalNumber);
    AddOptional(l, "ccr", CostCentre);
    // Only -1 means no reading. ReadLines turns the missing line back into -1, so a reading of 0
    // survives a round trip.
    if (PurchaseOdometer != -1)
        AddValue(l, "byo", PurchaseOdometer);
    AddOptional(l, "ttp", AnalogueTachograph);
    AddOptional(l, "vtp", VehicleType);
    AddOptional(l, "ahg", OuterHeight);
    AddOptional(l, "ihg", InnerHeight);
    AddOptional(l, "len", Length);
    AddOptional(l, "wdt", Width);
    AddOptional(l, "pal", PalletPlaces);
    AddOptional(l, "wgt", EmptyWeight);
    AddOptional(l, "crg", Payload);
    AddOptional(l, "tfs", TyreSizeFront);
    AddOptional(l, "tbs", TyreSizeRear);
    AddOptional(l, "mxs", AuthorisedSpeed);
    AddOptionalDate(l, "mnc", FManualNextCalibration);
    AddOptional(l, "mcn", ManualChassisNumber);
    AddOptional(l, "mtf", ManualTyreSizeFront);
    AddOptional(l, "mtb", ManualTyreSizeRear);
    AddOptional(l, "mms", ManualMaxSpeed);
    AddOptional(l, "in1", Insurer[0]);
    AddOptional(l, "in2", Insurer[1]);
    AddOptional(l, "pl1", Policy[0]);
    AddOptional(l, "pl2", Policy[1]);
    AddOptional(l, "ic1", InsuranceCost[0]);
    AddOptional(l, "ic2", InsuranceCost[1]);
    AddOptional(l, "ir1", InsuranceRemark[0]);
    AddOptional(l, "ir2", InsuranceRemark[1]);
    AddOptional(l, "man", Manual);
    // Written for inactive vehicles only, since ReadLines takes a missing line as 1.
    if (FActive == 0)
        AddValue(l, "act", 0);
    for (std::size_t n = 0; n < Drivers.size(); ++n) {
        // The number ties a driver's two lines together: the first driver has "0." before both the
        // key and the minutes. ReadLines counts up from 0 and stops at a gap, so the numbers have
        // to be consecutive.
        const std::string number = IntToStr(static_cast<std::int64_t>(n)) + ".";
        AddValue(l, "did", number + Drivers[n].DriverKey);
        AddValue(l, "ddt", number + IntToStr(Drivers[n].WithdrawnMinutes));
    }
    if (DriverUses.Count() > 0) {
        std::string uses;
        // Fixed columns: key at 0, odometers at 18 and 26, times at 34 and 42, slot at 50, manual
        // flag at 51, '&' at 52. Keys are cut or padded to 18 to hold them in place. Times are
        // whole minutes, so day 45000.5 becomes 45000.5 * 1440 = 64800720, which fills exactly 8
        // digits.
        DriverUses.ForEach([&](std::int32_t, const TMFileDriverUseData& use) {
            uses += PadRight(use.DriverKey.substr(0, 18), 18) + Digits8(use.OdometerInserted) +
                    Digits8(use.OdometerWithdrawn) + Digits8(MinuteNumber(use.Inserted)) +
                    Digits8(MinuteNumber(use.Withdrawn)) + (use.Slot == 1 ? "1" : "0") +
                    (use.ManualInputFlag != 0 ? "1" : "0") + "&";
        });
        AddValue(l, "avt", uses);
    }
    return l;
}

// Plain fields are overwritten, but drivers and driver uses are added to what is there, so a
// record in use has to be emptied of them first, as Restore does. The caller sets Loading around
// the call.
void TVehicleData::ReadLines(std::span<const std::string> lines) {
    const TRecordLines r(lines);
    Nation = r.Int("rst");
    Registration = r.Text("rno");
    SetCompany(r.Text("cid"));
    LastCalibration = r.Date("lcl");
    SetNextCalibration(r.Date("ncl"));
    LastDownload = r.Date("ldl");
    Crd = r.Date("crd");
    ProfileId = r.Int("pid");
    WorkshopName = r.Text("lwn");
    WorkshopAddress = r.Text("lwa");
    UnitMaker = r.Text("mnn");
    UnitMakerAddress = r.Text("mna");
    UnitPartNumber = r.Text("pnr");
    UnitSerialNumber = r.Text("dsn");
    SoftwareVersion = r.Text("svr");
    SoftwareInstallDate = r.Date("sid");
    UnitManufactureDate = r.Date("dmd");
    UnitApprovalNumber = r.Text("anr");
    SensorSerialNumber = r.Text("ssn");
    SensorApprovalNumber = r.Text("sap");
    SensorPairingDate = r.Date("spd");
    SetNextSafetyCheck(r.Date("nsc"));
    SetNextInspection(r.Date("ntv"));
    Remark = r.Text("rmk");
    Brand = r.Text("brd");
    FirstRegistration = r.Date("rgd");
    PurchaseDate = r.Date("byd");
    ChassisNumber = r.Text("chn");
    EngineNumber = r.Text("mnr");
    InternalNumber = r.Text("inr");
    CostCentre = r.Text("ccr");
    PurchaseOdometer = r.Int("byo", -1);
    AnalogueTachograph = static_cast<std::uint8_t>(r.Int("ttp"));
    VehicleType = ByteInRange(r.Int("vtp"), 7);
    OuterHeight = r.Int("ahg");
    InnerHeight = r.Int("ihg");
    Length = r.Int("len");
    Width = r.Int("wdt");
    PalletPlaces = r.Int("pal");
    EmptyWeight = r.Int("wgt");
    Payload = r.Int("crg");
    TyreSizeFront = r.Text("tfs");
    TyreSizeRear = r.Text("tbs");
    AuthorisedSpeed = r.Int("mxs");
    // Comes after SetNextCalibration, because the setter decides by the unit date whether the
    // typed date goes into the index.
    SetManualNextCalibration(r.Date("mnc"));
    ManualChassisNumber = r.Text("mcn");
    ManualTyreSizeFront = r.Text("mtf");
    ManualTyreSizeRear = r.Text("mtb");
    ManualMaxSpeed = r.Int("mms");
    Insurer[0] = r.Text("in1");
    Insurer[1] = r.Text("in2");
    Policy[0] = r.Text("pl1");
    Policy[1] = r.Text("pl2");
    InsuranceCost[0] = r.Text("ic1");
    InsuranceCost[1] = r.Text("ic2");
    InsuranceRemark[0] = r.Text("ir1");
    InsuranceRemark[1] = r.Text("ir2");
    Manual = static_cast<std::uint8_t>(r.Int("man"));
    // Assigned directly, since SetActive saves without looking at Loading.
    FActive = static_cast<std::uint8_t>(r.Int("act", 1));
    std::size_t position = 0;
    for (int n = 0;; ++n) {
        const std::string number = IntToStr(n) + ".";
        // The value begins after the four characters of the tag and the number, at position 6 for
        // "did:0.". A missing line or an empty key ends the list.
        const std::string* did = FindPrefixedLine(lines, position, "did:" + number);
        if (!did || did->size() == 4 + number.size())
            break;
        // A driver whose minutes are missing or no number is kept, with minute 0.
        const std::string* ddt = FindPrefixedLine(lines, position, "ddt:" + number);
        const int minute = ddt ? StrToIntDef(Trim(ddt->substr(4 + number.size())), 0) : 0;
        Drivers.push_back({did->substr(4 + number.size()), minute});
    }
    ParseDriverUses(r.Text("avt"));
}

void TVehicleData::Restore(std::span<const std::string> lines) {
    Drivers.clear();
    DriverUses.Clear();
    // The former value is put back afterwards instead of plain false, so a restore within a load
    // does not end the loading state early.
    const bool loading = std::exchange(Loading, true);
    ReadLines(lines);
    Loading = loading;
}

void TVehicleData::ParseDriverUses(std::string_view text) {
    // The '&' in the last column shows that the text is still aligned. A shorter remainder or a
    // shifted entry ends the loop, and the entries taken before it stay.
    for (; text.size() >= UseEntryLength && text[UseEntryLength - 1] == '&';
         text.remove_prefix(UseEntryLength)) {
        const auto odometerInserted = TryStrToInt(text.substr(18, 8));
        const auto odometerWithdrawn = TryStrToInt(text.substr(26, 8));
        const auto inserted = TryStrToInt(text.substr(34, 8));
        const auto withdrawn = TryStrToInt(text.substr(42, 8));
        if (!odometerInserted || !odometerWithdrawn || !inserted || !withdrawn)
            return;
        // The stored insertion minute becomes the key unchanged, and dividing by 1440 gives back
        // the date: 64800720 / 1440 = 45000.5.
        DriverUses.Insert(*inserted, std::make_unique<TMFileDriverUseData>(
                                         Trim(text.substr(0, 18)), *odometerInserted, *odometerWithdrawn,
                                         *inserted / 1440.0, *withdrawn / 1440.0, text[50] == '1' ? 1 : 0,
                                         text[51] == '1' ? 1 : 0));
    }
}

void TVehicleData::Save() {
    if (Anonymized || !Settings)
        return;
    // A file of this name exists but was not loaded, so its content is not in memory and a write
    // would destroy it. The change is reported as unsaved and Modified keeps its value.
    if (VehiclesTable && VehiclesTable->IsUnloadedFile(FileName())) {
        ReportUnreadRecord(Settings->VehiclesPath(), FileName());
        return;
    }
    // Modified is cleared only after a successful write, so TVehiclesTable::SaveModified tries a
    // failed record again.
    if (SaveRecordFile(Settings->VehiclesPath(), Settings->VehiclesPath2(), FileName(), FileLines()))
        Modified = false;
}

void TVehicleData::DeleteFiles() {
    DeleteRecordFiles(Settings->VehiclesPath(), Settings->VehiclesPath2(), FileName());
}

void TVehicleData::MergeDrivers(const std::vector<TMFileDriver>& drivers) {
    // Drivers are matched by key alone; unlike in NoteDriver, the minutes are not handed over for
    // comparison.
    MergeNewKeys(Drivers, drivers, &TMFileDriver::DriverKey);
}

bool TVehicleData::NoteDriver(const std::string& driverKey, std::int64_t minute) {
    return NoteKeyMinute(Drivers, driverKey, minute, &TMFileDriver::DriverKey, &TMFileDriver::WithdrawnMinutes);
}

// Takes the uses out of the caller's vector and leaves it empty. Two uses with the same insertion
// minute share one entry.
void TVehicleData::MergeDriverUses(std::vector<TMFileDriverUseData>& uses) {
    for (TMFileDriverUseData& use : uses) {
        const auto minute = static_cast<std::int32_t>(MinuteNumber(use.Inserted));
        if (TMFileDriverUseData* known = DriverUses.Find(minute)) {
            // A use without an odometer reading adds nothing to a known one. Otherwise the
            // readings and flags are filled in, for example over the zeros AddDriverUse stored
            // from a card, while the known driver key and times stay.
            if (use.OdometerInserted != 0) {
                known->OdometerInserted = use.OdometerInserted;
                known->OdometerWithdrawn = use.OdometerWithdrawn;
                known->Slot = use.Slot;
                known->ManualInputFlag = use.ManualInputFlag;
            }
        } else {
            DriverUses.Insert(minute, std::make_unique<TMFileDriverUseData>(std::move(use)));
        }
    }
    uses.clear();
}

void TVehicleData::AddDriverUse(const std::string& driverKey, double firstUse, double lastUse) {
    const auto minute = static_cast<std::int32_t>(MinuteNumber(firstUse));
    // An existing use is left alone, as it may hold odometer readings that a card entry lacks. The
    // zeros in a new one let MergeDriverUses complete it later.
    if (!DriverUses.Contains(minute))
        DriverUses.Insert(minute,
                          std::make_unique<TMFileDriverUseData>(driverKey, 0, 0, firstUse, lastUse, 0, 0));
}

} // namespace qelm
