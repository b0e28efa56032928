#include "mainwindow/main_entry_specs.h"
#include "startup/languages.h"

#include <QPalette>
#include <QWidget>

namespace qelm {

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

const TMainEntrySpec MainEntries[50] = {
    {"FDriverActiveToolBar", "FDrvDeactivateEntry", 'M', 19, 0, false, 2645, 2008, true, "DrvDeactivateClick",
     "DrvDeactivateDropDown"},
    {"FDriverActiveToolBar", "FDrvSignatureEntry", 'M', 7, 0, false, 1413, 2649, true, "DrvSignatureClick",
     "DrvSignatureDropDown"},
    {"FDriverActiveToolBar", "FDrvFindVehiclesEntry", 'E', 26, 0, false, 2752, 2753, false,
     "FindVehiclesOfSelectedDriver"},
    {"FDriverActiveToolBar", "FDrvArchivedEntry", 'E', 41, 0, false, 3567, 3566, false,
     "ResetDaysSinceDownload"},
    {"FDriverInactiveToolBar", "FDrvActivateEntry", 'E', 18, 0, false, 2644, 2007, false, "DrvActivateClick"},
    {"FDriverInactiveToolBar", "FDrvDeleteEntry", 'E', 15, 0, false, 2648, 3115, false, "DrvDeleteClick"},
    {"FVehicleActiveToolBar", "FVehDeactivateEntry", 'M', 21, 0, false, 2645, 2008, true,
     "VehDeactivateClick", "VehDeactivateDropDown"},
    {"FVehicleActiveToolBar", "FVehSignatureEntry", 'M', 7, 0, false, 1413, 2649, true, "VehSignatureClick",
     "VehSignatureDropDown"},
    {"FVehicleActiveToolBar", "FVehFindDriversEntry", 'E', 25, 0, false, 2755, 2755, false,
     "FindDriversOfSelectedVehicle"},
    {"FVehicleInactiveToolBar", "FVehActivateEntry", 'E', 20, 0, false, 2644, 2007, false,
     "VehActivateClick"},
    {"FVehicleInactiveToolBar", "FVehDeleteEntry", 'E', 15, 0, false, 2648, 3115, false, "VehDeleteClick"},
    {"FCompanyToolBar", "FCmpAddEntry", 'E', 13, 0, false, 2646, 1954, true, "CmpAddClick"},
    {"FCompanyToolBar", "FCmpEditEntry", 'E', 14, 0, false, 2647, 1955, true, "CmpEditClick"},
    {"FCompanyToolBar", "FCmpDeleteEntry", 'E', 15, 0, false, 2648, 1956, true, "CmpDeleteClick"},
    {"FRemTimesToolBar", "FRemTimesPrintEntry", 'E', 6, 0, false, 1204, 1204, true, "PrintRemainingTimes"},
    {"FRemTimesToolBar", "FRemTimesReportEntry", 'M', 31, 0, false, 1665, 2899, false,
     "DriverRemTimesReportClicked"},
    {"FRemTimesToolBar", "FRemTimesViewEntry", 'E', 30, 40, true, 2790, 0, true,
     "DRemTimesViewOptionsClicked"},
    {"FShiftsToolBar", "FShiftsExpandEntry", 'E', 4, 0, false, 1063, 2900, false, "ExpandDriverShifts"},
    {"FShiftsToolBar", "FShiftsCollapseEntry", 'E', 3, 0, false, 1064, 1064, false, "CollapseDriverShifts"},
    {"FShiftsToolBar", "FShiftsZoomInEntry", 'E', 8, 0, false, 1564, 2902, false, "ZoomInDriverShifts"},
    {"FShiftsToolBar", "FShiftsZoomOutEntry", 'E', 9, 0, false, 1565, 2903, false, "ZoomOutDriverShifts"},
    {"FShiftsToolBar", "FShiftsPrintEntry", 'E', 6, 0, false, 1204, 1204, true, "PrintDriverShifts"},
    {"FShiftsToolBar", "FShiftsReportEntry", 'M', 31, 0, false, 1665, 2899, false,
     "DriverShiftsReportClicked"},
    {"FShiftsToolBar", "FShiftsViewEntry", 'E', 30, 40, true, 2790, 0, true,
     "DriverShiftsViewOptionsClicked"},
    {"FDrvOverviewToolBar", "FDrvOvExpandEntry", 'E', 4, 0, false, 1063, 0, false, "DrvMasterExpandClick"},
    {"FDrvOverviewToolBar", "FDrvOvCollapseEntry", 'E', 3, 0, false, 1064, 0, false,
     "DrvMasterCollapseClick"},
    {"FDrvOverviewToolBar", "FDrvOvEditEntry", 'E', 14, 0, false, 2647, 1955, false, "DrvEditClick"},
    {"FDrvOverviewToolBar", "FDrvOvPrintEntry", 'E', 6, 0, false, 1204, 0, false, "DrvMasterPrintClick"},
    {"FDrvOverviewToolBar", "FDrvOvTokenEntry", 'E', 32, 0, false, 2928, 2929, false, "CreateTokenClick"},
    {"FVehOverviewToolBar", "FVehOvExpandEntry", 'E', 4, 0, false, 1063, 0, false, "VehMasterExpandClick"},
    {"FVehOverviewToolBar", "FVehOvCollapseEntry", 'E', 3, 0, false, 1064, 0, false,
     "VehMasterCollapseClick"},
    {"FVehOverviewToolBar", "FVehOvEditEntry", 'E', 14, 0, false, 2647, 1955, false, "VehEditClick"},
    {"FVehOverviewToolBar", "FVehOvPrintEntry", 'E', 6, 0, false, 1204, 0, false, "VehMasterPrintClick"},
    {"FCmpDriversToolBar", "FCmpDrvAddEntry", 'M', 13, 0, false, 2646, 1954, true, "CmpDrvAddClick"},
    {"FCmpDriversToolBar", "FCmpDrvEditEntry", 'E', 14, 0, false, 2647, 1955, false, "CmpDrvEditClick"},
    {"FCmpDriversToolBar", "FCmpDrvDeleteEntry", 'E', 15, 0, false, 2648, 1956, false, "CmpDrvDeleteClick"},
    {"FCmpDriversToolBar", "FCmpDrvPrintEntry", 'M', 6, 0, false, 1204, 1204, false, "CmpDrvPrintClick"},
    {"FCmpDriversToolBar", "FCmpDrvExportEntry", 'E', 1, 0, false, 1005, 2698, false, "CmpDrvExportClick",
     nullptr, true},
    {"FCmpDriversToolBar", "FCmpDrvActivitiesEntry", 'E', 25, 0, false, 1891, 2697, false,
     "CmpDrvActivitiesClick"},
    {"FCmpDriversToolBar", "FCmpDrvTokenEntry", 'E', 32, 0, false, 2928, 2929, false, "CreateTokenClick"},
    {"FCmpDriversToolBar", "FCmpDrvAttestsEntry", 'E', 31, 0, false, 2212, 2225, false, "CmpDrvAttestsClick"},
    {"FCmpVehiclesToolBar", "FCmpVehAddEntry", 'M', 13, 0, false, 2646, 1954, true, "CmpVehAddClick"},
    {"FCmpVehiclesToolBar", "FCmpVehEditEntry", 'E', 14, 0, false, 2647, 1955, false, "CmpVehEditClick"},
    {"FCmpVehiclesToolBar", "FCmpVehDeleteEntry", 'E', 15, 0, false, 2648, 1956, false, "CmpVehDeleteClick"},
    {"FCmpVehiclesToolBar", "FCmpVehPrintEntry", 'M', 6, 0, false, 1204, 1204, false, "CmpVehPrintClick"},
    {"FCmpVehiclesToolBar", "FCmpVehExportEntry", 'E', 1, 0, false, 1005, 2698, false, "CmpVehExportClick",
     nullptr, true},
    {"FCmpVehiclesToolBar", "FCmpVehActivitiesEntry", 'E', 26, 0, false, 1891, 2697, false,
     "CmpVehActivitiesClick"},
    {"FMessageToolBar", "FMsgCreateEntry", 'E', 27, 0, false, 2459, 0, false, "MsgCreateClick"},
    {"FMessageToolBar", "FMsgEditEntry", 'E', 28, 0, false, 3159, 0, false, "MsgEditClick"},
    {"FMessageToolBar", "FMsgDeleteEntry", 'E', 15, 0, false, 3160, 0, false, "MsgDeleteClick"},
};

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

std::string MenuCaption(const TMainMenuSpec& spec) {
    const std::string caption = LangText(spec.Caption);
    return spec.Detail ? caption + " (" + LangText(spec.Detail) + ")" : caption;
}

void FillBackground(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace qelm
