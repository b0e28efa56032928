/*
 * Sets up the global settings and tables for the workbook tests and feeds the export from memory.
 * Tests add drivers to the table and fill in their days; the export then asks for the details by
 * key through a callback and writes to a file in the test's own folder. Error messages are
 * collected, not shown.
 */
#include "tests/export/workbook_fixture.h"

#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "platform/registry/registry.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"

namespace qelm::test {

int Date(int year, int month, int day) {
    return int(EncodeDate(year, month, day));
}

void TWorkbookFixture::SetUp() {
    // Must come first, so that the settings created next already work with the test's folder and
    // not with the user's own.
    SetRegistryFolder(TRegScope::CurrentUser, (FDir / "config").string());
    Settings = std::make_unique<TZeqAppSettings>();
    DriversTable = std::make_unique<TDriversTable>();
    CompanyTable = std::make_unique<TCompanyTable>();
    VehiclesTable = std::make_unique<TVehiclesTable>();
    FileName = (FDir / "export.xlsx").string();
    FRun.ShowError = [this](const std::string& message) { Errors.push_back(message); };
    // The map keeps ownership and the export only borrows the pointer. A key without details gives
    // null.
    FRun.LoadDriver = [this](const std::string& key, int, int) -> TDriverDetailsData* {
        const auto it = DetailsByKey.find(key);
        return it == DetailsByKey.end() ? nullptr : it->second.get();
    };
}

void TWorkbookFixture::TearDown() {
    DriversTable.reset();
    CompanyTable.reset();
    VehiclesTable.reset();
    // The settings go before the registry folder is switched back, the reverse of the order in
    // SetUp.
    Settings.reset();
    SetRegistryFolder(TRegScope::CurrentUser, "");
}

TDriverData& TWorkbookFixture::AddDriver(const std::string& key, const std::string& surname,
                                         const std::string& firstNames) {
    auto record = std::make_unique<TDriverData>(key);
    record->SetSurname(surname);
    record->SetFirstNames(firstNames);
    return *DriversTable->Add(std::move(record));
}

// The details are created on first use, and from then on LoadDriver finds the key.
TDriverDetailsData& TWorkbookFixture::Details(const std::string& key) {
    auto& slot = DetailsByKey[key];
    if (!slot)
        slot = std::make_unique<TDriverDetailsData>(key);
    return *slot;
}

TDriverDay& TWorkbookFixture::Day(const std::string& key, int dayNumber) {
    TDriverDetailsData& details = Details(key);
    // A day that exists is returned as it is, so several calls can build up the same day.
    if (TDriverDay* day = details.Days.Find(dayNumber))
        return *day;
    auto day = std::make_unique<TDriverDay>(dayNumber, false, false);
    day->DayOfWeek = std::uint8_t(DayOfTheWeek(dayNumber));
    return *details.Days.Replace(std::move(day));
}

// Sets only the kind, keys and period; other options a test has set in FRun stay in force.
int TWorkbookFixture::Run(const std::string& kind, std::vector<std::string> keys, int fromDay, int toDay) {
    FRun.Kind = kind;
    FRun.Keys = std::move(keys);
    FRun.FromDay = fromDay;
    FRun.ToDay = toDay;
    return ExportDriverWorkbook(FRun, FileName);
}

} // namespace qelm::test
