/*
 * Generates branch, driver and vehicle records from a running index, so a test can name a record
 * by its number and get the same key, name and branch on every run. WriteListArchive creates the
 * tables, fills them with branches first, lets the caller add records and then frees the tables,
 * so only what was saved is left for the main window. Dates are offsets from the current day, and
 * records are dealt to the branches in turn.
 */
#include "tests/mainwindow/lists/list_archive.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"

#include <array>
#include <cstdio>
#include <string>

namespace qelm::test {

namespace {

constexpr int Nation = 0x0D;

std::string CardNumber(int n) {
    char number[24];
    std::snprintf(number, sizeof number, "DF%012d", n + 1);
    return number;
}

std::string Registration(int n) {
    return "BR " + std::to_string(100 + n);
}

constexpr std::array<const char*, 8> Surnames = {"Adler", "Brandt", "Czerny", "Dolezal",
                                                 "Engel", "Fiala",  "Graf",   "Hruby"};
constexpr std::array<const char*, 6> FirstNames = {"Anna", "Boris", "Clara", "David", "Eva", "Filip"};
constexpr std::array<const char*, 5> Cities = {"Brno", "Linz", "Passau", "Plzen", "Regensburg"};

std::string BranchId(int n) {
    char id[16];
    std::snprintf(id, sizeof id, "FM%06d", n + 1);
    return id;
}

void WriteBranches(int count) {
    for (int n = 0; n < count; ++n) {
        auto branch = std::make_unique<TCompanyData>(BranchId(n));
        branch->Name = "Transport " + std::string(1, char('A' + n % 26));
        branch->City = Cities[std::size_t(n) % Cities.size()];
        branch->Street = "Hauptstrasse " + std::to_string(n + 1);
        branch->IsMain = n == 0;
        CompanyTable->Add(std::move(branch));
    }
    // One save covers the whole table, while drivers and vehicles are each saved on their own.
    CompanyTable->Save();
}

// Gives a day number, or 0 for driver 1. The offset n * 7 % 20 stays within 0 to 19: driver 3
// gives 1 day, driver 4 gives 8 and driver 5 gives 15.
double LastDownload(int n, int today) {
    if (n == 1)
        return 0;
    return today - (n == 2 ? 30 : n * 7 % 20);
}

void WriteDrivers(int count, int branches, int today) {
    for (int n = 0; n < count; ++n) {
        TDriverData& driver = *DriversTable->Add(std::make_unique<TDriverData>(ListDriverKey(n)));
        driver.CardNation = Nation;
        driver.CardNumber = CardNumber(n);
        // From n = 8 the surnames start over, so the index is appended: driver 8 becomes Adler-8.
        driver.SetIdentity(Surnames[std::size_t(n) % Surnames.size()] +
                               std::string(n >= 8 ? "-" + std::to_string(n) : ""),
                           FirstNames[std::size_t(n) % FirstNames.size()], today - 35 * 365 - n, "de");
        // Needs at least one branch. With three, drivers 0 and 3 both land in FM000001.
        driver.SetCompany(BranchId(n % branches));
        driver.LastDownload = LastDownload(n, today);
        if (n == count - 1)
            driver.SetActive(0);
        driver.Save();
    }
}

void WriteVehicles(int count, int branches, int today) {
    for (int n = 0; n < count; ++n) {
        auto record = std::make_unique<TVehicleData>(ListVehicleKey(n));
        record->Loading = true;
        record->Nation = Nation;
        record->Registration = Registration(n);
        record->VehicleType = 1;
        record->Loading = false;
        TVehicleData& vehicle = *VehiclesTable->Add(std::move(record));
        vehicle.SetCompany(BranchId(n % branches));
        // The remainder is taken before the subtraction, so the offset stays below 60 days:
        // vehicle 6 gives 66 % 60 = 6.
        vehicle.LastDownload = today - n * 11 % 60;
        vehicle.Save();
    }
}

} // namespace

std::string ListDriverKey(int n) {
    return NationKey(Nation, CardNumber(n));
}

std::string ListVehicleKey(int n) {
    return NationKeyNoSpaces(Nation, Registration(n));
}

void WriteListArchive(int branches, int drivers, int vehicles, const std::function<void()>& more) {
    Settings->EnsureDataFolders();
    TArchiveSandbox::CreateTables();
    const int today = int(Date());
    WriteBranches(branches);
    WriteDrivers(drivers, branches, today);
    WriteVehicles(vehicles, branches, today);
    if (more)
        more();
    TArchiveSandbox::FreeTables();
}

void WriteCodedListArchive() {
    WriteListArchive(3, 6, 3, [] {
        CompanyTable->Find("FM000001")->ShortName = "NL01";
        CompanyTable->Save();
        // Index 99 lies outside the six generated drivers, so the key cannot clash with theirs;
        // the card number set below is the one CardNumber(99) gives.
        TDriverData& manual = *DriversTable->Add(std::make_unique<TDriverData>(ListDriverKey(99)));
        manual.CardNation = 0x0D;
        manual.CardNumber = "DF000000000100";
        manual.SetIdentity("Manual", "Max", 20000, "de");
        manual.Manual = 1;
        manual.Save();
    });
}

} // namespace qelm::test
