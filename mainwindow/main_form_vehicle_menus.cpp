// The vehicle view menus: the sections of the three activity views, the slot and colour modes of
// the use list, what the calendar counts as use, and the height and speed limit of the speed
// diagram; with the activity toolbar's expand, collapse and zoom commands.
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_color_list.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_list.h"

#include <type_traits>

namespace qelm {

namespace {

// A section item and the setters it switches; nullptr where a view has no such section.
struct TVehicleSection {
    // Object name of the menu item. Its check mark is the section's state: the click handler reads
    // it, and so does each refill of the views.
    const char* Item;
    void (TVehLogList::*Log)(bool);
    void (TVehUseList::*Use)(bool);
    void (TVehCalList::*Cal)(bool);
};

// Each row serves the click handler and the show-all and hide-all commands. A new section needs a
// row here and also an argument in the matching SetAllSections calls, both in
// SetAllVehicleSections and in the Refresh method of each view that has the section.
const TVehicleSection VehicleSections[] = {
    {"MenuVUseDriveTime", &TVehLogList::SetShowDriveTime, &TVehUseList::SetShowDriveTime, nullptr},
    {"MenuVUseBreakTime", &TVehLogList::SetShowBreakTime, &TVehUseList::SetShowBreakTime, nullptr},
    {"MenuVUseWorkTime", &TVehLogList::SetShowWorkTime, &TVehUseList::SetShowWorkTime, nullptr},
    {"MenuVUseAvailTime", &TVehLogList::SetShowAvailTime, &TVehUseList::SetShowAvailTime, nullptr},
    {"MenuVUseUnknownTime", &TVehLogList::SetShowUnknownTime, nullptr, nullptr},
    {"MenuVUseSymbols", &TVehLogList::SetShowSymbols, nullptr, nullptr},
    {"MenuVUseOutOfScope", nullptr, &TVehUseList::SetShowOutOfScope, nullptr},
    {"MenuVUseDiagrams", &TVehLogList::SetShowDiagrams, nullptr, nullptr},
    {"MenuVUseFaults", &TVehLogList::SetShowFaults, &TVehUseList::SetShowFaults, &TVehCalList::SetShowFaults},
    {"MenuVUseEvents", &TVehLogList::SetShowEvents, &TVehUseList::SetShowEvents, &TVehCalList::SetShowEvents},
    {"MenuVUseCardEvents", &TVehLogList::SetShowCardEvents, &TVehUseList::SetShowCardEvents, nullptr},
    {"MenuVUseOverspeedings", &TVehLogList::SetShowOverspeedings, &TVehUseList::SetShowOverspeedings,
     &TVehCalList::SetShowOverspeedings},
    {"MenuVUseFerryTrain", &TVehLogList::SetShowFerryTrain, &TVehUseList::SetShowFerryTrain,
     &TVehCalList::SetShowFerryTrain},
    {"MenuVUseControls", &TVehLogList::SetShowControls, &TVehUseList::SetShowControls,
     &TVehCalList::SetShowControls},
    {"MenuVUseDownloads", &TVehLogList::SetShowDownloads, &TVehUseList::SetShowDownloads,
     &TVehCalList::SetShowDownloads},
    {"MenuVUseLocks", &TVehLogList::SetShowLocks, &TVehUseList::SetShowLocks, &TVehCalList::SetShowLocks},
    {"MenuVUseOdometers", &TVehLogList::SetShowOdometers, nullptr, nullptr},
    {"MenuVUseDistances", &TVehLogList::SetShowDistances, nullptr, nullptr},
    {"MenuVUseCountries", nullptr, &TVehUseList::SetShowCountries, nullptr},
    {"MenuVUseComments", &TVehLogList::SetShowComments, nullptr, nullptr},
    {"MenuVUseCoDrivers", &TVehLogList::SetShowCoDrivers, nullptr, nullptr},
};

// The index is the step given to SetVertZoom, so the order matters: "VZoomMenu25x" stands at index
// 3, which is the factor 1 + 3 / 2 = 2.5.
const char* const ZoomItems[] = {"VZoomMenu1x",  "VZoomMenu15x", "VZoomMenu2x",
                                 "VZoomMenu25x", "VZoomMenu3x",  "VZoomMenu35x",
                                 "VZoomMenu4x",  "VZoomMenu45x", "VZoomMenu5x"};

// Runs the command of the view on show: the log list (level 0), the use list (1) or the calendar
// (2); a view without the command is left alone.
template <class TLog, class TUse, class TCal>
void OnShownLevel(int level, TLog* log, void (std::type_identity_t<TLog>::*onLog)(), TUse* use,
                  void (std::type_identity_t<TUse>::*onUse)(), TCal* cal,
                  void (std::type_identity_t<TCal>::*onCal)()) {
    // A level of -1, when no detail entry is pressed, matches no branch and runs nothing. The
    // command parameters use type_identity_t to stay out of template deduction: the view's type
    // comes from the list argument alone, and a caller can pass a plain nullptr for a missing
    // command.
    if (level == 0 && onLog)
        (log->*onLog)();
    else if (level == 1 && onUse)
        (use->*onUse)();
    else if (level == 2 && onCal)
        (cal->*onCal)();
}

// Switches one section of a view that has it. The call through the member pointer stays out of
// the item's lambda: GCC 12's vptr check miscompiles such a call inside a lambda and reports, or
// crashes on, a form that is alive.
template <class TView> void SetSection(TView* view, void (TView::*setter)(bool), bool value) {
    // This test lets the click handler call all three views for every row, whichever setters the
    // row has.
    if (setter)
        (view->*setter)(value);
}

} // namespace

void THobixMainForm_2934::WireVehicleViews() {
    FVehExpandEntry->OnClick = [this](TEntryS*) { VehicleExpandClicked(); };
    FVehCollapseEntry->OnClick = [this](TEntryS*) { VehicleCollapseClicked(); };
    FVehZoomInEntry->OnClick = [this](TEntryS*) { VehicleZoomInClicked(); };
    FVehZoomOutEntry->OnClick = [this](TEntryS*) { VehicleZoomOutClicked(); };
    // Click and drop-down share one handler, so either part of the entry opens the menu; the same
    // goes for the speed limit entry below.
    FSpeedHeightEntry->OnClick = FSpeedHeightEntry->OnDropDown = [this](TEntryS*) { SpeedHeightDropDown(); };
    FSpeedLimitEntry->OnClick = FSpeedLimitEntry->OnDropDown = [this](TEntryS*) { SpeedLimitDropDown(); };
}

// Gives the vehicle menus' items their handlers. The section and usage handlers read the item's
// check mark when they run, so the item must already carry its new state by the time OnClick is
// called.
void THobixMainForm_2934::WireVehicleMenus() {
    for (const TVehicleSection& section : VehicleSections) {
        TMenuItem* item = MenuItem(section.Item);
        // The capture copies the row with its three setters, and the item pointer, so the handler
        // needs nothing of the loop once it has ended.
        item->OnClick = [this, item, section] {
            SetSection(FVehicleUseList, section.Use, item->Checked);
            SetSection(FVehicleLogList, section.Log, item->Checked);
            SetSection(FVehicleCalList, section.Cal, item->Checked);
        };
    }
    MenuItem("MenuVUsePaintDrivers")->OnClick = [this] { FVehicleUseList->SetPaintCoDrivers(false); };
    MenuItem("MenuVUsePaintCoDrivers")->OnClick = [this] { FVehicleUseList->SetPaintCoDrivers(true); };
    // This and the drivers mode below are opposites: the driver colours can be selected exactly
    // while the use list is not coloured by activity. Change the two calls of a handler together,
    // or the colour list and the use list disagree.
    MenuItem("MenuVUseActivities")->OnClick = [this] {
        FVehicleDriverColors->SetColorSelectable(false);
        FVehicleUseList->SetColorActivities(true);
    };
    MenuItem("MenuVUseDrivers")->OnClick = [this] {
        FVehicleDriverColors->SetColorSelectable(true);
        FVehicleUseList->SetColorActivities(false);
    };
    // The order of the days goes into a view together with its data, so the three lists are filled
    // again. With no vehicle in the caption bar nothing happens now; the next fill reads the check
    // mark.
    MenuItem("MenuVUseOldestTop")->OnClick = [this] {
        if (TVehicleData* vehicle = FVehicleCaptionBar->Vehicle()) {
            RefreshVehicleCalList(vehicle);
            RefreshVehicleUseList(vehicle);
            RefreshVehicleLogList(vehicle);
        }
    };
    MenuItem("MenuVUseShowAll")->OnClick = [this] { SetAllVehicleSections(true); };
    MenuItem("MenuVUseHideAll")->OnClick = [this] { SetAllVehicleSections(false); };
    MenuItem("MenuVUsageDrive")->OnClick = [this] {
        FVehicleCalList->SetUsageDrive(MenuChecked("MenuVUsageDrive"));
    };
    MenuItem("MenuVUsageWork")->OnClick = [this] {
        FVehicleCalList->SetUsageWork(MenuChecked("MenuVUsageWork"));
    };
    MenuItem("MenuVUsageAvail")->OnClick = [this] {
        FVehicleCalList->SetUsageAvail(MenuChecked("MenuVUsageAvail"));
    };
    // The number in the name is the limit passed on. For 0 that agrees with
    // VehicleUsageBreakLimit, which returns 0 when none of the other four items is checked.
    for (int limit : {0, 15, 30, 45, 60})
        MenuItem(("MenuVUsageBreak" + std::to_string(limit)).c_str())->OnClick = [this, limit] {
            FVehicleCalList->SetUsageBreakLimit(limit);
        };
    for (int step = 0; step < int(std::size(ZoomItems)); ++step) {
        TMenuItem* item = MenuItem(ZoomItems[step]);
        // The mark is set explicitly, so choosing the step that is already marked leaves it
        // marked.
        item->OnClick = [this, item, step] {
            FSpeedList->SetVertZoom(step);
            item->SetChecked(true);
        };
    }
    // The cast below is unchecked, so this popup may hold only TMenuItem actions; another kind of
    // action added to it would be used as one.
    for (QAction* action : findChild<TXPExActionMenu*>("VSpeedPopupActionBar")->actions()) {
        auto* item = static_cast<TMenuItem*>(action);
        item->OnClick = [this, item] {
            // The vehicle's own item passes -1, as RefreshVehicleSpeedList does while that item is
            // checked. The others pass their Tag, so an item for a further limit needs only its
            // Tag set.
            FSpeedList->SetOverspeedLimit(item->objectName() == "VSpeedMenuVehicle" ? -1 : item->Tag);
            item->SetChecked(true);
        };
    }
}

// Sets all the check marks first and then gives each view its sections in a single call, so that
// the marks and the views agree and a later refill, which reads the marks, shows the same
// sections.
void THobixMainForm_2934::SetAllVehicleSections(bool value) {
    for (const TVehicleSection& section : VehicleSections)
        MenuItem(section.Item)->Checked = value;
    // The number of switches equals the number of table rows with a setter for the view: 14 for
    // the use list, 19 for the log list and 7 for the calendar.
    FVehicleUseList->SetAllSections(value, value, value, value, value, value, value, value, value, value,
                                    value, value, value, value);
    FVehicleLogList->SetAllSections(value, value, value, value, value, value, value, value, value, value,
                                    value, value, value, value, value, value, value, value, value);
    // After the seven sections come the usage marks and the break limit at their present values:
    // showing or hiding all sections does not change what the calendar counts as use.
    FVehicleCalList->SetAllSections(value, value, value, value, value, value, value,
                                    MenuChecked("MenuVUsageDrive"), MenuChecked("MenuVUsageWork"),
                                    MenuChecked("MenuVUsageAvail"), VehicleUsageBreakLimit());
}

// Gives the level numbers that OnShownLevel expects: high is 0, medium 1 and low 2. The entries
// are tested in that order, so the first one pressed decides, and -1 means that none is.
int THobixMainForm_2934::VehicleDetailLevel() const {
    return FVehHighEntry->Down ? 0 : FVehMediumEntry->Down ? 1 : FVehLowEntry->Down ? 2 : -1;
}

void THobixMainForm_2934::VehicleExpandClicked() {
    OnShownLevel(VehicleDetailLevel(), FVehicleLogList, &TVehLogList::ExpandAll, FVehicleUseList,
                 &TVehUseList::ExpandAll, FVehicleCalList, &TVehCalList::ExpandAll);
}

void THobixMainForm_2934::VehicleCollapseClicked() {
    OnShownLevel(VehicleDetailLevel(), FVehicleLogList, &TVehLogList::CollapseAll, FVehicleUseList,
                 &TVehUseList::CollapseAll, FVehicleCalList, &TVehCalList::CollapseAll);
}

// The log list gets no zoom command, so with the high level on show the click does nothing.
void THobixMainForm_2934::VehicleZoomInClicked() {
    OnShownLevel(VehicleDetailLevel(), FVehicleLogList, nullptr, FVehicleUseList, &TVehUseList::ZoomIn,
                 FVehicleCalList, &TVehCalList::ZoomIn);
}

void THobixMainForm_2934::VehicleZoomOutClicked() {
    OnShownLevel(VehicleDetailLevel(), FVehicleLogList, nullptr, FVehicleUseList, &TVehUseList::ZoomOut,
                 FVehicleCalList, &TVehCalList::ZoomOut);
}

// The entry gives its drop-down point in the coordinates of its tool bar, while popup() wants
// screen coordinates, hence the mapping. The entry must sit on a tool bar, and the menu name must
// be that of an existing TXPExActionMenu below the form, as both are used without a test.
void THobixMainForm_2934::PopupBelow(const char* menu, TMenuEntryS* entry) {
    const TPoint point = entry->GetDropDownPoint();
    findChild<TXPExActionMenu*>(menu)->popup(entry->ToolBar->mapToGlobal(QPoint(point.X, point.Y)));
}

void THobixMainForm_2934::SpeedHeightDropDown() {
    PopupBelow("VZoomPopupActionBar", FSpeedHeightEntry);
}

void THobixMainForm_2934::SpeedLimitDropDown() {
    PopupBelow("VSpeedPopupActionBar", FSpeedLimitEntry);
}

} // namespace qelm
