// The first pages of the weekly and monthly working-hours summaries, the monthly shift summary, the
// infringement letter and the card data summary of a driver with four weeks of work.
#include "archive/drivers_table.h"
#include "archive/profiles_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_details.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reports/report_data.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

// Renders the first page of five printed reports about one made-up driver. RenderJob makes sure
// the driver and two vehicles are in the global tables, hands the report job its dates and
// callbacks, and lets it lay out its pages on a print preview. The job gets its activities through
// Details, which builds the four weeks on the first call and returns the same object afterwards,
// so the reports share one set of data. All activities and infringements go in through Entry,
// which keeps the minute sums of a day in step with its entries.
const int FirstDay = int(EncodeDate(2015, 3, 2)); // a Monday
// Both ends count, which makes 28 days, from Monday 2 March to Sunday 29 March.
const int LastDay = FirstDay + 27;
const char* const DriverKey = "SUMMARIES";

TDriverEventData& Entry(TDriverDay& day, std::uint8_t kind, int minute, int seconds) {
    auto entry = std::make_unique<TDriverEventData>();
    entry->Kind = kind;
    entry->StartMinute = minute;
    // The minute becomes a fraction of the day: 720 gives 0.5, noon.
    entry->Moment = day.DayNumber + minute / 1440.0;
    entry->DurationSeconds = seconds;
    entry->DurationMinutes = seconds / 60;
    // The order matters, as the kind of the entry is the index into this array.
    std::int32_t* totals[] = {&day.RestMinutes, &day.AvailabilityMinutes, &day.WorkMinutes,
                              &day.DrivingMinutes, &day.UnknownMinutes};
    // Kinds above dekUnknown, such as events, add to no sum; the test also keeps the index inside
    // the five totals.
    if (kind <= dekUnknown)
        *totals[kind] += seconds / 60;
    // Several entries may start at the same minute, so the count of events in the day is appended.
    // Starting at 1000 keeps it at four digits, and the text order of the keys then follows the
    // order of adding.
    const std::string key = MomentKey(entry->Moment) + std::to_string(1000 + day.Events.size());
    return day.AddEntry(key, std::move(entry), false);
}

TDriverEventData& Infringement(TDriverDay& day, int minute, int type, int group, int severity) {
    TDriverEventData& e = Entry(day, dekInfringement, minute, 45 * 60);
    e.InfringementType = std::uint8_t(type);
    e.InfringementGroup = std::uint8_t(group);
    e.InfringementSeverity = std::uint8_t(severity);
    return e;
}

// A working day: a rest until the start, work, driving with a break, work, then rest to midnight.
void FillWorkDay(TDriverDetailsData& details, TDriverDay& day, int start, int drive) {
    Entry(day, dekRest, 0, start * 60);
    Entry(day, dekWork, start, 20 * 60);
    // The halving is done in whole minutes, so drive should be even or a minute goes missing. With
    // start 300 and drive 420 the pieces are work to 320, driving to 530, a break to 575, driving
    // to 785, availability to 815 and work to 855, which is start + 135 + drive.
    Entry(day, dekDriving, start + 20, drive / 2 * 60);
    Entry(day, dekRest, start + 20 + drive / 2, 45 * 60);
    Entry(day, dekDriving, start + 65 + drive / 2, drive / 2 * 60);
    Entry(day, dekAvailability, start + 65 + drive, 30 * 60);
    Entry(day, dekWork, start + 95 + drive, 40 * 60);
    const int end = start + 135 + drive;
    // Relies on the end staying before midnight. The latest case here is 390 + 135 + 570 = 1095.
    Entry(day, dekRest, end, (1440 - end) * 60);
    const double from = day.DayNumber + start / 1440.0, to = day.DayNumber + end / 1440.0;
    auto shift =
        std::make_unique<TShiftData2>(details.Profile, false, from, to, false, 0, 0, 0, 0, &day, &day);
    // The sums repeat the entries above: 60 is the work of 20 and 40 minutes, 30 the availability
    // and 45 the break.
    shift->SetActivitySums(drive, 60, 0, 30, 45);
    // 540 minutes are the nine hours of a normal daily driving time. Of the drives used here only
    // 570 exceeds it.
    shift->ExtendedDriveNo = drive > 540 ? 1 : 0;
    auto rest = std::make_unique<TRestData>(details.Profile, to, to + 1 - (end - start) / 1440.0 + 0.02, 0,
                                            &day, &day, false, 0, 0, false, 0, 0);
    // For the shift from 300 to 855 this is 1440 - 555 + 30 = 915 minutes.
    rest->Minutes = 1440 - (end - start) + 30;
    rest->SetCounted(rest->Minutes);
    // The shift and the day keep plain pointers, so these are taken before the moves below give
    // ownership of both objects to the details.
    shift->SetClosingRest(rest.get());
    day.Shifts.push_back(shift.get());
    details.Shifts.push_back(std::move(shift));
    details.Shifts.push_back(std::move(rest));
}

TDriverDetailsData& Details() {
    // Static because the details, which live on between calls, hold a pointer to it.
    static TProfilesData profile;
    static std::unique_ptr<TDriverDetailsData> details;
    if (details)
        return *details;
    details = std::make_unique<TDriverDetailsData>(DriverKey);
    details->Profile = &profile;
    // The start cycles through 05:00, 05:45 and 06:30 and the drive through 420, 470, 520 and 570
    // minutes. Cycles of three and four days only meet again after twelve, so the work days vary.
    // Weekends are one rest of 86400 seconds.
    for (int dayNo = FirstDay; dayNo <= LastDay; ++dayNo) {
        TDriverDay& day = *details->Days.GetOrCreateDay(dayNo);
        day.DayOfWeek = std::uint8_t(DayOfTheWeek(dayNo));
        if (day.DayOfWeek >= 6)
            Entry(day, dekRest, 0, 86400);
        else
            FillWorkDay(*details, day, 300 + (dayNo % 3) * 45, 420 + (dayNo % 4) * 50);
    }
    // Day 22 is Tuesday 24 March, a work day inside the range; the result of Find is used
    // unchecked.
    TDriverDay& busy = *details->Days.Find(FirstDay + 22);
    Infringement(busy, 700, 6, 1, 2);
    Infringement(busy, 900, 27, 2, 1);
    Entry(busy, dekFaultBegin, 960, 0).EventType = 0x31;
    Infringement(*details->Days.Find(FirstDay + 16), 820, 1, 1, 3);
    // Card days are counted from FirstDayNumber, not as plain day numbers.
    details->FirstCardDay = FirstDay - FirstDayNumber;
    details->LastCardDay = LastDay - FirstDayNumber;
    return *details;
}

// Every job calls this, so each table is created only if it is missing, and a driver already
// present means that the vehicles were added along with it.
void EnsureDriver() {
    if (!DriversTable)
        DriversTable = std::make_unique<TDriversTable>();
    if (!VehiclesTable)
        VehiclesTable = std::make_unique<TVehiclesTable>();
    if (DriversTable->Find(DriverKey))
        return;
    auto driver = std::make_unique<TDriverData>(DriverKey);
    driver->SetSurname("Novak");
    driver->SetFirstNames("Jana");
    driver->SetBirthDate(EncodeDate(1981, 6, 14));
    driver->CardNumber = "D100000123456789";
    driver->SetCardExpiry(EncodeDate(2019, 6, 30));
    // The times are minutes since day zero: day times 1440, plus 400 for 06:40.
    driver->Vehicles = {{"SV1", std::int64_t(FirstDay) * 1440 + 400},
                        {"SV2", std::int64_t(LastDay - 3) * 1440}};
    DriversTable->Add(std::move(driver));
    for (auto [key, registration] : {std::pair{"SV1", "B-QL 3003"}, std::pair{"SV2", "B-QL 4711"}}) {
        auto vehicle = std::make_unique<TVehicleData>(key);
        vehicle->Nation = 13;
        vehicle->Registration = registration;
        VehiclesTable->Add(std::move(vehicle));
    }
}

QImage RenderJob(const std::string& key, int orientation, int from, int to) {
    EnsureDriver();
    TReportData job;
    job.ReportKey = key;
    job.Drivers.Add(DriverKey);
    job.FromDate = from;
    job.ToDate = to;
    // The card summary refers to 18:00 on the Monday of the last week, as 0.75 of a day is 18
    // hours; the other reports get 0.
    job.ReferenceDate = key == "CrdOvv" ? LastDay - 6 + 0.75 : 0;
    job.SkipNoInfringements = false;
    // A fixed clock, 2 April 2015 at 09:36, keeps the time of the run out of the pictures.
    job.OnGetTime = [] { return EncodeDate(2015, 4, 2) + 0.4; };
    job.OnGetDriverDetails = [](const std::string&) { return &Details(); };
    TPrintPreview preview;
    preview.Orientation = orientation;
    preview.BeginDoc();
    job.BuildPages(preview);
    preview.EndDoc();
    // The widths are the long and the short side of an A4 sheet at 150 dpi.
    return preview.PageImage(1, orientation == 1 ? 1754 : 1240);
}

QELM_SHOWCASE_ENTRY("weekly-summary", [] { return RenderJob("DrvSumWek", 1, FirstDay, FirstDay + 6); });
// The two monthly reports get the first day as both ends of their range, while the letter and the
// card summary get all four weeks.
QELM_SHOWCASE_ENTRY("monthly-summary", [] { return RenderJob("DrvSumMon", 0, FirstDay, FirstDay); });
QELM_SHOWCASE_ENTRY("shift-summary", [] { return RenderJob("DrvShifts", 1, FirstDay, FirstDay); });
QELM_SHOWCASE_ENTRY("infringement-letter", [] { return RenderJob("DrvInf", 0, FirstDay, LastDay); });
QELM_SHOWCASE_ENTRY("card-summary", [] { return RenderJob("CrdOvv", 1, FirstDay, LastDay); });

} // namespace
} // namespace qelm::showcase
