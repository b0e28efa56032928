#pragma once
// Texts that several reports print alike: rounded durations, activity names and the names of
// vehicles and drivers of an entry.
#include <QString>
#include <string>

namespace qelm {

class TEventEntry;

// Minutes as the reports round seconds: more than 30 seconds count as a minute.
int RoundedMinutes(int seconds);
// The event and fault codes that the day model records without an end.
bool IsShortEventCode(int code);
// Break or rest (by the rounded minutes), availability, work or driving; "Unknown" otherwise.
QString ActivityName(const TEventEntry& entry);
// The vehicle's display name; "Unknown" for a vehicle not found or a name that could not be shown.
QString VehicleNameOrUnknown(const std::string& vehicleKey);
// "Surname, first names" of a driver found in the archive, else none.
std::string DriverName(const std::string& driverKey);

} // namespace qelm
