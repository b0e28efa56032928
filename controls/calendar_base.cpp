/*
 * Draws the frame around a subclass's grid and keeps the selected date apart from the month on
 * show. SetDate moves both and reports the date, while Navigate moves only the month. The subclass
 * supplies the grid through virtual methods and must call Start once it exists. A press stores the
 * unit under the pointer, and a release on the same unit hands it to Pick. Limits are kept in
 * order, and dates set from outside are clamped to them.
 */
#include "controls/calendar_base.h"
#include "controls/zeq_date_caption_bar.h"
#include "controls/zeq_date_footer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include "platform/ui/qt_strings.h"
#include <QMouseEvent>
#include <QPainter>
#include <array>

namespace qelm {

namespace {

constexpr int CaptionBand = 19;
constexpr int FooterBand = 19;
// The 17 for the day names and the 19 of the caption make the 36 that GridTop adds to InnerTop, so
// the grid fills exactly the rows down to FooterTop.
constexpr int InnerHeightWithoutFooter = CalendarRows * CalendarRowHeight + 17 + CaptionBand;
constexpr TColor GridLineColor = 0xD99D6F;
constexpr std::array<const char*, 12> MonthNames{"Januar",    "Februar", "März",     "April",
                                                 "Mai",       "Juni",    "Juli",     "August",
                                                 "September", "Oktober", "November", "Dezember"};
// Index 0 is Monday, so 5 and 6 are the weekend; PaintFrame picks its colours by that.
constexpr std::array<const char*, 7> DayNames{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

const TFont CalendarFont{"Arial Unicode MS", 9};

} // namespace

TZeqCalendarBase::TZeqCalendarBase(QWidget* owner)
    : QWidget(owner), FMinDate(EncodeDate(1900, 1, 1)), FMaxDate(EncodeDate(9999, 12, 31)),
      FCaptionBar(new TZeqDateCaptionBar(this)), FFooter(new TZeqDateFooter(this)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    FCaptionBar->OnButton1Clicked = [this] { PreviousMonth(); };
    FCaptionBar->OnButton2Clicked = [this] { NextMonth(); };
    FCaptionBar->OnButton3Clicked = [this] { PreviousYear(); };
    FCaptionBar->OnButton4Clicked = [this] { NextYear(); };
    FFooter->SetToday(FTodayCaption);
    FFooter->OnTodayClicked = [this] { TodayClicked(); };
    // Only the size is set here. Laying out a month needs the subclass's overrides, which cannot
    // be reached from this constructor, so that waits for Start.
    LayOutControl();
}

void TZeqCalendarBase::Start() {
    // FADate starts at 0, so today counts as a change and the unforced call goes through.
    SetDate(false, Date());
}

// The grid ends where the footer band begins, with or without the footer.
int TZeqCalendarBase::FooterTop() const {
    return InnerTop + InnerHeightWithoutFooter;
}

void TZeqCalendarBase::LayOutControl() {
    const int innerHeight = InnerHeightWithoutFooter + (ShowFooter() ? FooterBand : 0);
    setFixedSize(InnerWidth + 4, innerHeight + 4);
    // The extra 4 in the size are two pixels of border on each side. The footer is placed 20 above
    // the bottom edge, which with the footer shown is one pixel below FooterTop.
    FFooter->move(2, height() - 18 - 2);
}

bool TZeqCalendarBase::ShowFooter() const {
    // isVisible() would also be false while the calendar itself is not on screen, and the layout
    // would then drop the footer band. isHidden() tells whether the footer itself is hidden.
    return !FFooter->isHidden();
}

void TZeqCalendarBase::SetShowFooter(bool value) {
    FFooter->setVisible(value);
    // The new height depends on ShowFooter, so the footer must be switched first.
    LayOutControl();
    update();
}

void TZeqCalendarBase::SetTodayCaption(const std::string& value) {
    FTodayCaption = value;
    FFooter->SetToday(value);
}

void TZeqCalendarBase::SetColors(const TCalendarColors& value) {
    FColors = value;
    update();
}

void TZeqCalendarBase::SetBorderColor(TColor value) {
    FColors.BorderColor = value;
    update();
}

void TZeqCalendarBase::SetMinDate(double value) {
    FMinDate = SnapMin(value);
    // The limit set last wins and drags the other along, so the range never turns inside out. With
    // a maximum of 100, a minimum of 120 raises the maximum to 120. A selected date left below the
    // range then moves to its edge and is reported.
    if (FMinDate > FMaxDate)
        FMaxDate = FMinDate;
    if (FADate < FMinDate)
        SetADate(FMinDate);
    update();
}

void TZeqCalendarBase::SetMaxDate(double value) {
    FMaxDate = SnapMax(value);
    if (FMaxDate < FMinDate)
        FMinDate = FMaxDate;
    if (FADate > FMaxDate)
        SetADate(FMaxDate);
    update();
}

void TZeqCalendarBase::SetDate(bool force, double value) {
    if (value == 0) {
        // No date: the current month with nothing selected, and nothing reported.
        FADate = Now();
        int y = 0, m = 0, d = 0;
        DecodeDate(FADate, y, m, d);
        LayOut(m, y);
        UpdateCaptions();
        update();
        return;
    }
    // Clamping comes before the comparison: with a maximum of 100 already selected, asking for 150
    // gives 100 again and nothing is reported unless forced.
    value = std::max(std::min(value, FMaxDate), FMinDate);
    if (!force && value == FADate)
        return;
    FADate = value;
    int y = 0, m = 0, d = 0;
    DecodeDate(FADate, y, m, d);
    // The captions read ShownMonth and ShownYear, so the month has to be laid out before they are
    // updated.
    LayOut(m, y);
    SelectDate(FADate);
    UpdateCaptions();
    update();
    // Reported last, so that a handler finds the date, the grid and the captions already in step.
    if (OnDateChanged)
        OnDateChanged(FADate);
}

void TZeqCalendarBase::Navigate(int months) {
    // Months are counted from zero across years, which makes the carry plain division: December
    // 2024 plus 1 is 2024 * 12 + 12 = 24300, giving month 1 of 2025.
    int index = ShownYear() * 12 + ShownMonth() - 1 + months;
    LayOut(index % 12 + 1, index / 12);
    UpdateCaptions();
    // The grid is new but the selected date is not, so it has to be marked again. OnDateChanged
    // stays silent.
    SelectDate(FADate);
    update();
}

void TZeqCalendarBase::TodayClicked() {
    SetDate(true, Now());
}

void TZeqCalendarBase::PickDate(double date) {
    // SetADate drops an unchanged date without a report, so a second pick of the same date is
    // reported here directly.
    if (date != FADate)
        SetADate(date);
    else if (OnDateChanged)
        OnDateChanged(FADate);
}

std::string TZeqCalendarBase::MonthName(int month) const {
    if (month < 1 || month > 12)
        return {};
    // The handler receives the built-in name and may replace it; numbers out of range give an
    // empty string without asking it.
    std::string name = MonthNames[std::size_t(month - 1)];
    if (OnGetMonthName)
        OnGetMonthName(month, name);
    return name;
}

std::string TZeqCalendarBase::DayName(int day) const {
    if (day < 0 || day > 6)
        return {};
    std::string name = DayNames[std::size_t(day)];
    if (OnGetDayName)
        OnGetDayName(day, name);
    return name;
}

void TZeqCalendarBase::UpdateCaptions() {
    FCaptionBar->SetCaption1(MonthName(ShownMonth()));
    FCaptionBar->SetCaption2(std::to_string(ShownYear()));
}

QRect TZeqCalendarBase::CellRect(int row, int column) {
    // The first of the eight columns holds the week numbers, so day column 0 starts one column
    // further right.
    return {InnerLeft + CalendarColumnWidth * (column + 1), GridTop + CalendarRowHeight * row,
            CalendarColumnWidth, CalendarRowHeight};
}

TColor TZeqCalendarBase::NumberColor(const TGridDay& day) const {
    // The order sets the priority: a Sunday of a neighbouring month gets the trailing colour, and
    // a day outside the limits is grey whatever else it is.
    if (!InLimits(day.Date))
        return clGray;
    if (!day.InMonth)
        return FColors.ColorTrailingDays;
    return day.IsWeekend ? FColors.ColorWeekendDay : FColors.ColorWorkDay;
}

void TZeqCalendarBase::PaintDayNumber(TCanvas& canvas, int row, int column) {
    const TGridDay& day = GridDay(row, column);
    TRect cell = TRect::FromQRect(CellRect(row, column));
    // The grey goes down before the number, which it would otherwise cover.
    if (!InLimits(day.Date)) {
        canvas.Brush.Color = 0xC0C0C0;
        canvas.FillRect(cell);
    }
    canvas.Brush.Style = bsClear;
    canvas.Font = CalendarFont;
    canvas.Font.Name = "Arial";
    canvas.Font.Color = NumberColor(day);
    canvas.DrawText(QString::number(day.Day), cell, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    canvas.Brush.Style = bsSolid;
}

void TZeqCalendarBase::PaintFrame(TCanvas& canvas) {
    const int innerRight = InnerLeft + InnerWidth, footerTop = FooterTop();
    canvas.Font = CalendarFont;
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = FColors.BorderColor;
    canvas.Rectangle(0, 0, width(), height());
    canvas.Brush.Color = FColors.ColorTableHeader;
    canvas.FillRect({InnerLeft, InnerTop + 19, innerRight, InnerTop + 36});
    canvas.Brush.Style = bsClear;
    for (int i = 0; i < 7; ++i) {
        const int x = InnerLeft + CalendarColumnWidth * (i + 1);
        TRect r{x, InnerTop + 18, x + CalendarColumnWidth, InnerTop + 34};
        canvas.Font.Color = i <= 4 ? FColors.ColorWorkDayName : FColors.ColorWeekendName;
        canvas.DrawText(ToQString(DayName(i)), r, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    canvas.Pen.Color = GridLineColor;
    canvas.MoveTo(InnerLeft + 24, InnerTop + 34);
    canvas.LineTo(innerRight - 2, InnerTop + 34);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = FColors.ColorTableHeader;
    canvas.FillRect({InnerLeft, GridTop, InnerLeft + 24, footerTop});
    canvas.Brush.Style = bsClear;
    canvas.Font.Name = "Arial";
    canvas.Font.Color = FColors.ColorCalendarWeek;
    for (int r = 0; r < CalendarRows; ++r) {
        TRect cell{InnerLeft, GridTop + CalendarRowHeight * r, InnerLeft + 24,
                   GridTop + CalendarRowHeight * (r + 1)};
        // The week number comes from the subclass, one for each grid row.
        canvas.DrawText(QString::number(WeekNumber(r)), cell,
                        DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    canvas.Pen.Color = GridLineColor;
    canvas.MoveTo(InnerLeft + 22, GridTop);
    canvas.LineTo(InnerLeft + 22, footerTop);
    canvas.Brush.Style = bsSolid;
}

void TZeqCalendarBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    // The frame fills the whole control with white, so the grid has to follow it.
    PaintFrame(canvas);
    PaintGrid(canvas);
}

bool TZeqCalendarBase::Accepts(QMouseEvent* event) const {
    const QPoint p = event->position().toPoint();
    // The accepted area reaches past the grid into the caption, day name, week number and footer
    // bands.
    const int innerBottom = height() - 2;
    return isEnabled() && p.x() >= InnerLeft && p.x() <= InnerLeft + InnerWidth && p.y() >= InnerTop &&
           p.y() <= innerBottom;
}

void TZeqCalendarBase::mousePressEvent(QMouseEvent* event) {
    if (!Accepts(event))
        return;
    const QPoint p = event->position().toPoint();
    // Grid coordinates go negative beside the grid: a press at y = 2 gives 2 - 38 = -36. UnitAt
    // must answer -1 there. OnMouseDown is still called.
    FPressedUnit = UnitAt({p.x() - InnerLeft - CalendarColumnWidth, p.y() - GridTop});
    if (OnMouseDown)
        OnMouseDown();
}

void TZeqCalendarBase::mouseReleaseEvent(QMouseEvent* event) {
    if (!Accepts(event))
        return;
    const QPoint p = event->position().toPoint();
    const int unit = UnitAt({p.x() - InnerLeft - CalendarColumnWidth, p.y() - GridTop});
    const int pressed = FPressedUnit;
    FPressedUnit = -1;
    // The first test is needed because a press and a release beside the grid both give -1 and
    // would count as equal.
    if (unit >= 0 && unit == pressed)
        Pick(unit);
}

bool TZeqCalendarBase::CellAt(QPoint p, int& row, int& column) const {
    // Tested before dividing, because integer division rounds towards zero and a point just left
    // of or above the grid would land in column or row 0.
    if (p.x() < InnerLeft + CalendarColumnWidth || p.y() < GridTop)
        return false;
    column = (p.x() - InnerLeft - CalendarColumnWidth) / CalendarColumnWidth;
    row = (p.y() - GridTop) / CalendarRowHeight;
    return column <= 6 && row < CalendarRows;
}

void TZeqCalendarBase::MoveMouse(QPoint p) {
    const QPoint previous = FMousePos;
    FMousePos = p;
    // Both areas are repainted: the old one to take the highlight away, the new one to show it.
    update(HoverArea(previous));
    update(HoverArea(FMousePos));
}

void TZeqCalendarBase::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    int row = 0, column = 0;
    // CellAt must come first: when it fails, row and column may lie outside the grid and GridDay
    // must not be asked.
    const bool onDay = CellAt(p, row, column) && InLimits(GridDay(row, column).Date);
    setCursor(ToQtCursor(onDay ? crHandPoint : crArrow));
    MoveMouse(p);
    QWidget::mouseMoveEvent(event);
}

void TZeqCalendarBase::leaveEvent(QEvent* event) {
    // The point (-1, -1) lies outside the control and stands for no pointer, as it does before the
    // first move.
    if (isEnabled())
        MoveMouse({-1, -1});
    QWidget::leaveEvent(event);
}

} // namespace qelm
