// The commands of the driver activity and shift toolbars (expand, collapse,
// zoom), the collapse drop-down menu, and the jumps from a calendar day to that
// day in the log list.
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_act_list.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/activity_view_rules.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "reportforms/drv_rem_times_list.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"

#include <cmath>

namespace qelm {

namespace {

// The details tab that holds the activity views.
constexpr int ActivityDataTab = 1;

struct TCollapseItemSpec {
    const char* Name;
    const char* Caption;
};

// The order is tied to the handlers array in BuildCollapseMenu, which is read with the same index:
// entry 1, CollapseMonthsMenuItem, gets CollapseMonthsMenuItemClick. A new item needs a handler at
// the same position.
constexpr TCollapseItemSpec CollapseItems[] = {{"CollapseAllMenuItem", "Collapse all"},
                                               {"CollapseMonthsMenuItem", "Collapse months"},
                                               {"CollapseDaysMenuItem", "Collapse days"}};

} // namespace

// Connects the toolbar entries and the day clicks of the calendars. Toolbar entries are looked up
// by name, so the strings in the table must match the names under which the entries are known.
void THobixMainForm_2934::WireDriverViewCommands() {
    BuildCollapseMenu();
    const std::pair<const char*, void (THobixMainForm_2934::*)()> entries[] = {
        {"FDrvExpandEntry", &THobixMainForm_2934::ExpandDriverActivities},
        {"FDrvCollapseEntry", &THobixMainForm_2934::CollapseDriverActivities},
        {"FDrvZoomInEntry", &THobixMainForm_2934::ZoomInDriverActivities},
        {"FDrvZoomOutEntry", &THobixMainForm_2934::ZoomOutDriverActivities},
        {"FShiftsExpandEntry", &THobixMainForm_2934::ExpandDriverShifts},
        {"FShiftsCollapseEntry", &THobixMainForm_2934::CollapseDriverShifts},
        {"FShiftsZoomInEntry", &THobixMainForm_2934::ZoomInDriverShifts},
        {"FShiftsZoomOutEntry", &THobixMainForm_2934::ZoomOutDriverShifts},
    };
    // The member pointer is copied into the lambda, since the entries array is local and gone by
    // the time of a click.
    for (const auto& [field, handler] : entries)
        Entry(field)->OnClick = [this, handler = handler](TEntryS*) { (this->*handler)(); };
    // The collapse entry has two actions: a plain click collapses everything, the drop-down offers
    // the finer steps.
    FDrvCollapseEntry->OnDropDown = [this](TEntryS*) { ShowCollapseMenu(); };
    FDriverCalList->OnDayClick = [this](int day) { GoToDriverDay(day); };
    FRemTimesList->OnDayClick = [this](int day) { GoToDriverDay(day); };
    // This calendar reports the day as a double, so it is rounded down to the whole day first:
    // 45000.5 jumps to day 45000.
    VehicleViews().CalList->OnDayClick = [this](double day) {
        GoToVehicleDay(static_cast<int>(std::floor(day)));
    };
}

void THobixMainForm_2934::BuildCollapseMenu() {
    FCollapseMenu = new TXPExActionMenu(this);
    FCollapseMenu->setObjectName("CollapsePopupMenu");
    FCollapseMenu->Images = FActionImageList.get();
    void (THobixMainForm_2934::*const handlers[])() = {&THobixMainForm_2934::CollapseAllMenuItemClick,
                                                       &THobixMainForm_2934::CollapseMonthsMenuItemClick,
                                                       &THobixMainForm_2934::CollapseDaysMenuItemClick};
    for (std::size_t i = 0; i < std::size(CollapseItems); ++i) {
        auto* item = new TMenuItem(FCollapseMenu);
        item->setObjectName(CollapseItems[i].Name);
        item->SetCaption(CollapseItems[i].Caption);
        item->OnClick = [this, handler = handlers[i]] { (this->*handler)(); };
        FCollapseMenu->addAction(item);
        // Kept under the same names by which ShowCollapseMenu later asks for the items.
        FMenuItems[CollapseItems[i].Name] = item;
    }
}

// Medium is tested first, then low. High is the fallback, so it also applies when neither of the
// two entries is down.
TDetailLevel THobixMainForm_2934::DriverDetailLevel() const {
    return FDrvMediumEntry->Down ? dlMedium : FDrvLowEntry->Down ? dlLow : dlHigh;
}

// Acts on the one list that belongs to the current level: high is the log list, medium the use
// list, low the calendar. The collapse and zoom commands below use the same mapping.
void THobixMainForm_2934::ExpandDriverActivities() {
    switch (DriverDetailLevel()) {
    case dlHigh:
        FDriverLogList->ExpandAll();
        break;
    case dlMedium:
        FDriverUseList->ExpandAll();
        break;
    case dlLow:
        FDriverCalList->ExpandAll();
        break;
    }
}

void THobixMainForm_2934::CollapseDriverActivities() {
    CollapseAllMenuItemClick();
}

// Which items are visible depends on the activity page open at that moment, so it is worked out
// again at each opening. The drop-down point is relative to the tool bar and must be mapped to
// screen coordinates; an entry without a tool bar is placed relative to the window.
void THobixMainForm_2934::ShowCollapseMenu() {
    const TCollapseMenuItems shown = CollapseMenuItemsOf(FNotebooks.DriverActivities->GetPageIndex());
    MenuItem("CollapseAllMenuItem")->setVisible(shown.All);
    MenuItem("CollapseMonthsMenuItem")->setVisible(shown.Months);
    MenuItem("CollapseDaysMenuItem")->setVisible(shown.Days);
    const TPoint at = FDrvCollapseEntry->GetDropDownPoint();
    QWidget* bar = FDrvCollapseEntry->ToolBar ? static_cast<QWidget*>(FDrvCollapseEntry->ToolBar) : this;
    FCollapseMenu->popup(bar->mapToGlobal(QPoint(at.X, at.Y)));
}

void THobixMainForm_2934::CollapseAllMenuItemClick() {
    switch (DriverDetailLevel()) {
    case dlHigh:
        FDriverLogList->CollapseAll();
        break;
    case dlMedium:
        FDriverUseList->CollapseAll();
        break;
    case dlLow:
        FDriverCalList->CollapseAll();
        break;
    }
}

// Collapsing to months exists for the log and use lists; at the low level the command has no
// effect.
void THobixMainForm_2934::CollapseMonthsMenuItemClick() {
    if (DriverDetailLevel() == dlHigh)
        FDriverLogList->CollapseMonths();
    else if (DriverDetailLevel() == dlMedium)
        FDriverUseList->CollapseMonths();
}

// Days can be collapsed in the log list alone, so the other two levels ignore the command.
void THobixMainForm_2934::CollapseDaysMenuItemClick() {
    if (DriverDetailLevel() == dlHigh)
        FDriverLogList->CollapseDays();
}

// Zooming applies to the use list and the calendar. At the high level nothing happens, as the log
// list is not zoomed.
void THobixMainForm_2934::ZoomInDriverActivities() {
    if (DriverDetailLevel() == dlMedium)
        FDriverUseList->ZoomIn();
    else if (DriverDetailLevel() == dlLow)
        FDriverCalList->ZoomIn();
}

void THobixMainForm_2934::ZoomOutDriverActivities() {
    if (DriverDetailLevel() == dlMedium)
        FDriverUseList->ZoomOut();
    else if (DriverDetailLevel() == dlLow)
        FDriverCalList->ZoomOut();
}

// The shift commands have a single list to work on and therefore do not look at the detail level.
void THobixMainForm_2934::ExpandDriverShifts() {
    FDriverShiftList->ExpandAll();
}

void THobixMainForm_2934::CollapseDriverShifts() {
    FDriverShiftList->CollapseAll();
}

void THobixMainForm_2934::ZoomInDriverShifts() {
    FDriverShiftList->ZoomIn();
}

void THobixMainForm_2934::ZoomOutDriverShifts() {
    FDriverShiftList->ZoomOut();
}

// Jumps from a calendar day to that day in the log list; without a shown driver it does nothing.
// The tree is opened down to the day before the list is told to scroll, so that the day is not
// hidden in a collapsed branch.
void THobixMainForm_2934::GoToDriverDay(int day) {
    const std::string key = ShownDriverKey();
    if (key.empty())
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(key);
    // Details may have no activity tree; the tab change and the scroll attempt still follow.
    if (details.ActivityTree)
        details.ActivityTree->ExpandToDay(day);
    FTabsHeaders.at("FDriverDetailsTabs")->SetActivePage(ActivityDataTab);
    // The view changes to the log list only if the day was found there. Otherwise the activity tab
    // is open but the level stays as it was, for instance on the calendar.
    if (FDriverLogList->ScrollToDay(day))
        DriverHighClicked();
}

// The vehicle counterpart opens no tree beforehand and leaves it to ScrollToDay to say whether the
// day is there. The tab is changed in either case, the level only on success.
void THobixMainForm_2934::GoToVehicleDay(int day) {
    FTabsHeaders.at("FVehicleDetailsTabs")->SetActivePage(ActivityDataTab);
    if (VehicleViews().LogList->ScrollToDay(day))
        VehicleHighClicked();
}

} // namespace qelm
