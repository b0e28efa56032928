/*
 * Works out the height of each log list row, with 0 for a row that is not shown. VehLogRowHeight
 * settles empty keys, hidden nodes and year, month and day rows itself, drops the parts of folded
 * days and leaves the rest to DayPartHeight. The key decides which type the node is cast to, so
 * the two must match.
 */
#include "vehicleviews/veh_log_rows.h"

#include "driverviews/log_list_rows.h"
#include "evaluation/vehicle_act_list.h"
#include "vehicleviews/veh_entry_rows.h"

namespace qelm {
namespace {

int DayPartHeight(const std::string& key, const TActListEntry* node, const TVehLogSections& s, bool print) {
    if (IsCoDriverHeading(key))
        return s.CoDrivers ? 16 : 0;
    switch (LogRowKind(key)) {
    case TLogRowKind::HourScale:
        return s.Diagrams ? (print ? 48 : 16) : 0;
    case TLogRowKind::Diagram:
    case TLogRowKind::HourTicks:
        return s.Diagrams && !print ? 16 : 0;
    case TLogRowKind::TableHead:
        return 32;
    case TLogRowKind::TableFoot:
        return 16;
    case TLogRowKind::Entry: {
        const auto& row = *static_cast<const vehact::TActListActivity*>(node);
        // An entry also needs its day to be visible, which its own flag does not tell.
        return row.DayNode->Visible ? VehEntryHeight(*row.Entry, s, LogRowSlot(key) == '1') : 0;
    }
    default:
        return 0;
    }
}

} // namespace

int VehLogRowHeight(const std::string& key, const TActListEntry* node, const TVehLogSections& s, bool print) {
    if (key.empty())
        return VehEmptyRowHeight;
    if (!node || !node->Visible)
        return 0;
    switch (LogRowKind(key)) {
    case TLogRowKind::Year:
    case TLogRowKind::Month:
        return 32;
    case TLogRowKind::Day:
        return static_cast<const vehact::TActListDay*>(node)->Expanded ? 32 : 16;
    default:
        break;
    }
    if (key.size() > 1 && key[1] == '1' && !s.CoDrivers)
        return 0;
    const bool entry = LogRowKind(key) == TLogRowKind::Entry;
    // Entries reach their day through DayNode; the other rows left here carry the day node itself.
    const auto* day = entry ? static_cast<const vehact::TActListActivity*>(node)->DayNode
                            : static_cast<const vehact::TActListDay*>(node);
    if (!day->Expanded)
        return 0;
    return DayPartHeight(key, node, s, print);
}

} // namespace qelm
