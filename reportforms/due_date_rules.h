#pragma once
// The texts and colours of the due-date list.
#include "platform/ui/color.h"
#include <cstdint>
#include <string>

namespace qelm {

// The list reaches this many days past today; overdue dates stay in it.
inline constexpr int DueDaysAhead = 30;
inline constexpr TColor OverdueColor = 0x0000D0; // RGB 208, 0, 0

// Kinds 1 to 3 belong to vehicles, 4 to 11 to drivers.
bool IsVehicleDueKind(std::uint8_t kind);
bool IsDriverDueKind(std::uint8_t kind);
// The event text of the kind; empty for a kind the list does not show.
std::string DueKindText(std::uint8_t kind);
// The date cell's colour: red once the date lies before `now`.
TColor DueDateColor(double dueDate, double now);

} // namespace qelm
