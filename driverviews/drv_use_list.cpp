/*
 * Fills the driver's use list with rows from the activity tree and settles which bar segments show
 * and how they are coloured. SetDriverData lets the tree build the rows and borrows its selection
 * list; Clear empties that list and drops the borrowed pointers, so it has to run while the tree
 * still exists. RefreshSegments passes the day rows to the shared colouring and must run again
 * whenever the sections or the colouring mode change, as SetAllSections and SetColorActivities see
 * to. The row width depends on that mode too.
 */
#include "driverviews/drv_use_list.h"

#include "archive/driver_data.h"
#include "driverviews/bar_rows.h"
#include "activityviews/segment_colours.h"
#include "activityviews/use_list_borders.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "platform/ui/scroll_box.h"
#include "startup/look_values.h"

#include <algorithm>

namespace qelm {
namespace {

// An empty key gives 0, which matches no row kind, so callers need no test of their own.
char KindOf(const TActTreeRow& row) {
    return row.Key.empty() ? 0 : row.Key[0];
}

// The section flag of a segment kind; other kinds are never shown.
bool KindShown(const TUseListSections& s, int kind) {
    return kind == dekAttested ? s.ShowAttests : ActivityKindShown(s, kind);
}

} // namespace

TDrvUseList::TDrvUseList(QWidget* owner) : TUseListView(owner) {
    UpdateDerivedColors();
    SelDriveColor = ScopeDriveColor = DriveColor;
    SelWorkColor = ScopeWorkColor = WorkColor;
    SelAvailColor = ScopeAvailColor = AvailColor;
    SelBreakColor = ScopeBreakColor = BreakColor;
    SelUnknownColor = ScopeUnknownColor = UnknownColor;
}

TDrvUseList::~TDrvUseList() = default;

void TDrvUseList::SetDriverData(const TDriverData& driver, TDriverDetailsData& details, double fromDate,
                                double toDate, bool oldestTop, bool) {
    BeginUpdate();
    DriverKey = driver.Key;
    Rows.clear();
    OldestTop = oldestTop;
    ActList = details.ActivityTree.get();
    if (ActList)
        ActList->BuildUseListRows(Rows, details.LastDay(), oldestTop, fromDate, toDate);
    // Points into the tree and is not owned here. Without a tree it is null, which the users of
    // Selection have to allow for.
    Selection = ActList ? &ActList->Selection : nullptr;
    DaySelection = nullptr;
    // The anchor and the pressed attestation point at nodes of the rows shown before, so they must
    // not outlive the change of data.
    RangeAnchor = nullptr;
    PressedAttest = nullptr;
    EndUpdate();
    ShowInvitation();
}

void TDrvUseList::Clear() {
    Rows.clear();
    // The list belongs to the tree, so it is emptied through the pointer before the pointer is
    // dropped.
    if (Selection)
        Selection->clear();
    Selection = nullptr;
    DaySelection = nullptr;
    RangeAnchor = nullptr;
    PressedAttest = nullptr;
    ActList = nullptr;
    AfterRowsCleared();
}

void TDrvUseList::SetAllSections(bool drive, bool breakTime, bool work, bool avail, bool unknown,
                                 bool outOfScope, bool faults, bool events, bool cardEvents, bool ferryTrain,
                                 bool controls, bool infringements, bool attests, bool countries) {
    BeginUpdate();
    // The fields are filled by position, in an order unlike the parameters': breakTime comes
    // second in the call but fourth here. A field added or moved in the struct must be followed in
    // this list.
    FSections = {drive,      work,       avail,      breakTime, unknown,  faults,        events,
                 outOfScope, cardEvents, ferryTrain, countries, controls, infringements, attests};
    RefreshSegments();
    EndUpdate();
}

void TDrvUseList::SetColorActivities(bool value) {
    SetFlag(FColorByActivity, value, [this] {
        RangeAnchor = nullptr;
        PressedAttest = nullptr;
        RefreshSegments();
    });
}

void TDrvUseList::RefreshSegments() {
    TSegmentColours colours(OnGetVehicleColor ? [this](const std::string& key, bool& shown, TColor& color) {
        // The handler may change the key it is given, so it gets a copy and the node's own key
        // stays as it was.
        std::string asked = key;
        OnGetVehicleColor(asked, shown, color);
    } : TSegmentColours::TAsk());
    for (const TActTreeRow& row : Rows) {
        if (KindOf(row) != '|' || !row.Node)
            continue;
        colours.StartDay(true);
        ColourDaySegments(
            colours, static_cast<TActListDay*>(row.Node)->Rows, [](const TDriverEventData& e) { return IsBarSegment(e); },
            [](const TActListActivity& node) -> const std::string& { return node.VehicleKey; },
            [this](int kind) { return KindShown(FSections, kind); });
    }
}

int TDrvUseList::RowHeight(int row) const {
    return BarRowHeight(Rows, row, DefaultRowHeight);
}

// Selected segments get a darker and out-of-scope ones a lighter shade of the activity colour.
// This must run again after an activity colour changes, as SegmentColor reads the stored shades.
void TDrvUseList::UpdateDerivedColors() {
    SelDriveColor = DarkerColor(DriveColor);
    SelWorkColor = DarkerColor(WorkColor);
    SelAvailColor = DarkerColor(AvailColor);
    SelBreakColor = DarkerColor(BreakColor);
    SelUnknownColor = DarkerColor(UnknownColor);
    ScopeDriveColor = LighterColor(DriveColor);
    ScopeWorkColor = LighterColor(WorkColor);
    ScopeAvailColor = LighterColor(AvailColor);
    ScopeBreakColor = LighterColor(BreakColor);
    ScopeUnknownColor = LighterColor(UnknownColor);
}

int TDrvUseList::RowWidth() const {
    // The sum columns count towards the width when colouring by activity; otherwise the row ends
    // after the distance column.
    return (FColorByActivity ? UseListBorders.Sum5Right : UseListBorders.KmRight) + 50;
}

} // namespace qelm
