/*
 * Sorts due-date kinds into vehicle and driver ones, looks up their event texts and picks the
 * colour of a date cell.
 */
#include "reportforms/due_date_rules.h"
#include "startup/languages.h"
#include <iterator>

namespace qelm {

bool IsVehicleDueKind(std::uint8_t kind) {
    return kind >= 1 && kind <= 3;
}

// Kind 8 lies inside the driver range but is left out, and its slot in the text table is 0 too.
bool IsDriverDueKind(std::uint8_t kind) {
    return kind >= 4 && kind <= 11 && kind != 8;
}

std::string DueKindText(std::uint8_t kind) {
    static constexpr int texts[] = {0, 2717, 2718, 2719, 2720, 2723, 2721, 2722, 0, 3525, 3581, 3582};
    return kind < std::size(texts) && texts[kind] ? LangText(texts[kind]) : std::string();
}

TColor DueDateColor(double dueDate, double now) {
    return dueDate < now ? OverdueColor : clBlack;
}

} // namespace qelm
