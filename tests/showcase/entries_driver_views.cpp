// The driver activity views over a generated driver.
#include "activityviews/log_list_header.h"
#include "driverviews/drv_log_list.h"
#include "tests/driverviews/driver_fixture.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

// Pictures the driver log list under its header strip, with one day of the sample week expanded
// and one of its activities selected. The order counts: the data creates the rows, expanding the
// day adds the activity rows, and only then can the activity be picked and the height be taken.
QImage RenderDriverLogList() {
    test::TDriverFixture fixture;
    test::FillSampleWeek(fixture);
    fixture.Build();
    QWidget frame;
    frame.resize(1100, 560);
    TXeltLogListHeader strip(&frame);
    strip.setGeometry(0, 0, 1100, 32);
    TDrvLogList view(&frame);
    view.move(0, 32);
    view.Header = &strip;
    view.SetDriverData(fixture.Driver, fixture.Details, test::DayOf(2014, 3, 1), test::DayOf(2014, 3, 31),
                       true);
    // The day is found by its key and must be there, as the index is used unchecked below.
    int rich = -1;
    for (int i = 0; i < int(view.Rows.size()); ++i)
        if (view.Rows[i].Key == "305")
            rich = i;
    view.ExpandDay(rich);
    // Counted after the expansion, when the day's activities follow its own row.
    auto* driving = static_cast<TActListActivity*>(view.Rows[rich + 4].Node);
    driving->SetSelected(true);
    view.Selection->push_back(driving);
    view.resize(1100, view.ContentHeight());
    frame.resize(1100, 32 + view.height());
    return GrabWidget(frame);
}

QELM_SHOWCASE_ENTRY("driver-log-list", RenderDriverLogList);

} // namespace
} // namespace qelm::showcase
