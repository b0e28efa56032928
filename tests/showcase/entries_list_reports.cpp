// The first pages of the list reports of drivers (ferry/train, out of scope, trips) and of
// vehicles (out of scope, overspeedings, trips without card, faults and events).
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_details.h"
#include "evaluation/vehicle_details.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reports/report_data.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

// Prints the first page of seven list reports from hand-made events instead of files. EnsureTables
// puts one driver and one vehicle into the global tables, and FillDriver and FillVehicle give them
// events on three days from this one on. The keys "LIST1" and "LISTV" tie it together: events,
// tables and report job all refer to them, so they have to stay the same throughout.
// RenderListReport then runs the job, whose callbacks return these prepared objects, and the
// report key alone decides which list is printed.
constexpr int Day = 42072; // 2015-03-09, a Monday

// Adds only what is missing, so it can run before each report and leaves tables made elsewhere in
// place. The tables and both entries remain after rendering.
void EnsureTables() {
    if (!DriversTable)
        DriversTable = std::make_unique<TDriversTable>();
    if (!VehiclesTable)
        VehiclesTable = std::make_unique<TVehiclesTable>();
    if (!DriversTable->Find("LIST1")) {
        auto driver = std::make_unique<TDriverData>("LIST1");
        driver->SetSurname("Berger");
        driver->SetFirstNames("Lena");
        driver->SetBirthDate(EncodeDate(1979, 2, 3));
        DriversTable->Add(std::move(driver));
    }
    if (!VehiclesTable->Find("LISTV")) {
        auto vehicle = std::make_unique<TVehicleData>("LISTV");
        vehicle->Nation = 13;
        vehicle->Registration = "M-QL 4711";
        vehicle->ChassisNumber = "WDB9634031L738221";
        VehiclesTable->Add(std::move(vehicle));
    }
}

// Adds one event and returns it, so that callers can set further fields. The moment is the day
// plus a fraction: minute 360 gives 0.25, or 06:00. Whole minutes are rounded down, so 3031
// seconds count as 50. The activity flags rely on dekUnknown being numbered after the known
// activities and before all other kinds.
TDriverEventData& DriverEntry(TDriverDetailsData& details, int dayNo, std::uint8_t kind, int minute,
                              int seconds = 0) {
    TDriverDay& day = *details.Days.GetOrCreateDay(dayNo);
    auto entry = std::make_unique<TDriverEventData>();
    entry->Kind = kind;
    entry->StartMinute = minute;
    entry->Moment = dayNo + minute / 1440.0;
    entry->DurationSeconds = seconds;
    entry->DurationMinutes = seconds / 60;
    entry->IsActivity = kind <= dekUnknown;
    entry->IsKnownActivity = kind < dekUnknown;
    entry->VehicleKey = "LISTV";
    // The running number keeps events of the same moment apart and in the order added. Starting at
    // 1000 gives it four digits, so it also sorts correctly as text.
    const std::string key = MomentKey(entry->Moment) + std::to_string(1000 + day.Events.size());
    return day.AddEntry(key, std::move(entry), false);
}

// Works like DriverEntry, but writes "LIST1" as the driver's card; callers overwrite that where
// another card or none is wanted.
TVehicleEventData& VehicleEntry(TVehicleDetailsData& details, int dayNo, int kind, int minute, int seconds) {
    TVehicleDay& day = *details.DayOf(dayNo);
    auto entry = std::make_unique<TVehicleEventData>();
    entry->SetKind(std::uint8_t(kind));
    entry->Moment = dayNo + minute / 1440.0;
    entry->StartMinute = minute;
    entry->DurationSeconds = seconds;
    entry->DurationMinutes = seconds / 60;
    entry->IsActivity = kind <= vekUnknown;
    entry->IsKnownActivity = kind < vekUnknown;
    entry->DriverSlotCard = "LIST1";
    // Adding 10000 gives every minute of the day five digits, so text order equals time order:
    // minute 300 becomes "10300". Two events at one minute share a key, and the list keeps both.
    day.DriverEvents.push_back({std::to_string(10000 + minute), std::move(entry)});
    return *day.DriverEvents.back().Event;
}

void FillDriver(TDriverDetailsData& details) {
    for (int d = 0; d < 3; ++d) {
        const int dayNo = Day + d;
        // The reference is used again for the card withdrawal below. It stays valid because the
        // day stores the entry by pointer.
        auto& in = DriverEntry(details, dayNo, dekCardIn, 350 + d * 5);
        in.Value = 120344 + d * 520;
        DriverEntry(details, dayNo, dekDriving, 360, (4 * 60 + 10 * d) * 60);
        DriverEntry(details, dayNo, dekFerryTrain, 620 + d * 12);
        // Lasts 50, 60 and 70 minutes plus 31 seconds, so seconds and whole minutes differ.
        auto& rest = DriverEntry(details, dayNo, dekRest, 640, (50 + 10 * d) * 60 + 31);
        rest.OutOfScope = true;
        DriverEntry(details, dayNo, dekWork, 700, 25 * 60).OutOfScope = true;
        DriverEntry(details, dayNo, dekDriving, 740, 3 * 3600);
        auto& out = DriverEntry(details, dayNo, dekCardOut, 940 + d * 7);
        // Follows from the value at insertion: the first day runs from 120344 to 120756, and the
        // next starts at 120864, leaving 108 between them.
        out.Value = in.Value + 412 + d * 17;
    }
}

void FillVehicle(TVehicleDetailsData& details) {
    for (int d = 0; d < 3; ++d) {
        const int dayNo = Day + d;
        VehicleEntry(details, dayNo, vekEventBegin, 300 + d * 9, 0).EventType = 5;
        auto& drive = VehicleEntry(details, dayNo, vekDriving, 360, 4 * 3600);
        // The middle day is driven with a card that EnsureTables does not add to the drivers.
        drive.DriverSlotCard = d == 1 ? "D20000000000000000" : "LIST1";
        // Lasts 70, 95 and 120 seconds, which gives 1, 1 and 2 whole minutes.
        auto& speed = VehicleEntry(details, dayNo, vekOverspeedBegin, 400 + d * 30, 70 + d * 25);
        speed.MaxSpeed = 98 + d;
        speed.AverageSpeed = 91;
        speed.DriverSlotCard = d == 2 ? "012_D1000000000001" : "LIST1";
        VehicleEntry(details, dayNo, vekRest, 640, 45 * 60).OutOfScope = true;
        VehicleEntry(details, dayNo, vekFaultBegin, 700, 3 * 60 + 12).FaultType = 49 + d;
        VehicleEntry(details, dayNo, vekEventBegin, 800, 20 * 60).EventType = 4;
        // Driving with no card, at the same minute and for the same 20 minutes as the event above.
        VehicleEntry(details, dayNo, vekDriving, 800, 20 * 60).DriverSlotCard = "";
    }
}

QImage RenderListReport(const std::string& key) {
    EnsureTables();
    TDriverDetailsData driver("LIST1");
    FillDriver(driver);
    // Declared before the vehicle details that are built on it, so it is destroyed after them.
    test::TVehicleFileFolder folder;
    TVehicleDetailsData vehicle("LISTV", folder, TTimeZone{60, true});
    FillVehicle(vehicle);
    TReportData job;
    job.ReportKey = key;
    job.Drivers.Add("LIST1");
    job.Vehicles.Add("LISTV");
    job.FromDate = Day;
    // The period is a full week, Monday to Sunday, though only its first three days have events.
    job.ToDate = Day + 6;
    // Only the trips list uses orientation 1; the image width at the end follows it with 1754
    // instead of 1240.
    job.Orientation = key == "DrvTours" ? 1 : 0;
    // A fixed clock, noon on 8 April 2015, keeps the printed page the same on every run.
    job.OnGetTime = [] { return Day + 30.5; };
    job.OnGetDriverDetails = [&](const std::string&) { return &driver; };
    job.OnGetVehicleDetails = [&](const std::string&) { return &vehicle; };
    TPrintPreview preview;
    preview.Orientation = job.Orientation;
    preview.BeginDoc();
    job.BuildPages(preview);
    preview.EndDoc();
    return preview.PageImage(1, job.Orientation ? 1754 : 1240);
}

QELM_SHOWCASE_ENTRY("ferry-train-summary", [] { return RenderListReport("DrvZug"); });
QELM_SHOWCASE_ENTRY("out-of-scope-driver", [] { return RenderListReport("DrvOff"); });
QELM_SHOWCASE_ENTRY("out-of-scope-vehicle", [] { return RenderListReport("VehOff"); });
QELM_SHOWCASE_ENTRY("driver-trips", [] { return RenderListReport("DrvTours"); });
QELM_SHOWCASE_ENTRY("vehicle-overspeeding", [] { return RenderListReport("VehSpd"); });
QELM_SHOWCASE_ENTRY("no-card-trips", [] { return RenderListReport("VehNoCard"); });
QELM_SHOWCASE_ENTRY("faults-events", [] { return RenderListReport("VehError"); });

} // namespace
} // namespace qelm::showcase
