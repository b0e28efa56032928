/*
 * Shows a month as rows of weeks and lets the user pick a whole row. FMonth holds the laid-out
 * weeks, their dates and the selection; hit testing, hovering and painting all go by row, and a
 * pick goes through the base's PickDate before OnWeekPicked is raised.
 */
#include "controls/zeq_weeklendar.h"
#include "platform/ui/canvas.h"
#include <cmath>

namespace qelm {

namespace {

constexpr TColor HoverRowColor = 0x65DAFB;
constexpr TColor SelectedRowColor = 0x6DC5FE;

} // namespace

TZeq_Weeklendar::TZeq_Weeklendar(QWidget* owner) : TZeqCalendarBase(owner) {
    Start();
}

// Starts one column in from InnerLeft, so the leftmost column belongs to no row.
QRect TZeq_Weeklendar::RowRect(int row) {
    return {InnerLeft + CalendarColumnWidth, GridTop + CalendarRowHeight * row, 7 * CalendarColumnWidth,
            CalendarRowHeight};
}

const TGridDay& TZeq_Weeklendar::GridDay(int row, int column) const {
    return FMonth.Weeks[std::size_t(row)].Days[std::size_t(column)];
}

// For a day with DayOfTheWeek 3 this goes back two days to day 1, while SnapMax goes forward four
// to day 7; the time of day is cut off.
double TZeq_Weeklendar::SnapMin(double value) const {
    return std::trunc(value - (DayOfTheWeek(value) - 1));
}

double TZeq_Weeklendar::SnapMax(double value) const {
    return std::trunc(value + 7 - DayOfTheWeek(value));
}

// Right and bottom edges are exclusive, so a point on the border of two rows belongs to one only;
// -1 means no row.
int TZeq_Weeklendar::UnitAt(TPoint grid) const {
    for (int row = 0; row < CalendarRows; ++row) {
        const TRect& r = FMonth.Weeks[std::size_t(row)].Bounds;
        if (grid.X >= r.Left && grid.X < r.Right && grid.Y >= r.Top && grid.Y < r.Bottom)
            return row;
    }
    return -1;
}

void TZeq_Weeklendar::Pick(int unit) {
    const double monday = FMonth.Weeks[std::size_t(unit)].Date;
    // A week that reaches past either limit cannot be picked.
    if (monday < MinDate() || monday + 6 > MaxDate())
        return;
    PickDate(monday);
    if (OnWeekPicked)
        OnWeekPicked();
}

// Works in the control's coordinates, unlike UnitAt; outside the rows the area is empty.
QRect TZeq_Weeklendar::HoverArea(QPoint p) const {
    for (int row = 0; row < CalendarRows; ++row)
        if (RowRect(row).contains(p))
            return RowRect(row);
    return {};
}

void TZeq_Weeklendar::PaintGrid(TCanvas& canvas) {
    for (int r = 0; r < CalendarRows; ++r) {
        const QRect row = RowRect(r);
        // Hovering takes precedence over the selection, so a selected row under the mouse shows
        // the hover colour.
        canvas.Brush.Color = row.contains(MousePos())                ? HoverRowColor
                             : FMonth.Weeks[std::size_t(r)].Selected ? SelectedRowColor
                                                                     : clWhite;
        canvas.FillRect(TRect::FromQRect(row));
        // The numbers must follow the row's fill, which would otherwise cover them.
        for (int c = 0; c < 7; ++c)
            PaintDayNumber(canvas, r, c);
    }
}

} // namespace qelm
