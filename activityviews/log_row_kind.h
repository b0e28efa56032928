#pragma once

// The kinds of a log list's rows as their keys tell them, the same for the driver and the vehicle
// tree.

#include <string>

namespace qelm {

enum class TLogRowKind { None, Year, Month, Day, TableHead, Entry, TableFoot, HourScale, Diagram, HourTicks };

TLogRowKind LogRowKind(const std::string& key);
// The slot digit of a day-table row: "0" for a driver, "1" or "2" for a vehicle's slots.
char LogRowSlot(const std::string& key);

} // namespace qelm
