/*
 * Feeds the day bars with rows and decides which driver or co-driver slot they stand for.
 * SetVehicleData borrows the activity tree and its two selections, and the setters then change
 * sections, slot or colouring and have RefreshSegments work out the segments again.
 * FPaintCoDrivers is read through four small Slot and selection helpers, so that painting, mouse
 * and printing look at the same slot. Clear drops the borrowed pointers, which must happen before
 * the details they point into go away.
 */
#include "vehicleviews/veh_use_list.h"

#include "activityviews/segment_colours.h"
#include "activityviews/use_list_borders.h"
#include "driverviews/bar_rows.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "platform/ui/scroll_box.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"

#include <algorithm>

namespace qelm {
namespace {

// An empty key gives 0, which matches no row kind, so such a row is passed over instead of being
// read as a day.
char KindOf(const std::string& key) {
    return key.empty() ? 0 : key[0];
}

} // namespace

TVehUseList::TVehUseList(QWidget* owner) : TUseListView(owner) {
    // Inside a constructor a virtual call runs this class's own version, so the colour arrays are
    // filled before the first paint.
    UpdateDerivedColors();
}

TVehUseList::~TVehUseList() = default;

void TVehUseList::SetVehicleData(const TVehicleData&, TVehicleDetailsData& details, bool oldestFirst,
                                 double from, double to) {
    BeginUpdate();
    Rows.clear();
    OldestFirst = oldestFirst;
    Tree = &details.ActListData;
    Tree->BuildUseListRows(Rows, oldestFirst, from, to);
    Selection1 = &Tree->Selection;
    Selection2 = &Tree->CoSelection;
    // The anchor points into the tree shown before; kept, it would let a Shift click start a range
    // from an activity of other data.
    Anchor = nullptr;
    EndUpdate();
    ShowInvitation();
}

void TVehUseList::Clear() {
    Rows.clear();
    Selection1 = Selection2 = nullptr;
    Anchor = nullptr;
    Tree = nullptr;
    AfterRowsCleared();
}

void TVehUseList::SetAllSections(bool drive, bool breakTime, bool work, bool avail, bool outOfScope,
                                 bool faults, bool events, bool cardEvents, bool overspeedings,
                                 bool ferryTrain, bool controls, bool downloads, bool locks, bool countries) {
    BeginUpdate();
    // The parameters come in another order than the fields: breakTime is second here but
    // ShowBreakTime fourth. Naming each field keeps the many bools from being swapped silently.
    FSections = {.ShowDriveTime = drive,
                 .ShowWorkTime = work,
                 .ShowAvailTime = avail,
                 .ShowBreakTime = breakTime,
                 .ShowFaults = faults,
                 .ShowEvents = events,
                 .ShowOutOfScope = outOfScope,
                 .ShowCardEvents = cardEvents,
                 .ShowFerryTrain = ferryTrain,
                 .ShowCountries = countries,
                 .ShowControls = controls,
                 .ShowOverspeedings = overspeedings,
                 .ShowDownloads = downloads,
                 .ShowLocks = locks};
    RefreshSegments();
    EndUpdate();
}

void TVehUseList::SetPaintCoDrivers(bool value) {
    SetFlag(FPaintCoDrivers, value, [this] {
        // The anchor lies in the other slot's rows, and a range must not run from one slot into
        // the other.
        Anchor = nullptr;
        RefreshSegments();
    });
}

void TVehUseList::SetColorActivities(bool value) {
    if (FColorActivities == value)
        return;
    FColorActivities = value;
    Anchor = nullptr;
    RefreshSegments();
    // RowWidth depends on FColorActivities, so the width is fitted after the flag has changed; the
    // sum columns come or go with it.
    FitWidth();
    repaint();
}

const std::vector<std::unique_ptr<vehact::TActListActivity>>&
TVehUseList::SlotRows(const vehact::TActListDay& day) const {
    return FPaintCoDrivers ? day.CoRows : day.Rows;
}

const TVehicleEventList& TVehUseList::SlotEvents(const TVehicleDay& day) const {
    return FPaintCoDrivers ? day.CoDriverEvents : day.DriverEvents;
}

vehact::TActListSelection* TVehUseList::ShownSelection() const {
    return FPaintCoDrivers ? Selection2 : Selection1;
}

const std::string& TVehUseList::SlotKey(const vehact::TActListActivity& node) const {
    return FPaintCoDrivers ? node.CoDriverKey : node.DriverKey;
}

void TVehUseList::RefreshSegments() {
    // Lives for this run only, so a colour changed in the colour list shows at the next one.
    TSegmentColours colours(OnGetDriverColor);
    for (int i = 0; i < int(Rows.size()); ++i) {
        vehact::TActListDay* day = DayAt(i);
        if (!day)
            continue;
        colours.StartDay(false);
        ColourDaySegments(
            colours, SlotRows(*day), [](const TVehicleEventData& e) { return IsVehActivity(e); },
            [this](const vehact::TActListActivity& node) -> const std::string& { return SlotKey(node); },
            [this](int kind) { return VehActivityShown(FSections, kind); });
    }
}

vehact::TActListDay* TVehUseList::DayAt(int row) const {
    // The kind is tested before the cast because static_cast checks nothing: a year or month node
    // taken for a day would be read wrongly. Rows outside the list give null as well.
    if (row < 0 || row >= int(Rows.size()) || KindOf(Rows[row].Key) != '|')
        return nullptr;
    return static_cast<vehact::TActListDay*>(Rows[row].Node);
}

int TVehUseList::RowHeight(int row) const {
    if (row < 0 || row >= int(Rows.size()))
        return 0;
    return BarRowHeight(Rows, row, EmptyRowHeight);
}

void TVehUseList::UpdateDerivedColors() {
    // Driving, work, availability, break: SegmentColor indexes the derived arrays in this same
    // order, so both places must change together.
    const TColor plain[4] = {DriveColor, WorkColor, AvailColor, BreakColor};
    for (std::size_t i = 0; i < 4; ++i) {
        SelectedColors[i] = DarkerColor(plain[i]);
        OutOfScopeColors[i] = LighterColor(plain[i]);
    }
}

int TVehUseList::RowWidth() const {
    // The borders count from the row's indent, so the 50 added here has to hold that indent too.
    return (FColorActivities ? UseListBorders.Sum4Right : UseListBorders.KmRight) + 50;
}

} // namespace qelm
