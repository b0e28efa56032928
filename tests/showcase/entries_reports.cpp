// The print preview window with a three-page job, and the first page of a daily activity report.
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_details.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reports/print_form.h"
#include "reports/report_data.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

// Draws two pictures: a print window fed with three generated pages, and page one of a daily
// report over one invented driver day. For the report, FillDay builds the day through Entry, which
// also keeps the day's totals, and the job gets the details through a callback. The driver and
// vehicle go into the global tables and are left there when the picture is done.
constexpr int Day = 42072; // 2015-03-09, a Monday

void DrawSamplePages(TPrintPreview& preview) {
    preview.PrintJobTitle = "Showcase job";
    for (int page = 1; page <= 3; ++page) {
        // The first page is taken to be open already, so a new one is begun just for pages 2 and
        // 3.
        if (page > 1)
            preview.NewPage();
        TCanvas& c = preview.Canvas();
        c.Font.SetSize(14);
        c.Font.Style = fsBold;
        c.TextOut(250, 200, QString("Sample page %1 of 3").arg(page));
        c.Font.SetSize(8);
        c.Font.Style = 0;
        for (int line = 0; line < 40; ++line)
            c.TextOut(250, 400 + line * 55,
                      QString("Line %1 of the sample text on page %2").arg(line + 1).arg(page));
        c.Brush = {0x1616B2, bsSolid};
        c.Rectangle(1500, 400, 1500 + 100 * page, 500);
        c.Brush.Style = bsClear;
    }
}

QImage RenderPrintForm() {
    TPrintForm form;
    form.OnBuildPages = DrawSamplePages;
    form.OnGetPrintDate = [] { return EncodeDate(2015, 3, 9) + 0.5; };
    return GrabModal([&] { form.Execute(nullptr, 0); });
}

// Adds one entry and returns it, still owned by the day, so the caller can set the fields its kind
// needs. Activities also add to the day's totals in whole minutes, rounded down: 119 seconds would
// count as 1.
TDriverEventData& Entry(TDriverDay& day, std::uint8_t kind, int minute, int seconds) {
    auto entry = std::make_unique<TDriverEventData>();
    entry->Kind = kind;
    entry->StartMinute = minute;
    entry->Moment = day.DayNumber + minute / 1440.0;
    entry->DurationSeconds = seconds;
    entry->DurationMinutes = seconds / 60;
    entry->IsActivity = kind <= dekUnknown;
    entry->IsKnownActivity = kind < dekUnknown;
    // Indexed by kind, so the order must follow the constants from dekRest to dekUnknown; the
    // check below keeps other kinds from reading past the end.
    std::int32_t* totals[] = {&day.RestMinutes, &day.AvailabilityMinutes, &day.WorkMinutes,
                              &day.DrivingMinutes, &day.UnknownMinutes};
    if (kind <= dekUnknown)
        *totals[kind] += seconds / 60;
    // The running number tells apart entries of the same moment, such as dekCardOut and dekRest at
    // minute 970. Starting at 1000 keeps it four digits wide, so text order follows the order of
    // adding.
    const std::string key = MomentKey(entry->Moment) + std::to_string(1000 + day.Events.size());
    return day.AddEntry(key, std::move(entry), false);
}

// The activities fill the day without a gap: 875 minutes of rest, 55 of work, 480 of driving and
// 30 of availability make 1440. Distance is the difference of the two card entries' values, 120756
// - 120344 = 412. A change to one of these figures has to be carried into the others.
void FillDay(TDriverDay& day) {
    day.DayOfWeek = 1;
    day.Distance = 412;
    Entry(day, dekRest, 0, 6 * 3600);
    auto& cardIn = Entry(day, dekCardIn, 355, 0);
    cardIn.VehicleKey = "V1";
    cardIn.Value = 120344;
    Entry(day, dekWork, 360, 15 * 60).VehicleKey = "V1";
    Entry(day, dekDriving, 375, 4 * 3600 + 10 * 60).VehicleKey = "V1";
    Entry(day, dekEventBegin, 500, 95).EventType = 9;
    Entry(day, dekRest, 625, 45 * 60);
    auto& control = Entry(day, dekControl, 660, 20 * 60);
    control.ControlFlags = 3;
    control.DownloadPeriodBegin = Day - 28;
    control.DownloadPeriodEnd = Day;
    control.ControlCardNation = 13;
    control.VehicleKey = "V1";
    Entry(day, dekAvailability, 670, 30 * 60);
    Entry(day, dekDriving, 700, 3 * 3600 + 50 * 60).VehicleKey = "V1";
    auto& infringement = Entry(day, dekInfringement, 930, 3600);
    infringement.InfringementType = 1;
    infringement.InfringementSeverity = 2;
    Entry(day, dekWork, 930, 40 * 60);
    auto& cardOut = Entry(day, dekCardOut, 970, 0);
    cardOut.VehicleKey = "V1";
    cardOut.Value = 120756;
    Entry(day, dekComment, 975, 0).CommentText = "Loading took longer at the customer's depot";
    Entry(day, dekRest, 970, 470 * 60);
}

QImage RenderDailyReport() {
    if (!DriversTable)
        DriversTable = std::make_unique<TDriversTable>();
    if (!VehiclesTable)
        VehiclesTable = std::make_unique<TVehiclesTable>();
    // One check guards both records: V1 is added together with SHOWCASE, so a second run in the
    // same process adds neither again.
    if (!DriversTable->Find("SHOWCASE")) {
        auto driver = std::make_unique<TDriverData>("SHOWCASE");
        driver->SetSurname("Novak");
        driver->SetFirstNames("Jana");
        driver->SetBirthDate(EncodeDate(1981, 6, 14));
        DriversTable->Add(std::move(driver));
        auto vehicle = std::make_unique<TVehicleData>("V1");
        vehicle->Nation = 13;
        vehicle->Registration = "B-QL 3003";
        VehiclesTable->Add(std::move(vehicle));
    }
    TDriverDetailsData details("SHOWCASE");
    FillDay(*details.Days.GetOrCreateDay(Day));
    TReportData job;
    job.ReportKey = "DrvActDay";
    job.Drivers.Add("SHOWCASE");
    job.FromDate = job.ToDate = Day;
    // Hands out a pointer to the local details, which must therefore live until BuildPages is
    // done.
    job.OnGetDriverDetails = [&](const std::string&) { return &details; };
    TPrintPreview preview;
    preview.BeginDoc();
    job.BuildPages(preview);
    preview.EndDoc();
    return preview.PageImage(1, 1240);
}

QELM_SHOWCASE_ENTRY("print-form", RenderPrintForm);
QELM_SHOWCASE_ENTRY("daily-report", RenderDailyReport);

} // namespace
} // namespace qelm::showcase
