/*
 * Lays down a small archive in a temporary folder and fills the global tables with branches,
 * vehicles, drivers and attestations. The constructor does all of it in a fixed order, because
 * later records refer to earlier ones by key. Each Add function puts a record into its table,
 * saves it and returns a reference to the table's record, which the Fill functions change and save
 * again. The static accessors read the same global tables, so they need a living archive object.
 */
#include "tests/showcase/demo_archive.h"
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/photos.h"
#include "archive/profiles_list.h"
#include "archive/termin_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "startup/settings.h"

namespace qelm::showcase {

namespace {

// Drops the time of day, so that day offsets start from midnight.
int Today() {
    return int(Date());
}

std::unique_ptr<TCompanyData> MakeBranch(const std::string& id, const std::string& name,
                                         const std::string& city, const std::string& email) {
    auto branch = std::make_unique<TCompanyData>(id);
    branch->Name = name;
    branch->Street = "Cejl 12";
    branch->PostCode = "602 00";
    branch->City = city;
    branch->Country = "cz";
    branch->Phone = "+420 545 123 456";
    branch->Email = email;
    branch->ContactPerson = "Petra Dvořák";
    // Only the id decides which branch is the main one, so a new branch under another id is a
    // secondary one.
    branch->IsMain = id == TDemoArchive::MainBranch;
    return branch;
}

} // namespace

// FRoot is declared before FSandbox, so the folder exists when the sandbox receives its path and
// is removed after the sandbox is gone. The tables must exist before they are filled. Branches
// come first because vehicles and drivers are assigned to them, and vehicles come before drivers
// because FillDrivers looks up the lorry.
TDemoArchive::TDemoArchive() : FSandbox(FRoot.Path()) {
    Settings->DataFolder2 = "";
    Settings->EnsureDataFolders();
    test::TArchiveSandbox::CreateTables();
    AttestsTable = std::make_unique<TAttestsTable>();
    FillBranches();
    FillVehicles();
    FillDrivers();
}

// The constructor made this table itself, so it is released here, while the sandbox and its folder
// still exist.
TDemoArchive::~TDemoArchive() {
    AttestsTable.reset();
}

// The result of Find is dereferenced unchecked, so the key must be in the table; the same holds
// for Vehicle and Branch.
TDriverData& TDemoArchive::Driver(const std::string& key) {
    return *DriversTable->Find(key);
}
TVehicleData& TDemoArchive::Vehicle(const std::string& key) {
    return *VehiclesTable->Find(key);
}
TCompanyData& TDemoArchive::Branch(const std::string& id) {
    return *CompanyTable->Find(id);
}

// A pixel belongs to the figure if it lies in one of two circles: the head, centred a third of the
// way down, or the body, centred on the bottom edge with half the width as radius. At width 84 the
// head's squared radius is 84 * 84 / 12 = 588, about 24 pixels, and the body's radius is 42. A hue
// from -35 to 135 keeps the ground's bytes within 0 to 255.
void TDemoArchive::SavePhoto(const std::string& key, int width, int height, int hue) {
    TPhotoBitmap photo;
    photo.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 2, head = y - height / 3, body = y - height;
            const bool figure =
                dx * dx + head * head < width * width / 12 || dx * dx + body * body < width * width / 4;
            std::uint8_t* p = photo.Row(y) + 3 * x;
            p[0] = std::uint8_t(figure ? 60 : 120 + hue);
            p[1] = std::uint8_t(figure ? 50 : 150);
            p[2] = std::uint8_t(figure ? 40 : 220 - hue);
        }
    SavePhotoImage(key, photo);
}

void TDemoArchive::FillBranches() {
    CompanyTable->Add(MakeBranch(MainBranch, "Novak Transport", "Brno", "dispo@novak-transport.example"));
    CompanyTable->Add(MakeBranch(SecondBranch, "Novak Logistik", "Passau", ""));
    CompanyTable->Save();
}

// The key is built from nation and registration without its spaces: 0x0C and "BR-TR 100" give
// "012_BR-TR100", the value of LorryWithPhoto. A changed registration therefore needs the matching
// constant changed too.
TVehicleData& TDemoArchive::AddVehicle(int nation, const std::string& registration, int type) {
    auto record = std::make_unique<TVehicleData>(NationKeyNoSpaces(nation, registration));
    record->Loading = true;
    record->Nation = nation;
    record->Registration = registration;
    record->VehicleType = std::uint8_t(type);
    record->Loading = false;
    // The table takes the record over and the local pointer is empty afterwards, so all further
    // work goes through the returned reference.
    TVehicleData& vehicle = *VehiclesTable->Add(std::move(record));
    vehicle.SetCompany(MainBranch);
    vehicle.Save();
    return vehicle;
}

void TDemoArchive::FillVehicles() {
    TVehicleData& lorry = AddVehicle(0x0C, "BR-TR 100", 1);
    SavePhoto(lorry.Key, 152, 114, 40);
    lorry.ResetPhoto();
    // One date lies ahead, one is three days past and one is more than a year away, so the lorry
    // shows different states of its deadlines.
    lorry.SetNextInspection(Today() + 120);
    lorry.SetNextSafetyCheck(Today() - 3);
    lorry.SetNextCalibration(Today() + 400);
    // Only the number of files is filled in; the 14 entries are default ones without a download
    // behind them.
    lorry.VehicleUnitFiles.resize(14);
    lorry.Save();
    AddVehicle(0x0C, "BR-ZM 200", 2);
    AddVehicle(0x0C, "BR-BU 300", 3);
    AddVehicle(0x0C, "BR-AN 400", 4);
    AddVehicle(0x0D, "PA-XY 500", 6);
}

// The key must start with three digits and one separator: "012_D1000000000001" gives nation 12 and
// card number "D1000000000001". std::stoi throws if the key does not begin with a number.
TDriverData& TDemoArchive::AddDriver(const std::string& key, const std::string& firstNames,
                                     const std::string& surname) {
    TDriverData& driver = *DriversTable->Add(std::make_unique<TDriverData>(key));
    driver.CardNation = std::uint8_t(std::stoi(key.substr(0, 3)));
    driver.CardNumber = key.substr(4);
    // 40 * 365 = 14600 days leave out the leap days, so the date falls about ten days short of
    // forty calendar years ago.
    driver.SetIdentity(surname, firstNames, Today() - 40 * 365, "cs");
    driver.SetCompany(MainBranch);
    driver.Save();
    return driver;
}

void TDemoArchive::FillDrivers() {
    TDriverData& jana = AddDriver(DriverWithPhoto, "Jana", "Novák");
    SavePhoto(jana.Key, 84, 114, 0);
    jana.ResetPhoto();
    jana.AddLicenceCheck(Today() - 175);
    jana.SetLicenceExpiry(Today() + 900);
    jana.SetAdrExpiry(Today() + 10);
    jana.AdrClasses = "1, 7";
    jana.SetCpcExpiry(Today() + 300);
    jana.CardFiles.resize(27);
    // A day number times 1440 is the minute count at that day's midnight.
    jana.NoteVehicle(LorryWithPhoto, std::int64_t(Today() - 1) * 1440);
    jana.NoteVehicle("012_BR-ZM200", std::int64_t(Today() - 9) * 1440);
    jana.NoteVehicle(Trailer, std::int64_t(Today() - 30) * 1440);
    jana.Save();
    for (int i = 0; i < 2; ++i)
        AttestsTable->Add(jana.Key, std::make_unique<TAttestData>(jana.Key));

    TDriverData& tomas = AddDriver(DriverWithoutPhoto, "Tomáš", "Berger");
    // Replaces the main branch that AddDriver has just assigned, so the second branch has a driver
    // as well.
    tomas.SetCompany(SecondBranch);
    tomas.CardFiles.resize(3);
    tomas.Save();

    TVehicleData& lorry = Vehicle(LorryWithPhoto);
    // The same minute as in the driver's own note of this lorry, so both records tell of the same
    // use.
    lorry.NoteDriver(DriverWithPhoto, std::int64_t(Today() - 1) * 1440);
    lorry.NoteDriver(DriverWithoutPhoto, std::int64_t(Today() - 12) * 1440);
    lorry.Save();
}

} // namespace qelm::showcase
