// The driver use list over a generated week: by activity at the first zoom step and by vehicle at
// the fifth; and its printed month by activity.
#include "driverviews/drv_use_list.h"
#include "evaluation/driver_day.h"
#include "platform/print/print_preview.h"
#include "platform/ui/scroll_box.h"
#include "tests/driverviews/driver_fixture.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

// Shows the driver use list on screen in two colourings and zoom steps, and as a printed page.
// Both paths fill a fixture with the sample week, build it, hand it to the view and refresh the
// segments once the colouring is chosen. The screen path also selects a row and grabs the widget,
// whereas the print path extends the week by two days and draws onto a preview.
QImage RenderUseList(bool byActivity, int step, int width) {
    test::TDriverFixture fixture;
    test::FillSampleWeek(fixture);
    fixture.Build();
    TScrollBox box;
    box.resize(width, 400);
    TDrvUseList view(&box);
    view.OnGetVehicleColor = [](std::string& key, bool& shown, TColor& color) {
        shown = true;
        // The colour depends only on whether the key's length is odd or even, so it is the same on
        // every run and needs no vehicle data.
        color = key.size() % 2 ? 0x3CB4E6 : 0x4B8A2E;
    };
    view.SetDriverData(fixture.Driver, fixture.Details, test::DayOf(2014, 3, 1), test::DayOf(2014, 3, 31),
                       true);
    view.SetColorActivities(byActivity);
    view.RefreshSegments();
    view.SetZoom(step);
    // Both the row number and the unchecked cast depend on the layout of the sample week: row 5
    // must be a day with at least three rows.
    auto* driving = static_cast<TActListDay*>(view.Rows[5].Node)->Rows[2].get();
    driving->SetSelected(true);
    // A selection is kept in two places, the flag on the row and this list, and both are set. The
    // pointer does not own the row.
    view.Selection->push_back(driving);
    view.ContentHeight();
    GrabWidget(view);
    return GrabWidget(view);
}

QImage RenderDriverUseList() {
    return StackImages({RenderUseList(true, 1, 1100), RenderUseList(false, 5, 3100)});
}

// The week's days, one rested through and one whose sums count it unknown.
QImage RenderDriverUseListPrint() {
    test::TDriverFixture fixture;
    test::FillSampleWeek(fixture);
    fixture.AddDay(test::DayOf(2014, 3, 10), {{0, 0}});
    TDriverDay& unknown = fixture.AddDay(test::DayOf(2014, 3, 11), {{0, 0}});
    // A day of one rest has all its minutes in the rest sum; the swap moves them to the unknown
    // sum while the entry itself stays. It is done before Build.
    std::swap(unknown.UnknownMinutes, unknown.RestMinutes);
    fixture.Build();
    // No parent is needed, as this view is only printed.
    TDrvUseList view(nullptr);
    view.OnGetVehicleColor = [](std::string&, bool& shown, TColor& color) {
        shown = true;
        color = 0x3CB4E6;
    };
    view.SetDriverData(fixture.Driver, fixture.Details, test::DayOf(2014, 3, 1), test::DayOf(2014, 3, 31),
                       true);
    view.SetColorActivities(true);
    view.RefreshSegments();
    view.SetPrintInfo(test::DayOf(2014, 3, 1), test::DayOf(2014, 3, 31), "Jana", "Novak", "Fast Haulage");
    TPrintPreview preview;
    preview.Orientation = 1;
    preview.BeginDoc();
    view.PrintPages(preview);
    preview.EndDoc();
    return preview.PageImage(1, 1754);
}

QELM_SHOWCASE_ENTRY("driver-use-list", RenderDriverUseList);
QELM_SHOWCASE_ENTRY("driver-use-list-print", RenderDriverUseListPrint);

} // namespace
} // namespace qelm::showcase
