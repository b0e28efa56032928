/*
 * Sets up in-memory drivers, vehicles, branches and day models for report tests and renders a job
 * into a print preview. SetUp points the current-user registry at the test's folder, creates the
 * settings and tables, and gives the job a lookup into DetailsByKey. Tests then fill that map
 * through Details, Day, Add and AddActivity, and the job reads the same objects when Render builds
 * its pages. TearDown drops the tables before the settings and sets the registry folder back to an
 * empty path.
 */
#include "tests/reports/report_fixture.h"
#include "platform/registry/registry.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"
#include <cmath>

namespace qelm::test {

void TReportFixture::SetUp() {
    // Set before the settings object exists, so that it is created against this test's own folder.
    SetRegistryFolder(TRegScope::CurrentUser, (FDir / "config").string());
    Settings = std::make_unique<TZeqAppSettings>();
    DriversTable = std::make_unique<TDriversTable>();
    VehiclesTable = std::make_unique<TVehiclesTable>();
    CompanyTable = std::make_unique<TCompanyTable>();
    // Uses find, not operator[], so asking for an unknown key returns null and leaves no empty
    // slot in the map. The map keeps ownership.
    Job.OnGetDriverDetails = [this](const std::string& key) -> TDriverDetailsData* {
        auto it = DetailsByKey.find(key);
        return it != DetailsByKey.end() ? it->second.get() : nullptr;
    };
    Job.ReportKey = "DrvActDay";
    Job.FromDate = Job.ToDate = Monday;
}

void TReportFixture::TearDown() {
    DriversTable.reset();
    VehiclesTable.reset();
    CompanyTable.reset();
    Settings.reset();
    SetRegistryFolder(TRegScope::CurrentUser, "");
}

TDriverData& TReportFixture::AddDriver(const std::string& key, const std::string& surname,
                                       const std::string& firstNames, const std::string& branchId) {
    auto record = std::make_unique<TDriverData>(key);
    record->SetSurname(surname);
    record->SetFirstNames(firstNames);
    record->SetBirthDate(EncodeDate(1970, 5, 17));
    if (!branchId.empty())
        record->SetCompany(branchId);
    return *DriversTable->Add(std::move(record));
}

TCompanyData& TReportFixture::AddBranch(const std::string& id, const std::string& name) {
    auto branch = std::make_unique<TCompanyData>(id);
    branch->Name = name;
    // The reference is taken before the move empties the local pointer; the object itself stays
    // where it is on the heap.
    TCompanyData& ref = *branch;
    CompanyTable->Add(std::move(branch));
    return ref;
}

TDriverDetailsData& TReportFixture::Details(const std::string& key) {
    // operator[] inserts a null pointer for a new key, which the next step fills, so later calls
    // for that key return the same object.
    auto& slot = DetailsByKey[key];
    if (!slot)
        slot = std::make_unique<TDriverDetailsData>(key);
    return *slot;
}

TDriverDay& TReportFixture::Day(const std::string& key, int dayNumber) {
    TDriverDetailsData& details = Details(key);
    if (TDriverDay* day = details.Days.Find(dayNumber))
        return *day;
    auto day = std::make_unique<TDriverDay>(dayNumber, false, false);
    // The second modulo keeps days before Monday in range: for Monday - 1, -1 % 7 is -1, plus 7 is
    // 6, so the day of the week is 7.
    day->DayOfWeek = std::uint8_t(((dayNumber - Monday) % 7 + 7) % 7 + 1);
    return *details.Days.Replace(std::move(day));
}

TDriverEventData& TReportFixture::Add(TDriverDay& day, std::uint8_t kind, int startMinute, int seconds) {
    auto entry = std::make_unique<TDriverEventData>();
    entry->Kind = kind;
    entry->StartMinute = startMinute;
    entry->StartSecond = startMinute * 60;
    entry->Moment = day.DayNumber + startMinute / 1440.0;
    entry->DurationSeconds = seconds;
    entry->DurationMinutes = seconds / 60;
    // The count of entries keeps keys apart when moments are equal: the first entry of a day ends
    // in 1000, the second in 1001.
    const std::string key = MomentKey(entry->Moment) + std::to_string(1000 + day.Events.size());
    return day.AddEntry(key, std::move(entry), false);
}

TDriverEventData& TReportFixture::AddActivity(TDriverDay& day, std::uint8_t kind, int startMinute,
                                              int seconds) {
    TDriverEventData& e = Add(day, kind, startMinute, seconds);
    e.IsActivity = true;
    e.IsKnownActivity = kind != dekUnknown;
    // The order must match kinds 0 to 4, because kind indexes this array directly. Seconds short
    // of a full minute are dropped, so 90 seconds add 1.
    int* totals[] = {&day.RestMinutes, &day.AvailabilityMinutes, &day.WorkMinutes, &day.DrivingMinutes,
                     &day.UnknownMinutes};
    *totals[kind] += seconds / 60;
    return e;
}

void TReportFixture::Render(TPrintPreview& preview) {
    preview.BeginDoc();
    Job.BuildPages(preview);
    preview.EndDoc();
}

QImage TReportFixture::PageImage(TPrintPreview& preview, int page) const {
    return preview.PageImage(page, preview.PaperWidth());
}

} // namespace qelm::test
