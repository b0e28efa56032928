/*
 * Turns codes, durations and archive keys into the texts that reports print. The name lookups use
 * the global vehicle and driver tables; a missing table, an empty key or an unknown record yields
 * a fallback text instead of an error.
 */
#include "reports/report_texts.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/event_entry.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"

namespace qelm {

// Exactly 30 seconds still round down: 90 seconds give 1, 91 give 2.
int RoundedMinutes(int seconds) {
    return seconds / 60 + (seconds % 60 > 30 ? 1 : 0);
}

bool IsShortEventCode(int code) {
    return code == 5 || code == 6 || code == 19 || code == 34 || code == 52 || code == 64;
}

QString ActivityName(const TEventEntry& e) {
    switch (e.Kind) {
    case 0:
        // The rounded minutes decide, so 3571 seconds already count as 60 and take text 1458.
        return ToQString(LangText(RoundedMinutes(e.DurationSeconds) < 60 ? 1096 : 1458));
    case 1:
        return ToQString(LangText(1098));
    case 2:
        return ToQString(LangText(1097));
    case 3:
        return ToQString(LangText(1095));
    default:
        return ToQString(LangText(1405));
    }
}

QString VehicleNameOrUnknown(const std::string& vehicleKey) {
    const TVehicleData* vehicle =
        VehiclesTable && !vehicleKey.empty() ? VehiclesTable->Find(vehicleKey) : nullptr;
    if (!vehicle)
        return ToQString(LangText(1405));
    const std::string name = vehicle->DisplayName();
    // A name containing four question marks is replaced as a whole.
    return name.find("????") == std::string::npos ? ToQString(name) : ToQString(LangText(1405));
}

std::string DriverName(const std::string& driverKey) {
    const TDriverData* driver = DriversTable && !driverKey.empty() ? DriversTable->Find(driverKey) : nullptr;
    return driver ? driver->Surname + ", " + driver->FirstNames : std::string();
}

} // namespace qelm
