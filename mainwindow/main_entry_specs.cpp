/*
 * Holds the fixed tables that describe the main window's tool bars, their entries and the popup
 * menu items, with two small helpers. The tables are joined by name: the first string of a
 * MainEntries row repeats the second string of a MainToolBars row, so renaming a tool bar means
 * changing both. Menu captions are kept as text numbers, which MenuCaption turns into the shown
 * text. FillBackground uses none of the tables and colours a single widget.
 */
#include "mainwindow/main_entry_specs.h"
#include "startup/languages.h"

#include <QPalette>
#include <QWidget>

namespace qelm {

// Pairs a panel's name with its tool bar's name. One cannot be derived from the other by a
// pattern: CompanyActiveToolBarPanel goes with FCompanyToolBar, and MessageListToolBarPanel with
// FMessageToolBar. The written size has to follow the rows: a thirteenth row without a larger size
// does not compile, while a size above the number of rows silently leaves default rows at the end.
const TMainToolBarSpec MainToolBars[12] = {
    {"DriverActiveToolBarPanel", "FDriverActiveToolBar"},
    {"DriverInactiveToolBarPanel", "FDriverInactiveToolBar"},
    {"VehicleActiveToolBarPanel", "FVehicleActiveToolBar"},
    {"VehicleInactiveToolBarPanel", "FVehicleInactiveToolBar"},
    {"CompanyActiveToolBarPanel", "FCompanyToolBar"},
    {"DriverDetailsRemTimesToolBarPanel", "FRemTimesToolBar"},
    {"DriverDetailsShiftsTabToolBarPanel", "FShiftsToolBar"},
    {"DriverDetailsOverviewToolBarPanel", "FDrvOverviewToolBar"},
    {"VehicleDetailsOverviewToolBarPanel", "FVehOverviewToolBar"},
    {"CompanyDetailsDriverToolBarPanel", "FCmpDriversToolBar"},
    {"CompanyDetailsVehicleToolBarPanel", "FCmpVehiclesToolBar"},
    {"MessageListToolBarPanel", "FMessageToolBar"},
};

// Rows of one tool bar stand together, and the bars follow the order of MainToolBars. The number
// after the letter repeats for like entries, as 15 for each delete entry. Only the two view
// entries carry 40 and true in the middle, and only the two export entries give a tenth value; the
// other rows take that member's default. The values are matched by position, so a member added to
// the struct anywhere but at its end shifts the meaning of each row.
const TMainEntrySpec MainEntries[50] = {
    {"FDriverActiveToolBar", "FDrvDeactivateEntry", 'M', 19, 0, false, 2645, 2008, true},
    {"FDriverActiveToolBar", "FDrvSignatureEntry", 'M', 7, 0, false, 1413, 2649, true},
    {"FDriverActiveToolBar", "FDrvFindVehiclesEntry", 'E', 26, 0, false, 2752, 2753, false},
    {"FDriverActiveToolBar", "FDrvArchivedEntry", 'E', 41, 0, false, 3567, 3566, false},
    {"FDriverInactiveToolBar", "FDrvActivateEntry", 'E', 18, 0, false, 2644, 2007, false},
    {"FDriverInactiveToolBar", "FDrvDeleteEntry", 'E', 15, 0, false, 2648, 3115, false},
    {"FVehicleActiveToolBar", "FVehDeactivateEntry", 'M', 21, 0, false, 2645, 2008, true},
    {"FVehicleActiveToolBar", "FVehSignatureEntry", 'M', 7, 0, false, 1413, 2649, true},
    {"FVehicleActiveToolBar", "FVehFindDriversEntry", 'E', 25, 0, false, 2755, 2755, false},
    {"FVehicleInactiveToolBar", "FVehActivateEntry", 'E', 20, 0, false, 2644, 2007, false},
    {"FVehicleInactiveToolBar", "FVehDeleteEntry", 'E', 15, 0, false, 2648, 3115, false},
    {"FCompanyToolBar", "FCmpAddEntry", 'E', 13, 0, false, 2646, 1954, true},
    {"FCompanyToolBar", "FCmpEditEntry", 'E', 14, 0, false, 2647, 1955, true},
    {"FCompanyToolBar", "FCmpDeleteEntry", 'E', 15, 0, false, 2648, 1956, true},
    {"FRemTimesToolBar", "FRemTimesPrintEntry", 'E', 6, 0, false, 1204, 1204, true},
    {"FRemTimesToolBar", "FRemTimesReportEntry", 'M', 31, 0, false, 1665, 2899, false},
    {"FRemTimesToolBar", "FRemTimesViewEntry", 'E', 30, 40, true, 2790, 0, true},
    {"FShiftsToolBar", "FShiftsExpandEntry", 'E', 4, 0, false, 1063, 2900, false},
    {"FShiftsToolBar", "FShiftsCollapseEntry", 'E', 3, 0, false, 1064, 1064, false},
    {"FShiftsToolBar", "FShiftsZoomInEntry", 'E', 8, 0, false, 1564, 2902, false},
    {"FShiftsToolBar", "FShiftsZoomOutEntry", 'E', 9, 0, false, 1565, 2903, false},
    {"FShiftsToolBar", "FShiftsPrintEntry", 'E', 6, 0, false, 1204, 1204, true},
    {"FShiftsToolBar", "FShiftsReportEntry", 'M', 31, 0, false, 1665, 2899, false},
    {"FShiftsToolBar", "FShiftsViewEntry", 'E', 30, 40, true, 2790, 0, true},
    {"FDrvOverviewToolBar", "FDrvOvExpandEntry", 'E', 4, 0, false, 1063, 0, false},
    {"FDrvOverviewToolBar", "FDrvOvCollapseEntry", 'E', 3, 0, false, 1064, 0, false},
    {"FDrvOverviewToolBar", "FDrvOvEditEntry", 'E', 14, 0, false, 2647, 1955, false},
    {"FDrvOverviewToolBar", "FDrvOvPrintEntry", 'E', 6, 0, false, 1204, 0, false},
    {"FDrvOverviewToolBar", "FDrvOvTokenEntry", 'E', 32, 0, false, 2928, 2929, false},
    {"FVehOverviewToolBar", "FVehOvExpandEntry", 'E', 4, 0, false, 1063, 0, false},
    {"FVehOverviewToolBar", "FVehOvCollapseEntry", 'E', 3, 0, false, 1064, 0, false},
    {"FVehOverviewToolBar", "FVehOvEditEntry", 'E', 14, 0, false, 2647, 1955, false},
    {"FVehOverviewToolBar", "FVehOvPrintEntry", 'E', 6, 0, false, 1204, 0, false},
    {"FCmpDriversToolBar", "FCmpDrvAddEntry", 'M', 13, 0, false, 2646, 1954, true},
    {"FCmpDriversToolBar", "FCmpDrvEditEntry", 'E', 14, 0, false, 2647, 1955, false},
    {"FCmpDriversToolBar", "FCmpDrvDeleteEntry", 'E', 15, 0, false, 2648, 1956, false},
    {"FCmpDriversToolBar", "FCmpDrvPrintEntry", 'M', 6, 0, false, 1204, 1204, false},
    {"FCmpDriversToolBar", "FCmpDrvExportEntry", 'E', 1, 0, false, 1005, 2698, false, true},
    {"FCmpDriversToolBar", "FCmpDrvActivitiesEntry", 'E', 25, 0, false, 1891, 2697, false},
    {"FCmpDriversToolBar", "FCmpDrvTokenEntry", 'E', 32, 0, false, 2928, 2929, false},
    {"FCmpDriversToolBar", "FCmpDrvAttestsEntry", 'E', 31, 0, false, 2212, 2225, false},
    {"FCmpVehiclesToolBar", "FCmpVehAddEntry", 'M', 13, 0, false, 2646, 1954, true},
    {"FCmpVehiclesToolBar", "FCmpVehEditEntry", 'E', 14, 0, false, 2647, 1955, false},
    {"FCmpVehiclesToolBar", "FCmpVehDeleteEntry", 'E', 15, 0, false, 2648, 1956, false},
    {"FCmpVehiclesToolBar", "FCmpVehPrintEntry", 'M', 6, 0, false, 1204, 1204, false},
    {"FCmpVehiclesToolBar", "FCmpVehExportEntry", 'E', 1, 0, false, 1005, 2698, false, true},
    {"FCmpVehiclesToolBar", "FCmpVehActivitiesEntry", 'E', 26, 0, false, 1891, 2697, false},
    {"FMessageToolBar", "FMsgCreateEntry", 'E', 27, 0, false, 2459, 0, false},
    {"FMessageToolBar", "FMsgEditEntry", 'E', 28, 0, false, 3159, 0, false},
    {"FMessageToolBar", "FMsgDeleteEntry", 'E', 15, 0, false, 3160, 0, false},
};

// Rows with the same first name belong to one popup. A caption number may serve several rows: 3161
// stands in a driver and a vehicle item, and 2690 in three items, so a change to that text shows
// in all of them. The last two rows share both the popup and caption 2690, and only their Detail,
// 2812 or 2813, tells them apart.
const TMainMenuSpec MainMenus[22] = {
    {"DrvDisablePopupActionBar", "DrvDisableSelectedMenuItem", 2575},
    {"DrvDisablePopupActionBar", "DrvDisableAllImpliciteMenuItem", 2576},
    {"DrvDisablePopupActionBar", "DrvDisableIntervalMenuItem", 3595},
    {"VehDisablePopupActionBar", "VehDisableSelectedMenuItem", 2577},
    {"VehDisablePopupActionBar", "VehDisableAllImpliciteMenuItem", 2578},
    {"DrvSignaturePopupActionBar", "DrvCheckSignatureSelectedMenuItem", 1415},
    {"DrvSignaturePopupActionBar", "DrvCheckSignatureAllMenuItem", 1414},
    {"DrvSignaturePopupActionBar", "DrvCheckSignatureAnyFileMenuItem", 3161},
    {"VehSignaturePopupActionBar", "VehCheckSignatureSelectedMenuItem", 1453},
    {"VehSignaturePopupActionBar", "VehCheckSignatureAllMenuItem", 1452},
    {"VehSignaturePopupActionBar", "VehCheckSignatureAnyFileMenuItem", 3161},
    {"CmpAddDrvPopupActionBar", "CmpAddExistingDriverMenuItem", 2672},
    {"CmpAddDrvPopupActionBar", "CmpAddNewDriverMenuItem", 2673},
    {"CmpPrintDrvPopupActionBar", "CmpPrintDrvListMenuItem", 2685},
    {"CmpPrintDrvPopupActionBar", "CmpPrintDrvBirthdayMenuItem", 2686},
    {"CmpPrintDrvPopupActionBar", "CmpPrintDrvStammMenuItem", 2690},
    {"CmpPrintDrvPopupActionBar", "CmpPrintDrvLicenseMenuItem", 2910},
    {"CmpAddVehPopupActionBar", "CmpAddExistingVehicleMenuItem", 2674},
    {"CmpAddVehPopupActionBar", "CmpAddNewVehicleMenuItem", 2675},
    {"CmpPrintVehPopupActionBar", "CmpPrintVehListMenuItem", 2687},
    {"CmpPrintVehPopupActionBar", "CmpPrintVehStammAllMenuItem", 2690, 2812},
    {"CmpPrintVehPopupActionBar", "CmpPrintVehStammSelectedMenuItem", 2690, 2813},
};

// Caption 2690 with Detail 2812 gives text 2690, a blank and text 2812 in round brackets; a Detail
// of 0 gives the caption alone. The texts are looked up on each call and not kept here.
std::string MenuCaption(const TMainMenuSpec& spec) {
    const std::string caption = LangText(spec.Caption);
    return spec.Detail ? caption + " (" + LangText(spec.Detail) + ")" : caption;
}

void FillBackground(QWidget* widget, TColor color) {
    // A copy of the current palette is changed, so the other colour roles keep their values.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
    // A plain child widget does not fill its own background by default, so without this flag the
    // new Window colour could stay unseen.
    widget->setAutoFillBackground(true);
}

} // namespace qelm
