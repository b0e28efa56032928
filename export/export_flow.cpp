/*
 * Decides which page Next and Back lead to, from the current page number and the kind, selections
 * and target in TFlowState. It touches no control and keeps nothing between calls. NextExportPage
 * and BackExportPage are separate switches over the same pages, so a new page or kind has to be
 * placed in both. Kinds share pages, which is why a case often tests the kind before the
 * selection; the helpers above them hold the cases with more branches. A result of -1 means no
 * move.
 */
#include "export/export_flow.h"
#include "export/export_kinds.h"

namespace qelm {

namespace {

int NextFromStart(const std::string& kind) {
    if (kind == "AutSmp" || kind == "AutDrv" || kind == "FilDrv" || IsDriverWorkbookKind(kind))
        return DriverSelectionPage;
    if (kind == "AutVeh" || kind == "FilVeh" || IsVehicleWorkbookKind(kind))
        return VehicleSelectionPage;
    if (IsBranchWorkbookKind(kind))
        return BranchSelectionPage;
    return -1;
}

// The two activity kinds are tested first, so they pass through the options page whatever the
// wider driver test below says of them.
int NextFromInterval(const std::string& kind) {
    if (kind == "XlsDrvAct" || kind == "XlsVehAct")
        return ExportOptionsPage;
    if (IsDriverWorkbookKind(kind))
        return DriverWorkbookPage;
    if (kind == "XlsVehSum")
        return VehicleWorkbookPage;
    return IsAuthorityKind(kind) ? CollectDataPage : -1;
}

// Back from the data and target pages of the simple export: the last selection page used.
int BackToSimpleSelection(const TFlowState& s, bool toDriverList) {
    // The vehicle periods come after the driver periods on the way forward, so with both chosen
    // they are the last page used.
    if (s.VehiclesChosen)
        return VehicleIntervalPage;
    if (s.DriversChosen || !toDriverList)
        return DriverIntervalPage;
    return DriverSelectionPage;
}

// Also serves the target page, so Back from there passes over the collecting page. The next Next
// then collects again, with the selection or period as changed.
int BackFromData(int page, const TFlowState& s) {
    if (s.Kind == "AutSmp")
        return BackToSimpleSelection(s, page == CollectDataPage);
    if (s.Kind == "FilDrv")
        return DriverSelectionPage;
    if (s.Kind == "FilVeh")
        return VehicleSelectionPage;
    return IntervalPage;
}

} // namespace

int NextExportPage(int page, const TFlowState& s) {
    switch (page) {
    case StartPage:
        return NextFromStart(s.Kind);
    case DriverSelectionPage:
        if (s.Kind == "AutSmp")
            return s.DriversChosen ? DriverIntervalPage : VehicleSelectionPage;
        if (s.Kind == "FilDrv")
            return CollectDataPage;
        return s.DriversChosen ? IntervalPage : -1;
    case DriverIntervalPage:
        return VehicleSelectionPage;
    case VehicleSelectionPage:
        // Drivers were asked for before this page, so no vehicles is still fine when drivers were
        // chosen: that goes straight to collecting. With neither, the user lands on the page that
        // says so.
        if (s.Kind == "AutSmp")
            return s.VehiclesChosen  ? VehicleIntervalPage
                   : s.DriversChosen ? CollectDataPage
                                     : NoSelectionPage;
        if (s.Kind == "FilVeh")
            return CollectDataPage;
        return s.VehiclesChosen ? IntervalPage : -1;
    case VehicleIntervalPage:
        return CollectDataPage;
    case CollectDataPage:
        return TargetPage;
    case TargetPage:
        return s.ZipTarget ? ZipPage : CopyPage;
    case BranchSelectionPage:
        return ExcelFilePage;
    case IntervalPage:
        return NextFromInterval(s.Kind);
    case ExcelFilePage:
        return BranchWorkbookPage;
    case ExportOptionsPage:
        return s.Kind == "XlsDrvAct" ? DriverWorkbookPage : VehicleWorkbookPage;
    default:
        return -1;
    }
}

int BackExportPage(int page, const TFlowState& s) {
    switch (page) {
    case DriverSelectionPage:
    case BranchSelectionPage:
        return StartPage;
    case DriverIntervalPage:
        return DriverSelectionPage;
    case VehicleSelectionPage:
        if (s.Kind == "AutSmp")
            return s.DriversChosen ? DriverIntervalPage : DriverSelectionPage;
        return StartPage;
    case VehicleIntervalPage:
    case NoSelectionPage:
        return VehicleSelectionPage;
    case CollectDataPage:
    case TargetPage:
        return BackFromData(page, s);
    case ZipPage:
    case CopyPage:
        return TargetPage;
    case IntervalPage:
        return s.Kind == "AutDrv" || IsDriverWorkbookKind(s.Kind) ? DriverSelectionPage
                                                                  : VehicleSelectionPage;
    case DriverWorkbookPage:
    case VehicleWorkbookPage:
    case ExportOptionsPage:
        return IntervalPage;
    case ExcelFilePage:
        return BranchSelectionPage;
    case BranchWorkbookPage:
        return ExcelFilePage;
    default:
        return -1;
    }
}

} // namespace qelm
