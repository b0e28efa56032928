// The speed diagram of two days with its ruler and scroll bar, fitted and at one pixel a second.
#include "platform/rtl/date_time.h"
#include "tests/showcase/showcase.h"
#include "tests/vehicleviews/speed_harness.h"
#include <cmath>

namespace qelm::showcase {
namespace {

// Trips of a delivery day: speeds that wander between towns and motorway, with stops.
std::unique_ptr<TSpeedDay> DeliveryDay(double day, int seed) {
    auto result = test::MakeSpeedDay(day);
    struct TTrip {
        int From, To, Cruise;
    };
    const TTrip trips[] = {{6 * 3600, 9 * 3600 + 1200, 78},
                           {9 * 3600 + 2700, 12 * 3600 + 900, 88},
                           {13 * 3600, 16 * 3600 + 600, 62 + seed * 10},
                           {17 * 3600, 18 * 3600, 45}};
    for (const TTrip& trip : trips)
        for (int s = trip.From; s < trip.To; ++s) {
            const double wave = std::sin(s / (300.0 + 40 * seed)) * 14 + std::sin(s / 37.0) * 5;
            const bool stop = (s / 600 + seed) % 7 == 0 && s % 600 < 90;
            const int ramp = std::min({s - trip.From, trip.To - s, 60});
            result->Speeds[std::size_t(s)] =
                stop ? 0 : std::uint8_t(std::max(0.0, (trip.Cruise + wave) * ramp / 60));
        }
    return result;
}

QImage RenderSpeedDiagram() {
    const double monday = EncodeDate(2021, 3, 1);
    auto first = DeliveryDay(monday, 0), second = DeliveryDay(monday + 1, 1);
    test::TSpeedHarness fitted(1000, 250);
    fitted.Fill({first.get(), second.get()}, 80);
    const QImage whole = GrabWidget(fitted.Window);

    test::TSpeedHarness zoomed(1000, 250);
    zoomed.Fill({first.get(), second.get()}, 80);
    zoomed.List->SetDayWidth(86400);
    zoomed.ScrollBar->setValue(43200 - zoomed.List->GraphWidth() / 2);
    return StackImages({whole, GrabWidget(zoomed.Window)});
}

QELM_SHOWCASE_ENTRY("speed-diagram", RenderSpeedDiagram);

} // namespace
} // namespace qelm::showcase
