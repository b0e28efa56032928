#pragma once
// The page order of the export wizard: where Next and Back lead from each page for a kind.
#include <string>

namespace qelm {

enum TExportPage {
    DriverSelectionPage = 0,
    DriverIntervalPage = 1,
    VehicleSelectionPage = 2,
    VehicleIntervalPage = 3,
    NoSelectionPage = 4,
    CollectDataPage = 5,
    TargetPage = 6,
    ZipPage = 7,
    CopyPage = 8,
    BranchSelectionPage = 9,
    IntervalPage = 10,
    DriverWorkbookPage = 11,
    StartPage = 12,
    ExcelFilePage = 13,
    BranchWorkbookPage = 14,
    VehicleWorkbookPage = 15,
    ExportOptionsPage = 16,
    ExportPageCount = 17,
};

// What the rules read besides the kind.
struct TFlowState {
    std::string Kind;
    bool DriversChosen = false;
    bool VehiclesChosen = false;
    bool ZipTarget = false;
};

// The page Next leads to; -1 when Next stays (or closes the form on a finished page).
int NextExportPage(int page, const TFlowState& state);
// The page Back leads to; -1 when Back stays.
int BackExportPage(int page, const TFlowState& state);

} // namespace qelm
