/*
 * Finds calendar cells by point, turns them into dates and paints the day cells. A cell travels as
 * one unit number, row * 7 + column, so unit 16 is row 2, column 2. Pick takes such a unit, looks
 * up its date and passes it to PickDate only when it lies within the limits.
 */
#include "controls/zeq_calendar.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"

namespace qelm {

namespace {

// Left and top edges count as inside, right and bottom as outside, so cells that share an edge
// never both claim a point.
bool Holds(const TRect& r, TPoint p) {
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

} // namespace

TZeq_Calendar::TZeq_Calendar(QWidget* owner) : TZeqCalendarBase(owner) {
    Start();
}

const TGridDay& TZeq_Calendar::GridDay(int row, int column) const {
    return FMonth.Weeks[std::size_t(row)].Days[std::size_t(column)];
}

int TZeq_Calendar::UnitAt(TPoint grid) const {
    for (int unit = 0; unit < 7 * CalendarRows; ++unit)
        if (Holds(GridDay(unit / 7, unit % 7).Bounds, grid))
            return unit;
    return -1;
}

void TZeq_Calendar::Pick(int unit) {
    const double date = DayOfUnit(unit).Date;
    if (!InLimits(date))
        return;
    // The date is set before the handler runs, because in the drop-down form the handler closes
    // the window.
    PickDate(date);
    if (OnDayPicked)
        OnDayPicked();
}

QRect TZeq_Calendar::HoverArea(QPoint p) const {
    for (int unit = 0; unit < 7 * CalendarRows; ++unit)
        if (CellRect(unit / 7, unit % 7).contains(p))
            return CellRect(unit / 7, unit % 7);
    return {};
}

void TZeq_Calendar::PaintGrid(TCanvas& canvas) {
    for (int r = 0; r < CalendarRows; ++r)
        for (int c = 0; c < 7; ++c) {
            TZeq_Day& day = FMonth.Weeks[std::size_t(r)].Days[std::size_t(c)];
            day.Dirty = false;
            const QRect cell = CellRect(r, c);
            if (InLimits(day.Date)) {
                // Hover is tested before selection, so a selected day under the mouse shows the
                // hover colour.
                const bool hovered = cell.contains(MousePos());
                canvas.Brush.Color = hovered        ? SkinHoverColor
                                     : day.Selected ? SkinPressedColor
                                                    : Colors().ColorCalendar;
                canvas.FillRect(TRect::FromQRect(cell));
            }
            PaintDayNumber(canvas, r, c);
        }
}

} // namespace qelm
