#pragma once
// Which hint the no-data panel shows for the driver or vehicle page, chosen from the state of its
// two lists and of the selected record, and the size of the progress panel for a caption.

#include <string>

namespace qelm {

inline constexpr int NoDataHidden = -1;

// The activity views of the page as the no-data hint needs them.
struct TNoDataViews {
    // A limited period is chosen: the page's interval bar offers its Show-all link.
    bool LimitedPeriod = false;
    // The level the activities tab shows: 0 the log list, 1 the use list, 2 the calendar.
    int ActivitiesPage = 0;
    // Rows of the view of that level, and of the view of the second tab (a driver's shift list,
    // a vehicle's speed view).
    int ActivityRows = 0;
    int SecondTabRows = 0;
};

struct TNoDataListState {
    bool Vehicles = false;
    int ActiveRows = 0;
    int InactiveRows = 0;
    // Rows of the list on the shown tab that the search leaves visible.
    int VisibleRows = 0;
    bool InactiveTab = false;
    bool HasSelection = false;
    // Card data of the driver, catalogued vehicle-unit files of the vehicle.
    bool SelectionHasData = false;
    int DetailsTab = 0;
    TNoDataViews Views;
};

int NoDataKindFor(const TNoDataListState& state);
// The kind's text; empty for a kind without one, whose panel keeps the text it had.
std::string NoDataText(int kind);

struct TProgressPanelWidths {
    int Panel = 0;
    int Bar = 0;
};

// The caption keeps 24 pixels on either side.
TProgressPanelWidths ProgressPanelWidthsFor(int captionWidth);

} // namespace qelm
