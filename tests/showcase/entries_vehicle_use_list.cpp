// The vehicle use list over a generated month by activity at the second zoom step, and the vehicle
// calendar over the same year at the second zoom step.
#include "evaluation/vehicle_day.h"
#include "platform/ui/scroll_box.h"
#include "tests/showcase/showcase.h"
#include "tests/vehicleviews/veh_log_fixture.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_use_list.h"

namespace qelm::showcase {
namespace {

// Fills one generated March and shows it twice, in the vehicle use list and in a calendar spanning
// the whole year. FillMarch ends with Load, so entries must be added before that. Both renderers
// place the view in a scroll box of fixed size, hand it the data, then set the zoom and the
// selection before the grab.
void FillMarch(test::TVehLogFixture& fixture) {
    fixture.Metrics.reset();
    for (int day = test::VehDay(2014, 3, 1); day <= test::VehDay(2014, 3, 31); ++day) {
        // Leaves out the same weekday each week, so the month has gaps.
        if (day % 7 == 1)
            continue;
        // Moves the first slot's early changes by 0, 30 or 60 minutes. At 60 the last of them
        // falls at 705, still before the fixed one at 900, so the times stay in ascending order.
        const int shift = day % 3 * 30;
        TVehicleDay& d = fixture.AddDay(day,
                                        {{0, 0},
                                         {300 + shift, 2},
                                         {330 + shift, 3},
                                         {600 + shift, 0},
                                         {645 + shift, 3},
                                         {900, 1},
                                         {960, 0}},
                                        {{0, 0}, {330, 1}, {600, 3}, {645, 0}});
        d.Distance = 280 + day % 5 * 35;
        d.StartOdometer = 1000;
        // Each day starts again at 1000, so a day with remainder 2 covers 350 and ends at 1350.
        d.EndOdometer = 1000 + d.Distance;
        if (day % 4 == 0) {
            fixture.AddEntry(d, vekControl, 720).ControlTypeBits = 3;
            d.HasControl = true;
        }
        if (day % 5 == 0) {
            fixture.AddEntry(d, vekOdometer, 1000).PlaceCountry = 13;
            fixture.AddEntry(d, vekFaultBegin, 200, 120).FaultType = 2;
            d.HasFaults = true;
        }
    }
    fixture.Load();
}

QImage RenderVehicleUseList() {
    test::TVehLogFixture fixture;
    FillMarch(fixture);
    TScrollBox box;
    box.resize(1500, 700);
    TVehUseList view(&box);
    // Gives every driver the same colour, whatever the name.
    view.OnGetDriverColor = [](const std::string&, bool& shown, TColor& color) {
        shown = true;
        color = 0x3CB4E6;
    };
    view.SetVehicleData(fixture.Vehicle, fixture.Details, true, test::VehDay(2014, 3, 1),
                        test::VehDay(2014, 3, 31));
    view.RefreshSegments();
    view.SetZoom(2);
    vehact::TActListDay& day = *fixture.Details.ActListData.DayNode(test::VehDay(2014, 3, 4));
    day.Rows[2]->SetSelected(true);
    fixture.Details.ActListData.Selection.push_back(day.Rows[2].get());
    view.ContentHeight();
    // The first picture is dropped, so anything the view settles only while painting is in place
    // for the second.
    GrabWidget(view);
    return GrabWidget(view);
}

QImage RenderVehicleCalendar() {
    test::TVehLogFixture fixture;
    FillMarch(fixture);
    TScrollBox box;
    box.resize(1100, 700);
    TVehCalList view(&box);
    view.SetVehicleData(fixture.Vehicle, fixture.Details, true, test::VehDay(2014, 1, 1),
                        test::VehDay(2014, 12, 31));
    view.SetZoom(2);
    // DayNode's result is dereferenced, so the date must be one that FillMarch adds. SelectAll is
    // handed the shared selection list itself.
    fixture.Details.ActListData.DayNode(test::VehDay(2014, 3, 12))
        ->SelectAll(vehact::alsDriver, fixture.Details.ActListData.Selection);
    view.ContentHeight();
    GrabWidget(view);
    return GrabWidget(view);
}

QELM_SHOWCASE_ENTRY("vehicle-use-list", RenderVehicleUseList);
QELM_SHOWCASE_ENTRY("vehicle-calendar", RenderVehicleCalendar);

} // namespace
} // namespace qelm::showcase
