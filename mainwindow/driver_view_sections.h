#pragma once
// Which setters of the four driver views each section item of the driver view options reaches,
// and the whole menu state pushed into one view at a refill.

#include <functional>
#include <span>

namespace qelm {

class TDrvCalList;
class TDrvLogList;
class TDrvShiftList;
class TDrvUseList;

struct TDriverSectionItem {
    const char* Item;
    void (TDrvLogList::*Log)(bool);
    void (TDrvUseList::*Use)(bool);
    void (TDrvCalList::*Cal)(bool);
    void (TDrvShiftList::*Shift)(bool);
};

// In the order in which show all and hide all tick or untick them.
extern const std::span<const TDriverSectionItem> DriverSectionItems;

struct TDriverViews {
    TDrvLogList* Log = nullptr;
    TDrvUseList* Use = nullptr;
    TDrvCalList* Cal = nullptr;
    TDrvShiftList* Shift = nullptr;
};

// The check mark of a menu item by its name.
using TItemChecked = std::function<bool(const char* item)>;

// The item's setters in the order use list, log list, calendar, shift list.
void ApplyDriverSection(const TDriverSectionItem& item, bool value, const TDriverViews& views);

void SetLogSections(TDrvLogList& view, const TItemChecked& checked);
void SetUseSections(TDrvUseList& view, const TItemChecked& checked);
void SetCalSections(TDrvCalList& view, const TItemChecked& checked);
void SetShiftSections(TDrvShiftList& view, const TItemChecked& checked);

} // namespace qelm
