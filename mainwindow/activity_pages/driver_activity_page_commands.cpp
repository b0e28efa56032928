// The driver page's commands: the activity and shift toolbars (levels, expand, collapse with its
// drop-down menu, zoom, print), the view-option menus, the colour list, the jumps from a calendar
// day to the log list and the remaining times' calculation point.
#include "archive/driver_data.h"
#include "archive/profiles_data.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "evaluation/driver_act_list.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/activity_pages/activity_levels.h"
#include "mainwindow/activity_pages/activity_view_rules.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/driver_view_sections.h"
#include "mainwindow/activity_pages/rem_times_code_text.h"
#include "mainwindow/activity_pages/rem_times_point.h"
#include "mainwindow/common/menu_popup.h"
#include "platform/rtl/date_time.h"
#include "reportforms/drv_rem_times_list.h"

namespace qelm {

namespace {

// A row ties an item's object name and caption to two member pointers: Slot names the field of
// FCollapseItems that receives the created item, Handler the page method its click runs. A further
// item needs a field in TDriverCollapseMenu, a row in the table and a visibility rule in
// ShowCollapseMenu.
struct TCollapseItemSpec {
    TMenuItem* TDriverCollapseMenu::*Slot;
    const char* Name;
    const char* Caption;
    void (TDriverActivityPage::*Handler)();
};

// BuildCollapseMenu adds the actions in this order, so the rows also fix the order on screen.
constexpr TCollapseItemSpec CollapseMenuRows[] = {
    {&TDriverCollapseMenu::CollapseAllMenuItem, "CollapseAllMenuItem", "Collapse all",
     &TDriverActivityPage::CollapseAllClicked},
    {&TDriverCollapseMenu::CollapseMonthsMenuItem, "CollapseMonthsMenuItem", "Collapse months",
     &TDriverActivityPage::CollapseMonthsClicked},
    {&TDriverCollapseMenu::CollapseDaysMenuItem, "CollapseDaysMenuItem", "Collapse days",
     &TDriverActivityPage::CollapseDaysClicked}};

} // namespace

// The entries are used without a null check, so F has to hold the complete set of controls before
// this runs. The three report entries get no handler here.
void TDriverActivityPage::WireEntries() {
    // The collapse entry appears here for a click on its face, which collapses everything at the
    // current level; its drop-down part gets a separate handler at the end of the method.
    const std::pair<TEntryS*, void (TDriverActivityPage::*)()> entries[] = {
        {F.Expand, &TDriverActivityPage::ExpandClicked},
        {F.Collapse, &TDriverActivityPage::CollapseAllClicked},
        {F.ZoomIn, &TDriverActivityPage::ZoomInClicked},
        {F.ZoomOut, &TDriverActivityPage::ZoomOutClicked},
        {F.Print, &TDriverActivityPage::PrintActivities},
        {F.ViewEntry, &TDriverActivityPage::ViewOptionsClicked},
        {F.ShiftsExpand, &TDriverActivityPage::ExpandShifts},
        {F.ShiftsCollapse, &TDriverActivityPage::CollapseShifts},
        {F.ShiftsZoomIn, &TDriverActivityPage::ZoomInShifts},
        {F.ShiftsZoomOut, &TDriverActivityPage::ZoomOutShifts},
        {F.ShiftsPrint, &TDriverActivityPage::PrintShifts},
        {F.ShiftsViewEntry, &TDriverActivityPage::ShiftsViewOptionsClicked},
        {F.RemTimesPrint, &TDriverActivityPage::PrintRemainingTimes},
        {F.RemTimesViewEntry, &TDriverActivityPage::RemTimesViewOptionsClicked},
    };
    // The init-capture copies the member pointer into the lambda. A structured binding cannot be
    // captured by name before C++20, and the copy must outlive the local table.
    for (const auto& [entry, handler] : entries)
        entry->OnClick = [this, handler = handler](TEntryS*) { (this->*handler)(); };
    // The position in the array is the level number that DetailLevel reports and SwitchLevel
    // takes, so the order must stay High, Medium, Low: a click on Low calls SwitchLevel(2).
    const std::array<TRadioEntry*, 3> levels = {F.High, F.Medium, F.Low};
    for (int level = 0; level < 3; ++level)
        levels[std::size_t(level)]->OnClick = [this, level](TEntryS*) { SwitchLevel(level); };
    // The menu is made before the drop-down handler is attached, because ShowCollapseMenu uses the
    // menu and its three items unchecked.
    BuildCollapseMenu();
    F.Collapse->OnDropDown = [this](TEntryS*) { ShowCollapseMenu(); };
}

// Makes the drop-down from CollapseMenuRows with the page as its parent. It reads F.Images, so F
// must be set, and it is meant to run once: a second call would make another menu and redirect
// FCollapseItems to the new items.
void TDriverActivityPage::BuildCollapseMenu() {
    FCollapseMenu = new TXPExActionMenu(this);
    FCollapseMenu->setObjectName("CollapsePopupMenu");
    FCollapseMenu->Images = F.Images;
    for (const TCollapseItemSpec& spec : CollapseMenuRows) {
        auto* item = new TMenuItem(FCollapseMenu);
        item->setObjectName(spec.Name);
        item->SetCaption(spec.Caption);
        item->OnClick = [this, handler = spec.Handler] { (this->*handler)(); };
        FCollapseMenu->addAction(item);
        // The item is stored through the row's member pointer so that ShowCollapseMenu can later
        // show or hide it by field.
        FCollapseItems.*spec.Slot = item;
    }
}

// The check marks flip before these handlers run (AutoCheck); each reads the new mark.
void TDriverActivityPage::WireMenus() {
    const TDriverViewMenu& m = F.Menu;
    // The lambda keeps a reference to the table's own element, not a copy, so DriverSectionItems
    // must live at least as long as the menu items.
    for (const TDriverSectionItem& item : DriverSectionItems)
        (m.*item.Item)->OnClick = [this, &item] { SectionClicked(item); };
    m.MenuDUseOldestTop->OnClick = [this] { OldestTopClicked(); };
    m.MenuDUseActivities->OnClick = [this] { ColorModeClicked(true); };
    m.MenuDUseDrivers->OnClick = [this] { ColorModeClicked(false); };
    m.MenuDUseShowAll->OnClick = [this] { SetAllSections(true); };
    m.MenuDUseHideAll->OnClick = [this] { SetAllSections(false); };
    for (auto [item, hint] : {std::pair{m.MenuDUseDriveTime, "DT"}, std::pair{m.MenuDUseBreakTime, "RT"},
                              std::pair{m.MenuDUseWorkTime, "WT"}, std::pair{m.MenuDUseAvailTime, "AT"},
                              std::pair{m.MenuDUseUnknownTime, "UT"}})
        item->Hint = hint;
    m.DRemShowLegend->OnClick = [this] { F.RemTimesList->SetShowLegend(F.Menu.DRemShowLegend->Checked); };
    // Choosing the point already checked recomputes too.
    m.DRemCalcNow->OnClick = [this] { RecalcRemainingTimes(); };
    // Both items run the same method; it tells the two points apart by the mark on
    // DRemCalcActivity.
    m.DRemCalcActivity->OnClick = [this] { RecalcRemainingTimes(); };
}

// Connects the views with the window, the colour list, the hint and one another. The callbacks
// look controls up through F when they fire, so they follow whatever F holds then.
void TDriverActivityPage::WireViews() {
    for (TXeltColorList* list : {F.VehicleColors}) {
        list->OnChooseColor = [this](int row, TColorPalette& palette, TColor& color) {
            FHost.ChooseListColor(row, palette, color);
        };
        // One handler serves a changed colour and a changed check mark, and the row is ignored:
        // the use list refreshes its segments first and redraws afterwards.
        list->OnColorChanged = list->OnCheckChanged = [this](int) {
            F.UseList->RefreshSegments();
            F.UseList->Redraw();
        };
    }
    // The use list asks by vehicle key. Whether the colour list finds the key becomes the shown
    // flag, and the colour comes back through the reference.
    F.UseList->OnGetVehicleColor = [this](std::string& key, bool& shown, TColor& color) {
        shown = F.VehicleColors->FindColor(key, color);
    };
    auto tip = [this](QObject*) { FHost.ShowSelectionTip(); };
    // The log list's callback takes no argument, so it cannot share the tip lambda given to the
    // use list and the calendar.
    F.LogList->OnSelectionTip = [this] { FHost.ShowSelectionTip(); };
    F.UseList->OnSelectionTip = tip;
    F.CalList->OnSelectionTip = tip;
    F.Hint->Serve(*F.LogList);
    F.Hint->Serve(*F.UseList);
    F.Hint->Serve(*F.CalList);
    F.Hint->Serve(*F.ShiftList);
    // This list is not served by the hint like the four above; it works out its own position and
    // text, which are passed straight on.
    F.RemTimesList->OnShowHint = [this](QWidget* box, int x, int yBelow, int yAbove, const std::string& hint) {
        F.Hint->Show(box, x, yBelow, yAbove, hint);
    };
    F.RemTimesList->OnHideHint = [this](QObject*) { F.Hint->Hide(); };
    F.CalList->OnDayClick = [this](int day) { GoToDay(day); };
    F.RemTimesList->OnDayClick = [this](int day) { GoToDay(day); };
    F.RemTimesList->OnGetCodeText = [this](const std::string& code, std::string& text) {
        RemTimesCodeText(code, text);
    };
    // The shift list is asked to repaint whenever its options panel changes the room left for it.
    F.ShiftsSplitter->OnMoved = [this](TZeqSplitter*) { F.ShiftList->update(); };
}

// Passes the item's new mark to all four lists, since they share one set of menu items. Unticking
// MenuDUseInfringements, for example, sends false to each list and disables the infringement
// details item, whose own mark is left as it was.
void TDriverActivityPage::SectionClicked(const TDriverSectionItem& item) {
    const bool value = (F.Menu.*item.Item)->Checked;
    ApplyDriverSection(item, value, {F.LogList, F.UseList, F.CalList, F.ShiftList});
    if (item.Item == &TDriverViewMenu::MenuDUseInfringements)
        F.Menu.MenuDUseInfringementDetails->setEnabled(value);
}

// The sort order takes effect when a list is filled, so the four lists that depend on it are
// refilled; the remaining times are not among them. Without a shown driver there is nothing to
// reorder.
void TDriverActivityPage::OldestTopClicked() {
    TDriverData* driver = FHost.ShownDriver();
    if (!driver)
        return;
    RefreshCalList(driver);
    RefreshUseList(driver);
    RefreshLogList(driver);
    RefreshShiftList(driver);
}

// Colours in the vehicle list can be picked only while the use list is coloured by drivers. With
// activities false, the drivers item is ticked, the list becomes selectable and the use list
// leaves activity colouring.
void TDriverActivityPage::ColorModeClicked(bool activities) {
    (activities ? F.Menu.MenuDUseActivities : F.Menu.MenuDUseDrivers)->SetChecked(true);
    F.VehicleColors->SetColorSelectable(!activities);
    F.UseList->SetColorActivities(activities);
}

// Show all and hide all leave oldest-on-top and the colour mode alone and refill nothing.
void TDriverActivityPage::SetAllSections(bool value) {
    // All marks are set before a view reads the menu, so each view takes its sections once and not
    // once per item.
    for (const TDriverSectionItem& item : DriverSectionItems)
        (F.Menu.*item.Item)->Checked = value;
    // Keeps the rule of SectionClicked: infringement details are available only while
    // infringements are shown.
    F.Menu.MenuDUseInfringementDetails->setEnabled(value);
    SetUseSections(*F.UseList, F.Menu);
    SetLogSections(*F.LogList, F.Menu);
    SetCalSections(*F.CalList, F.Menu);
    SetShiftSections(*F.ShiftList, F.Menu);
}

// One toolbar serves three views, so the ticked level picks the target; the default branch is the
// calendar at the Low level.
void TDriverActivityPage::ExpandClicked() {
    switch (DetailLevel()) {
    case dlHigh:
        F.LogList->ExpandAll();
        break;
    case dlMedium:
        F.UseList->ExpandAll();
        break;
    default:
        F.CalList->ExpandAll();
    }
}

void TDriverActivityPage::CollapseAllClicked() {
    switch (DetailLevel()) {
    case dlHigh:
        F.LogList->CollapseAll();
        break;
    case dlMedium:
        F.UseList->CollapseAll();
        break;
    default:
        F.CalList->CollapseAll();
    }
}

// The calendar has no branch here, so at the Low level the call does nothing.
void TDriverActivityPage::CollapseMonthsClicked() {
    if (DetailLevel() == dlHigh)
        F.LogList->CollapseMonths();
    else if (DetailLevel() == dlMedium)
        F.UseList->CollapseMonths();
}

void TDriverActivityPage::CollapseDaysClicked() {
    if (DetailLevel() == dlHigh)
        F.LogList->CollapseDays();
}

// The items are chosen anew at each opening, by the page the views notebook shows and not by the
// ticked radio entry.
void TDriverActivityPage::ShowCollapseMenu() {
    const TCollapseMenuItems shown = CollapseMenuItemsOf(F.Views->GetPageIndex());
    FCollapseItems.CollapseAllMenuItem->setVisible(shown.All);
    FCollapseItems.CollapseMonthsMenuItem->setVisible(shown.Months);
    FCollapseItems.CollapseDaysMenuItem->setVisible(shown.Days);
    PopupBelow(FCollapseMenu, F.Collapse);
}

// At the High level the call does nothing; BuildToolBar starts with the zoom entries hidden to
// match.
void TDriverActivityPage::ZoomInClicked() {
    if (DetailLevel() == dlMedium)
        F.UseList->ZoomIn();
    else if (DetailLevel() == dlLow)
        F.CalList->ZoomIn();
}

void TDriverActivityPage::ZoomOutClicked() {
    if (DetailLevel() == dlMedium)
        F.UseList->ZoomOut();
    else if (DetailLevel() == dlLow)
        F.CalList->ZoomOut();
}

void TDriverActivityPage::ExpandShifts() {
    F.ShiftList->ExpandAll();
}

void TDriverActivityPage::CollapseShifts() {
    F.ShiftList->CollapseAll();
}

void TDriverActivityPage::ZoomInShifts() {
    F.ShiftList->ZoomIn();
}

void TDriverActivityPage::ZoomOutShifts() {
    F.ShiftList->ZoomOut();
}

// Serves day clicks in the calendar and in the remaining-times list. It leaves quietly when no
// driver is shown or the details cache does not exist.
void TDriverActivityPage::GoToDay(int day) {
    const TDriverData* driver = FHost.ShownDriver();
    if (!driver || !DriverDetailsList)
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(driver->Key);
    // The path to the day is opened in the tree before the log list is asked to scroll to it.
    // Details without an activity tree skip this step.
    if (details.ActivityTree)
        details.ActivityTree->ExpandToDay(day);
    FHost.ShowDriverActivitiesTab();
    // The level changes only when the log list reports that it reached the day. Otherwise the
    // activities tab is in front but keeps the level it had.
    if (F.LogList->ScrollToDay(day))
        SwitchLevel(0);
}

void TDriverActivityPage::RecalcRemainingTimes() {
    TDriverData* driver = FHost.ShownDriver();
    if (!driver || !DriverDetailsList)
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(driver->Key);
    const bool atLastActivity = F.Menu.DRemCalcActivity->Checked;
    // The details' own flag is passed back in, so a new calculation point does not change that
    // setting.
    details.ComputeRestTimes(details.RestTimesFlag,
                             RemTimesCalculationPoint(atLastActivity, details.LastDataTime(), Now()));
    // The list gets the same choice of point that the computation used, so both have to come from
    // the one value read above.
    F.RemTimesList->LoadTimes(*driver, details, atLastActivity);
    FHost.RemainingTimesComputed();
}

bool TDriverActivityPage::CalculatesForNow() const {
    return F.Menu.DRemCalcNow->Checked;
}

// There are three cases for the weeks: no shown driver leaves them empty, a driver without a
// profile gets the default of a fresh TProfilesData, and otherwise the profile's own value counts.
void TDriverActivityPage::RemTimesCodeText(const std::string& code, std::string& text) const {
    std::optional<int> weeks;
    if (const TDriverData* driver = FHost.ShownDriver()) {
        const TProfilesData* profile = driver->Profile();
        weeks = profile ? profile->AverageWeeks : TProfilesData().AverageWeeks;
    }
    RemTimesCodeCaption(code, text, weeks);
}

void TDriverActivityPage::PrintActivities() {
    PrintActivityLevel(FHost, F, DetailLevel());
}

// The shift list prints its expanded months, as the use lists do, on landscape pages.
void TDriverActivityPage::PrintShifts() {
    FHost.PrintView(dlMedium, F.ShiftList->CanPrint(), ViewPagesOf(F.ShiftList));
}

// The pages are built inside the callback, on the preview the host hands over.
void TDriverActivityPage::PrintRemainingTimes() {
    FHost.PrintPages([this](TPrintPreview& preview) { F.RemTimesList->BuildPages(preview); }, 0);
}

} // namespace qelm
