// The vehicle log list over a generated vehicle: one month open, one day with both slots, one
// driving period selected.
#include "activityviews/log_list_header.h"
#include "evaluation/vehicle_day.h"
#include "tests/showcase/showcase.h"
#include "tests/vehicleviews/veh_log_fixture.h"

namespace qelm::showcase {
namespace {

// Fills a fixture with seven days of March 2014, then stacks a header strip and the log list in
// one frame and grabs the frame. Days and entries are added before Load, and the view gets its
// data after it. The day is opened before the height is measured, so the picture has room for its
// rows.
QImage RenderVehicleLogList() {
    test::TVehLogFixture fixture;
    fixture.Metrics.reset();
    for (int day = test::VehDay(2014, 3, 1); day <= test::VehDay(2014, 3, 7); ++day) {
        TVehicleDay& d =
            fixture.AddDay(day, {{0, 0}, {330, 2}, {360, 3}, {630, 0}, {675, 3}, {900, 1}, {960, 0}},
                           {{0, 0}, {360, 1}, {630, 3}, {675, 0}});
        // Seven consecutive days cover every remainder of 7, so the distances all differ, from 310
        // to 430.
        d.Distance = 310 + day % 7 * 20;
        if (day % 3 == 0) {
            fixture.AddEntry(d, vekEventBegin, 700, 300).EventType = 5;
            d.HasEvents = true;
        }
        if (day % 4 == 0) {
            TVehicleEventData& control = fixture.AddEntry(d, vekControl, 720, 0);
            control.ControlTypeBits = 3;
            control.ControlCardNation = 13;
            d.HasControl = true;
        }
    }
    fixture.AddEntry(*fixture.Details.DayOf(test::VehDay(2014, 3, 5)), vekComment, 800).CommentText =
        "Tyre changed at the depot";
    fixture.Details.DayOf(test::VehDay(2014, 3, 5))->HasComment = true;
    fixture.Load();
    // Declared before its two children, so they are destroyed first and the frame never deletes
    // objects that live on the stack.
    QWidget frame;
    TXeltLogListHeader strip(&frame);
    strip.setGeometry(0, 0, 1100, 32);
    TVehLogList view(&frame);
    view.move(0, 32);
    view.Header = &strip;
    view.SetVehicleData(fixture.Vehicle, fixture.Details, test::VehDay(2014, 1, 1),
                        test::VehDay(2014, 12, 31), true);
    vehact::TActListDay& open = *fixture.Details.ActListData.DayNode(test::VehDay(2014, 3, 5));
    open.Expanded = true;
    open.Rows[2]->SetSelected(true);
    // The selection is kept twice, as a flag on the row and in this list of pointers, and both are
    // set to agree.
    fixture.Details.ActListData.Selection.push_back(open.Rows[2].get());
    view.resize(1100, view.ContentHeight());
    frame.resize(1100, 32 + view.height());
    return GrabWidget(frame);
}

QELM_SHOWCASE_ENTRY("vehicle-log-list", RenderVehicleLogList);

} // namespace
} // namespace qelm::showcase
