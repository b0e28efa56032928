// How the driver use list answers the mouse and the zoom: expand boxes, selecting activities, the
// detail strip and the hints under the pointer, the attestation click and zooming about the centre.
#include "activityviews/select_between.h"
#include "activityviews/use_detail_strip.h"
#include "activityviews/use_list_borders.h"
#include "activityviews/view_zoom.h"
#include "archive/attest_kinds.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "controls/jaqo_label.h"
#include "controls/skin_images.h"
#include "controls/zeq_label.h"
#include "driverviews/bar_rows.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/hint_texts.h"
#include "evaluation/day_passes.h"
#include "evaluation/driver_day.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/markup_literal.h"
#include "startup/tacho_time.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qelm {
namespace {

constexpr int RowIndent = BarRowIndent;

// The key is tested before the cast, as Node points to other types in other rows; callers take
// null as "not a day".
TActListDay* DayOf(const TActTreeRow& row) {
    return row.Key.starts_with('|') ? static_cast<TActListDay*>(row.Node) : nullptr;
}

// The end is excluded: an entry from 60 lasting 30 covers 60 to 89. One with seconds but no full
// minute covers nothing.
bool Under(const TDriverEventData& e, int minute) {
    return e.DurationSeconds > 0 && e.StartMinute <= minute && minute < e.StartMinute + e.DurationMinutes;
}

// A missing key, the no-vehicle key and a vehicle not found all give the same text; a manual entry
// gives its own text without the caption.
std::string VehicleText(const TActListActivity& node) {
    const std::string caption = LangText(1109) + ": ";
    if (node.VehicleKey.empty() || node.VehicleKey == NoVehicleKey)
        return caption + LangText(1405);
    if (node.VehicleKey == ManualEntryVehicleKey)
        return LangText(2028);
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(node.VehicleKey) : nullptr;
    if (!vehicle)
        return caption + LangText(1405);
    // The name is passed through RichLiteral so that its characters are shown as they are and not
    // read as markup.
    std::string text = caption + RichLiteral(vehicle->DisplayName());
    if (node.Entry->OutOfScope)
        text += ", " + LangText(2191);
    return text;
}

} // namespace

// Once forgotten, a press can no longer be reported as an attestation click by BarReleased.
void TDrvUseList::ForgetPress() {
    PressedAttest = nullptr;
}

// The range anchor goes in both modes, the selection only when colouring by activity, the mode in
// which segments can be selected.
void TDrvUseList::RightClick() {
    RangeAnchor = nullptr;
    if (FColorByActivity)
        ClearSelection();
}

// Handles the press: an attestation is remembered for BarReleased, an activity is selected at
// once.
void TDrvUseList::ClickBar(int row, int x, Qt::KeyboardModifiers shift) {
    const TBorders& b = UseListBorders;
    TActListDay* day = DayOf(Rows[std::size_t(row)]);
    const int p = x - RowIndent;
    if (!day || p < b.BarLeft || p > b.BarRight)
        return;
    const int minute = MinuteAt(p - b.BarLeft);
    TActListActivity* hit = nullptr;
    // The first activity or attestation in list order that covers the minute wins; entries of
    // other kinds are passed over.
    for (const auto& node : day->Rows) {
        if (!Under(*node->Entry, minute))
            continue;
        if (node->Entry->Kind <= dekUnknown) {
            hit = node.get();
            break;
        }
        if (node->Entry->Kind == dekAttested) {
            PressedAttest = node.get();
            return;
        }
    }
    if (!FColorByActivity || !hit)
        return;
    // The anchor stays where it is, so a further shift-click spans a new range from the same
    // start. This comes before the visibility test, so a hidden activity can still end a range.
    if (shift == Qt::ShiftModifier && RangeAnchor) {
        SelectRange(*RangeAnchor, *hit);
        return;
    }
    if (!hit->Visible)
        return;
    ToggleSelected(*hit, Selection, true);
    // Set even when the click has just deselected the activity, so a range can start from there as
    // well.
    RangeAnchor = hit;
    RedrawRow(row);
    UpdateSelectionSummary();
}

void TDrvUseList::BarReleased(int row, int x) {
    const TActListDay* day = DayOf(Rows[std::size_t(row)]);
    const TBorders& b = UseListBorders;
    const int p = x - RowIndent;
    if (!day || p < b.BarLeft || p > b.BarRight)
        return;
    // A remembered attestation takes the whole release: the click is reported when the pointer is
    // still over the same node, and the selection tip waits for another release.
    if (PressedAttest) {
        const int minute = MinuteAt(p - b.BarLeft);
        for (const auto& node : day->Rows)
            if (node.get() == PressedAttest && Under(*node->Entry, minute) && OnAttestClick)
                OnAttestClick(DriverKey, day->Day->DayNumber);
        return;
    }
    const bool selected = (Selection && !Selection->empty()) || (DaySelection && !DaySelection->empty());
    if (FColorByActivity && SelectionTipPending && Selection && selected) {
        if (OnSelectionTip)
            OnSelectionTip(this);
        // Cleared even without a handler, so the tip is due once and not after each selection.
        SelectionTipPending = false;
    }
}

void TDrvUseList::MoveOnBar(int row, int position, int x, int y) {
    const TActListDay* day = DayOf(Rows[std::size_t(row)]);
    if (!day)
        return;
    const int symbolWidth = SkinImages().SmallSkinImages.Width();
    std::vector<const TDriverEventData*> symbols;
    for (const auto& node : day->Rows) {
        const TDriverEventData& e = *node->Entry;
        if (!HoverSymbol(e, FSections))
            continue;
        const int left = SymbolLeft(MinuteToX(e.StartMinute), symbolWidth, UseListBorders.BarWidth);
        // Both edges count, and overlapping symbols are all collected: with a width of 16 and
        // symbols at 100 and 110, position 112 hits both.
        if (left <= position && position <= left + symbolWidth)
            symbols.push_back(&e);
    }
    if (symbols.empty())
        HideHint();
    else
        ShowHint(x, y, symbols);
    ShowDetails(*day, MinuteAt(position));
}

void TDrvUseList::ShowDetails(const TActListDay& day, int minute) {
    const TActListActivity* hit = nullptr;
    for (const auto& node : day.Rows)
        if (IsBarSegment(*node->Entry) && Under(*node->Entry, minute)) {
            hit = node.get();
            break;
        }
    // The time is the day number plus a fraction of the day, minute 720 adding 0.5; 1440.0 keeps
    // the division from being cut to whole numbers. Time off any visible segment still shows, with
    // an empty detail beside it.
    DetailStrip().Show(day.Day->DayNumber + minute / 1440.0, hit && hit->Visible ? Detail(*hit) : TUseDetail());
}

TUseDetail TDrvUseList::Detail(const TActListActivity& node) const {
    const TDriverEventData& e = *node.Entry;
    if (e.Kind != dekAttested) {
        TUseDetail detail = ActivityDetail(e.Kind, e.StartMinute, e.DurationMinutes);
        // Unknown time belongs to no vehicle, so that part stays empty.
        if (e.Kind != dekUnknown)
            detail.Whose = VehicleText(node);
        return detail;
    }
    // For an attestation only the activity text is filled, with the attested period in brackets if
    // there is one.
    TUseDetail detail;
    detail.Activity = AttestKindName(e.AttestationReason);
    const std::string period = AttestPeriodText(e.AttestedFrom, e.AttestedTo);
    if (!period.empty())
        detail.Activity += " (" + period + ")";
    return detail;
}

TUseDetailStrip TDrvUseList::DetailStrip() const {
    return {DateTimeLabel, ActivityLabel, DurationLabel, BeginLabel, EndLabel, VehicleLabel};
}

// Joins the lines of all events under the pointer and skips events that have none. If no line
// remains, the finished empty text is still passed to SendHint.
void TDrvUseList::ShowHint(int x, int y, const std::vector<const TDriverEventData*>& events) {
    std::string text;
    for (const TDriverEventData* e : events) {
        const std::string line = BarSymbolHintLine(*e);
        if (!line.empty())
            AppendHintLine(text, line);
    }
    SendHint(FinishHint(text), x, y);
}

bool TDrvUseList::AnySelected() const {
    return Selection && !Selection->empty();
}

void TDrvUseList::ClearSelection() {
    UnmarkSelection(Selection, true);
    repaint();
}

void TDrvUseList::SelectRange(TActListActivity& a, TActListActivity& b) {
    if (!FColorByActivity || !ActList)
        return;
    // The range is handed to the tree as two dates with minutes, so it can run over several days;
    // that is why the whole list is repainted and not a single row.
    SelectBetween(a, b, [this](int fy, int fm, int fd, int fromMinute, int ty, int tm, int td, int toMinute) {
        ActList->SelectRange(fy, fm, fd, fromMinute, ty, tm, td, toMinute);
    });
    repaint();
}

void TDrvUseList::UpdateSelectionSummary() {
    // When colouring by vehicle, null is passed in place of the selection, so activities selected
    // in the other mode are not handed over for summing.
    SignalSelectionSums(SumSelection(FColorByActivity ? Selection : nullptr, true,
                                     [](const auto& e) { return e.DurationMinutes; }));
}

// The middle of the visible part, not of the whole row: 400 for a view 800 wide.
int TDrvUseList::ZoomCentre() const {
    return ScrollWidth() / 2;
}

// The centre keeps its share of the bar, not of the whole width: the columns after the bar do not
// grow with the zoom, and a share of the whole width would drift away from the centre.
TZoomSpan TDrvUseList::ZoomSpan() const {
    // The borders are shared between lists, so this list's zoom must be applied before the bar's
    // place and width are read.
    ApplyZoom();
    return {RowIndent + UseListBorders.BarLeft, UseListBorders.BarWidth};
}

} // namespace qelm
