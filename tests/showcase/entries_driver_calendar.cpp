// The driver calendar and the shift list over a generated driver.
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_shift_list.h"
#include "evaluation/driver_day.h"
#include "evaluation/shift_rest.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "tests/driverviews/driver_fixture.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

using test::DayOf;

// Work days of 2014 from February to April, weekends off, one vacation week, one day with symbols.
void FillYear(test::TDriverFixture& f) {
    // Both ends are included. Each pair is an activity and its start minute: {2, 360} begins at
    // 06:00 and lasts until the next pair at 390. Saturday and Sunday count as 6 and 7 and get a
    // single rest from midnight.
    for (int day = DayOf(2014, 2, 3); day <= DayOf(2014, 4, 30); ++day) {
        TDriverDay& d =
            DayOfTheWeek(day) <= 5
                ? f.AddDay(day, {{0, 0}, {2, 360}, {3, 390}, {0, 660}, {3, 700}, {1, 960}, {0, 1000}})
                : f.AddDay(day, {{0, 0}});
        // Marks every eleventh day number, which spreads the event symbols over different
        // weekdays.
        d.HasEvents = day % 11 == 0;
    }
    // The result of Find is used unchecked, so this day must lie in the range filled above.
    TDriverDay& rich = *f.Details.Days.Find(DayOf(2014, 3, 5));
    f.AddEntry(rich, dekEventBegin, 400, 600).EventType = 9;
    rich.HasEvents = rich.HasFaults = rich.HasControl = rich.HasInfringements = true;
    rich.WorstSeverity = 3;
}

QImage RenderCalendar() {
    test::TDriverFixture fixture;
    FillYear(fixture);
    // Build comes after the last day is added and before the view takes over the driver and the
    // details.
    fixture.Build();
    std::vector<QImage> steps;
    for (int step : {1, 4}) {
        // The box is declared before the view: the view is then destroyed first and leaves its
        // parent, which would otherwise try to delete it.
        TScrollBox box;
        box.resize(step == 1 ? 700 : 1940, 560);
        TDrvCalList view(&box);
        view.SetZoom(step);
        view.SetDriverData(fixture.Driver, fixture.Details, DayOf(2014, 1, 1), DayOf(2014, 12, 31), false,
                           true);
        // Takes the full content height, so the grab is not cut off at the 560 of the box.
        view.resize(view.width(), view.ContentHeight());
        GrabWidget(view);
        steps.push_back(GrabWidget(view));
    }
    return StackImages(steps);
}

QImage RenderShiftList() {
    test::TDriverFixture fixture;
    for (int d = 1; d <= 12; ++d)
        fixture.AddDay(DayOf(2014, 3, d), {{0, 0}, {3, 360}, {0, 1000}});
    fixture.Build();
    const auto day = [](int d) { return DayOf(2014, 3, d); };
    fixture.AddShift(day(3), 300, 1080, true, 540);
    // A rest over midnight is entered as two pieces. This one runs from 18:00 to the end of the
    // 3rd, the next from 0 to minute 420 of the 4th, where the following shift starts.
    fixture.AddRest(day(3), 1080, 1440, 1440, 0);
    fixture.AddRest(day(4), 0, 420, 420, 0);
    TActListShift& split = fixture.AddShift(day(4), 420, 1300, false, 480);
    split.HasSplit = true;
    // The split runs from 11:40 to 14:40 and has to lie inside its shift, which spans minutes 420
    // to 1300.
    split.SplitStart = 700;
    split.SplitEnd = 880;
    fixture.AddRest(day(5), 300, 840, 1440, 1).Reduced = false;
    fixture.AddRest(day(6), 0, 0, 1440, 1);
    fixture.AddShift(day(7), 360, 1020, false, 500);
    fixture.AddRest(day(8), 0, 600, 1440, 2);
    TActListRest& comp = fixture.AddRest(day(10), 1000, 1440, 1440, 0);
    // The compensated stretch, minutes 1100 to 1400, sits within the rest from 1000 to 1440.
    comp.Compensations.push_back({1100, 1400, nullptr});
    fixture.AddEntry(*fixture.Details.Days.Find(day(7)), dekFerryTrain, 600);
    TScrollBox box;
    box.resize(1280, 520);
    TDrvShiftList view(&box);
    // The range is the whole month although days exist only up to the 12th, so the list also
    // covers days without data.
    view.SetDriverData(fixture.Driver, fixture.Details, day(1), day(31), true);
    view.ContentHeight();
    GrabWidget(view);
    return GrabWidget(view);
}

QELM_SHOWCASE_ENTRY("driver-calendar", RenderCalendar);
QELM_SHOWCASE_ENTRY("driver-shift-list", RenderShiftList);

} // namespace
} // namespace qelm::showcase
