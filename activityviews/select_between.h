#pragma once

// A shift-click selects every activity from one clicked activity to another, whichever comes
// first: the two moments in order, as the trees take them.

#include "platform/rtl/date_time.h"

#include <cstdint>

namespace qelm {

// select(fromYear, fromMonth, fromDay, fromMinute, toYear, toMonth, toDay, toMinute).
template <class TActivity, class TSelect> void SelectBetween(const TActivity& a, const TActivity& b, TSelect select) {
    const auto moment = [](const TActivity& node) {
        return std::int64_t(node.DayNode->Day->DayNumber) * 1440 + node.Entry->StartMinute;
    };
    const bool aFirst = moment(a) <= moment(b);
    const TActivity& from = aFirst ? a : b;
    const TActivity& to = aFirst ? b : a;
    int fy = 0, fm = 0, fd = 0, ty = 0, tm = 0, td = 0;
    DecodeDate(from.DayNode->Day->DayNumber, fy, fm, fd);
    DecodeDate(to.DayNode->Day->DayNumber, ty, tm, td);
    select(fy, fm, fd, from.Entry->StartMinute, ty, tm, td, to.Entry->StartMinute);
}

} // namespace qelm
