/*
 * Holds the constant tables that describe the main window's toolbars, toolbar entries and pop-up
 * menu items, plus small helpers for using them. Pointers to members tie the rows to the window's
 * structures: an entry row leads to its toolbar in TMainToolBars and to its own slot in
 * TMainEntries, and a menu row leads to a menu and an item. One loop over a table can therefore
 * fill or read structures whose members are all separately named. Texts are kept as numbers and
 * looked up on use, as MenuCaption does, so the tables themselves do not depend on the language.
 */
#include "mainwindow/frame/main_entry_specs.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "startup/languages.h"

#include <QPalette>
#include <QWidget>

namespace qelm {

// Defined here and not in the header because the header only forward-declares TEntryS. A
// constructor must be able to destroy the members already built if a later one throws, and
// std::unique_ptr can delete only a complete type, which chrome/entry_s.h supplies here.
TMainEntries::TMainEntries() = default;
// Deletes whatever entries the slots still hold, in reverse order of declaration; empty slots are
// skipped. Moving this default into the header would make each user of the struct need the full
// TEntryS.
TMainEntries::~TMainEntries() = default;

// One row per member of TMainToolBars. A row holds no toolbar itself: applied to an instance, as
// in bars.*Slot, it yields the panel and bar pair. The size is repeated in the header's extern
// declaration, so a new toolbar means changing both numbers. A row too many fails to compile, but
// a row too few leaves a last element with a null Slot and a null name.
const TMainToolBarSpec MainToolBars[12] = {
    {&TMainToolBars::DriverActive, "FDriverActiveToolBar"},
    {&TMainToolBars::DriverInactive, "FDriverInactiveToolBar"},
    {&TMainToolBars::VehicleActive, "FVehicleActiveToolBar"},
    {&TMainToolBars::VehicleInactive, "FVehicleInactiveToolBar"},
    {&TMainToolBars::Company, "FCompanyToolBar"},
    {&TMainToolBars::RemTimes, "FRemTimesToolBar"},
    {&TMainToolBars::Shifts, "FShiftsToolBar"},
    {&TMainToolBars::DrvOverview, "FDrvOverviewToolBar"},
    {&TMainToolBars::VehOverview, "FVehOverviewToolBar"},
    {&TMainToolBars::CmpDrivers, "FCmpDriversToolBar"},
    {&TMainToolBars::CmpVehicles, "FCmpVehiclesToolBar"},
    {&TMainToolBars::Message, "FMessageToolBar"},
};

// Rows are filled by position, so swapped neighbours of the same type, such as Image and HotImage
// or Caption and Short, still compile. The first row reads: menu entry, image 19, hot image 0, not
// right, caption 2645, short caption 2008, enabled. Only the two view entries set a hot image (40)
// and Right, and only the two export entries give the last field, StripAccelerators; elsewhere it
// falls back to false. Captions are shared between rows, so a text number does not identify an
// entry; the slot or the name does.
const TMainEntrySpec MainEntries[50] = {
    {&TMainToolBars::DriverActive, "FDrvDeactivateEntry", &TMainEntries::DrvDeactivate, 'M', 19, 0, false,
     2645, 2008, true},
    {&TMainToolBars::DriverActive, "FDrvSignatureEntry", &TMainEntries::DrvSignature, 'M', 7, 0, false, 1413,
     2649, true},
    {&TMainToolBars::DriverActive, "FDrvFindVehiclesEntry", &TMainEntries::DrvFindVehicles, 'E', 26, 0, false,
     2752, 2753, false},
    {&TMainToolBars::DriverActive, "FDrvArchivedEntry", &TMainEntries::DrvArchived, 'E', 41, 0, false, 3567,
     3566, false},
    {&TMainToolBars::DriverInactive, "FDrvActivateEntry", &TMainEntries::DrvActivate, 'E', 18, 0, false, 2644,
     2007, false},
    {&TMainToolBars::DriverInactive, "FDrvDeleteEntry", &TMainEntries::DrvDelete, 'E', 15, 0, false, 2648,
     3115, false},
    {&TMainToolBars::VehicleActive, "FVehDeactivateEntry", &TMainEntries::VehDeactivate, 'M', 21, 0, false,
     2645, 2008, true},
    {&TMainToolBars::VehicleActive, "FVehSignatureEntry", &TMainEntries::VehSignature, 'M', 7, 0, false, 1413,
     2649, true},
    {&TMainToolBars::VehicleActive, "FVehFindDriversEntry", &TMainEntries::VehFindDrivers, 'E', 25, 0, false,
     2755, 2755, false},
    {&TMainToolBars::VehicleInactive, "FVehActivateEntry", &TMainEntries::VehActivate, 'E', 20, 0, false,
     2644, 2007, false},
    {&TMainToolBars::VehicleInactive, "FVehDeleteEntry", &TMainEntries::VehDelete, 'E', 15, 0, false, 2648,
     3115, false},
    {&TMainToolBars::Company, "FCmpAddEntry", &TMainEntries::CmpAdd, 'E', 13, 0, false, 2646, 1954, true},
    {&TMainToolBars::Company, "FCmpEditEntry", &TMainEntries::CmpEdit, 'E', 14, 0, false, 2647, 1955, true},
    {&TMainToolBars::Company, "FCmpDeleteEntry", &TMainEntries::CmpDelete, 'E', 15, 0, false, 2648, 1956,
     true},
    {&TMainToolBars::RemTimes, "FRemTimesPrintEntry", &TMainEntries::RemTimesPrint, 'E', 6, 0, false, 1204,
     1204, true},
    {&TMainToolBars::RemTimes, "FRemTimesReportEntry", &TMainEntries::RemTimesReport, 'M', 31, 0, false, 1665,
     2899, false},
    {&TMainToolBars::RemTimes, "FRemTimesViewEntry", &TMainEntries::RemTimesView, 'E', 30, 40, true, 2790, 0,
     true},
    {&TMainToolBars::Shifts, "FShiftsExpandEntry", &TMainEntries::ShiftsExpand, 'E', 4, 0, false, 1063, 2900,
     false},
    {&TMainToolBars::Shifts, "FShiftsCollapseEntry", &TMainEntries::ShiftsCollapse, 'E', 3, 0, false, 1064,
     1064, false},
    {&TMainToolBars::Shifts, "FShiftsZoomInEntry", &TMainEntries::ShiftsZoomIn, 'E', 8, 0, false, 1564, 2902,
     false},
    {&TMainToolBars::Shifts, "FShiftsZoomOutEntry", &TMainEntries::ShiftsZoomOut, 'E', 9, 0, false, 1565,
     2903, false},
    {&TMainToolBars::Shifts, "FShiftsPrintEntry", &TMainEntries::ShiftsPrint, 'E', 6, 0, false, 1204, 1204,
     true},
    {&TMainToolBars::Shifts, "FShiftsReportEntry", &TMainEntries::ShiftsReport, 'M', 31, 0, false, 1665, 2899,
     false},
    {&TMainToolBars::Shifts, "FShiftsViewEntry", &TMainEntries::ShiftsView, 'E', 30, 40, true, 2790, 0, true},
    {&TMainToolBars::DrvOverview, "FDrvOvExpandEntry", &TMainEntries::DrvOvExpand, 'E', 4, 0, false, 1063, 0,
     false},
    {&TMainToolBars::DrvOverview, "FDrvOvCollapseEntry", &TMainEntries::DrvOvCollapse, 'E', 3, 0, false, 1064,
     0, false},
    {&TMainToolBars::DrvOverview, "FDrvOvEditEntry", &TMainEntries::DrvOvEdit, 'E', 14, 0, false, 2647, 1955,
     false},
    {&TMainToolBars::DrvOverview, "FDrvOvPrintEntry", &TMainEntries::DrvOvPrint, 'E', 6, 0, false, 1204, 0,
     false},
    {&TMainToolBars::DrvOverview, "FDrvOvTokenEntry", &TMainEntries::DrvOvToken, 'E', 32, 0, false, 2928,
     2929, false},
    {&TMainToolBars::VehOverview, "FVehOvExpandEntry", &TMainEntries::VehOvExpand, 'E', 4, 0, false, 1063, 0,
     false},
    {&TMainToolBars::VehOverview, "FVehOvCollapseEntry", &TMainEntries::VehOvCollapse, 'E', 3, 0, false, 1064,
     0, false},
    {&TMainToolBars::VehOverview, "FVehOvEditEntry", &TMainEntries::VehOvEdit, 'E', 14, 0, false, 2647, 1955,
     false},
    {&TMainToolBars::VehOverview, "FVehOvPrintEntry", &TMainEntries::VehOvPrint, 'E', 6, 0, false, 1204, 0,
     false},
    {&TMainToolBars::CmpDrivers, "FCmpDrvAddEntry", &TMainEntries::CmpDrvAdd, 'M', 13, 0, false, 2646, 1954,
     true},
    {&TMainToolBars::CmpDrivers, "FCmpDrvEditEntry", &TMainEntries::CmpDrvEdit, 'E', 14, 0, false, 2647, 1955,
     false},
    {&TMainToolBars::CmpDrivers, "FCmpDrvDeleteEntry", &TMainEntries::CmpDrvDelete, 'E', 15, 0, false, 2648,
     1956, false},
    {&TMainToolBars::CmpDrivers, "FCmpDrvPrintEntry", &TMainEntries::CmpDrvPrint, 'M', 6, 0, false, 1204,
     1204, false},
    {&TMainToolBars::CmpDrivers, "FCmpDrvExportEntry", &TMainEntries::CmpDrvExport, 'E', 1, 0, false, 1005,
     2698, false, true},
    {&TMainToolBars::CmpDrivers, "FCmpDrvActivitiesEntry", &TMainEntries::CmpDrvActivities, 'E', 25, 0, false,
     1891, 2697, false},
    {&TMainToolBars::CmpDrivers, "FCmpDrvTokenEntry", &TMainEntries::CmpDrvToken, 'E', 32, 0, false, 2928,
     2929, false},
    {&TMainToolBars::CmpDrivers, "FCmpDrvAttestsEntry", &TMainEntries::CmpDrvAttests, 'E', 31, 0, false, 2212,
     2225, false},
    {&TMainToolBars::CmpVehicles, "FCmpVehAddEntry", &TMainEntries::CmpVehAdd, 'M', 13, 0, false, 2646, 1954,
     true},
    {&TMainToolBars::CmpVehicles, "FCmpVehEditEntry", &TMainEntries::CmpVehEdit, 'E', 14, 0, false, 2647,
     1955, false},
    {&TMainToolBars::CmpVehicles, "FCmpVehDeleteEntry", &TMainEntries::CmpVehDelete, 'E', 15, 0, false, 2648,
     1956, false},
    {&TMainToolBars::CmpVehicles, "FCmpVehPrintEntry", &TMainEntries::CmpVehPrint, 'M', 6, 0, false, 1204,
     1204, false},
    {&TMainToolBars::CmpVehicles, "FCmpVehExportEntry", &TMainEntries::CmpVehExport, 'E', 1, 0, false, 1005,
     2698, false, true},
    {&TMainToolBars::CmpVehicles, "FCmpVehActivitiesEntry", &TMainEntries::CmpVehActivities, 'E', 26, 0,
     false, 1891, 2697, false},
    {&TMainToolBars::Message, "FMsgCreateEntry", &TMainEntries::MsgCreate, 'E', 27, 0, false, 2459, 0, false},
    {&TMainToolBars::Message, "FMsgEditEntry", &TMainEntries::MsgEdit, 'E', 28, 0, false, 3159, 0, false},
    {&TMainToolBars::Message, "FMsgDeleteEntry", &TMainEntries::MsgDelete, 'E', 15, 0, false, 3160, 0, false},
};

// Each row is one item, and the rows of a menu stand together and repeat its slot and name, so 22
// rows describe eight menus. Keep both values the same throughout a group. The item order differs
// between similar menus: the driver signature menu lists the "all" item before the "selected" one,
// the vehicle menu the other way round. Ten entries in MainEntries have kind 'M', but the two
// report entries, for RemTimes and Shifts, have no menu in this table.
const TMainMenuSpec MainMenus[22] = {
    {&TMainMenus::DrvDisable, "DrvDisablePopupActionBar", &TMainMenuItems::DrvDisableSelected,
     "DrvDisableSelectedMenuItem", 2575},
    {&TMainMenus::DrvDisable, "DrvDisablePopupActionBar", &TMainMenuItems::DrvDisableAllImplicite,
     "DrvDisableAllImpliciteMenuItem", 2576},
    {&TMainMenus::DrvDisable, "DrvDisablePopupActionBar", &TMainMenuItems::DrvDisableInterval,
     "DrvDisableIntervalMenuItem", 3595},
    {&TMainMenus::VehDisable, "VehDisablePopupActionBar", &TMainMenuItems::VehDisableSelected,
     "VehDisableSelectedMenuItem", 2577},
    {&TMainMenus::VehDisable, "VehDisablePopupActionBar", &TMainMenuItems::VehDisableAllImplicite,
     "VehDisableAllImpliciteMenuItem", 2578},
    {&TMainMenus::DrvSignature, "DrvSignaturePopupActionBar", &TMainMenuItems::DrvCheckSignatureAll,
     "DrvCheckSignatureAllMenuItem", 1414},
    {&TMainMenus::DrvSignature, "DrvSignaturePopupActionBar", &TMainMenuItems::DrvCheckSignatureSelected,
     "DrvCheckSignatureSelectedMenuItem", 1415},
    {&TMainMenus::DrvSignature, "DrvSignaturePopupActionBar", &TMainMenuItems::DrvCheckSignatureAnyFile,
     "DrvCheckSignatureAnyFileMenuItem", 3161},
    {&TMainMenus::VehSignature, "VehSignaturePopupActionBar", &TMainMenuItems::VehCheckSignatureSelected,
     "VehCheckSignatureSelectedMenuItem", 1453},
    {&TMainMenus::VehSignature, "VehSignaturePopupActionBar", &TMainMenuItems::VehCheckSignatureAll,
     "VehCheckSignatureAllMenuItem", 1452},
    {&TMainMenus::VehSignature, "VehSignaturePopupActionBar", &TMainMenuItems::VehCheckSignatureAnyFile,
     "VehCheckSignatureAnyFileMenuItem", 3161},
    {&TMainMenus::CmpAddDrv, "CmpAddDrvPopupActionBar", &TMainMenuItems::CmpAddExistingDriver,
     "CmpAddExistingDriverMenuItem", 2672},
    {&TMainMenus::CmpAddDrv, "CmpAddDrvPopupActionBar", &TMainMenuItems::CmpAddNewDriver,
     "CmpAddNewDriverMenuItem", 2673},
    {&TMainMenus::CmpPrintDrv, "CmpPrintDrvPopupActionBar", &TMainMenuItems::CmpPrintDrvList,
     "CmpPrintDrvListMenuItem", 2685},
    {&TMainMenus::CmpPrintDrv, "CmpPrintDrvPopupActionBar", &TMainMenuItems::CmpPrintDrvBirthday,
     "CmpPrintDrvBirthdayMenuItem", 2686},
    {&TMainMenus::CmpPrintDrv, "CmpPrintDrvPopupActionBar", &TMainMenuItems::CmpPrintDrvStamm,
     "CmpPrintDrvStammMenuItem", 2690},
    {&TMainMenus::CmpPrintDrv, "CmpPrintDrvPopupActionBar", &TMainMenuItems::CmpPrintDrvLicense,
     "CmpPrintDrvLicenseMenuItem", 2910},
    {&TMainMenus::CmpAddVeh, "CmpAddVehPopupActionBar", &TMainMenuItems::CmpAddExistingVehicle,
     "CmpAddExistingVehicleMenuItem", 2674},
    {&TMainMenus::CmpAddVeh, "CmpAddVehPopupActionBar", &TMainMenuItems::CmpAddNewVehicle,
     "CmpAddNewVehicleMenuItem", 2675},
    {&TMainMenus::CmpPrintVeh, "CmpPrintVehPopupActionBar", &TMainMenuItems::CmpPrintVehList,
     "CmpPrintVehListMenuItem", 2687},
    {&TMainMenus::CmpPrintVeh, "CmpPrintVehPopupActionBar", &TMainMenuItems::CmpPrintVehStammAll,
     "CmpPrintVehStammAllMenuItem", 2690, 2812},
    {&TMainMenus::CmpPrintVeh, "CmpPrintVehPopupActionBar", &TMainMenuItems::CmpPrintVehStammSelected,
     "CmpPrintVehStammSelectedMenuItem", 2690, 2813},
};

// Looks the texts up afresh on each call and keeps nothing, so after a language change the caption
// has to be asked for again and set on the item.
std::string MenuCaption(const TMainMenuSpec& spec) {
    const std::string caption = LangText(spec.Caption);
    // A Detail of 0 means none, so 0 cannot serve as a detail text. The two CmpPrintVehStamm rows
    // share caption 2690 and differ only here: the first gives text 2690 followed by text 2812 in
    // brackets, the second the same text followed by 2813.
    return spec.Detail ? caption + " (" + LangText(spec.Detail) + ")" : caption;
}

// The cast is not checked at run time, so call it only for slots whose row has kind 'M'; for an
// 'E' entry the result must not be used. An empty slot gives null. The pointer is only borrowed:
// the slot still owns the entry, and the pointer dangles once the slot is reset.
TMenuEntryS* MenuEntry(const std::unique_ptr<TEntryS>& entry) {
    return static_cast<TMenuEntryS*>(entry.get());
}

// Works on a copy of the widget's palette and changes only the Window role, so its text, button
// and other colours stay as they were. The widget must not be null.
void FillBackground(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
    // Without this a child widget normally lets its parent show through, and the new Window colour
    // would not be painted.
    widget->setAutoFillBackground(true);
}

} // namespace qelm
