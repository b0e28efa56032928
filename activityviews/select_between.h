#pragma once

// Selecting activities by click: one click selects an activity or takes it back, a shift-click
// every activity from one clicked activity to another, whichever comes first.

#include "platform/rtl/date_time.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

// Selects a clicked activity or takes it back, in the list when there is one; with dayState its
// day's selection mark follows.
template <class TActivity> void ToggleSelected(TActivity& hit, std::vector<TActivity*>* list, bool dayState) {
    if (dayState)
        hit.SetSelected(!hit.Selected);
    else
        hit.Selected = !hit.Selected;
    if (!list)
        return;
    if (hit.Selected)
        list->push_back(&hit);
    else
        std::erase(*list, &hit);
}

} // namespace qelm
