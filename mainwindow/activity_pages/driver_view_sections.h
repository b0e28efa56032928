#pragma once
// Which setters of the four driver views each section item of the driver view options reaches,
// and the whole menu state pushed into one view at a refill.

#include <span>

namespace qelm {

class TDrvCalList;
class TDrvLogList;
class TDrvShiftList;
class TDrvUseList;
class TMenuItem;
struct TDriverViewMenu;

struct TDriverSectionItem {
    TMenuItem* TDriverViewMenu::*Item;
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

// The item's setters in the order use list, log list, calendar, shift list.
void ApplyDriverSection(const TDriverSectionItem& item, bool value, const TDriverViews& views);

// Every section of the view from the check marks of the menu.
void SetLogSections(TDrvLogList& view, const TDriverViewMenu& menu);
void SetUseSections(TDrvUseList& view, const TDriverViewMenu& menu);
void SetCalSections(TDrvCalList& view, const TDriverViewMenu& menu);
void SetShiftSections(TDrvShiftList& view, const TDriverViewMenu& menu);

} // namespace qelm
