/*
 * Paints a status bar whose texts act as links, and turns mouse input on them into events. Each
 * paint empties the area rectangles and fills them again as the texts are drawn, and the mouse
 * handlers find areas by these rectangles, so what was not drawn cannot be hit. A press remembers
 * its area and a release over the same one fires the event. The text and count setters store a
 * changed value and ask for a repaint.
 */
#include "chrome/xelt_status_bar.h"
#include "chrome/status_bar_pictures.h"
#include "controls/skin_colors.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int AreaOrder[] = {TXeltStatusBar::saButton,   TXeltStatusBar::saDataPath,
                             TXeltStatusBar::saTime,     TXeltStatusBar::saDrivers,
                             TXeltStatusBar::saVehicles, TXeltStatusBar::saLicenses,
                             TXeltStatusBar::saDates,    TXeltStatusBar::saAnnies};
constexpr TRect ButtonRect{2, 4, 13, 15};
constexpr TColor LabelColor = 0x606060;
constexpr TColor DueColor = 0x0000D0;

// Each counted area owns three consecutive texts, for none, one and several. With 3 drivers,
// CountText takes 2543 + 2 = 2545 and formats the 3 into it.
int FirstCountText(int area) {
    switch (area) {
    case TXeltStatusBar::saDrivers:
        return 2543;
    case TXeltStatusBar::saVehicles:
        return 2546;
    case TXeltStatusBar::saLicenses:
        return 2589;
    case TXeltStatusBar::saDates:
        return 2549;
    default:
        return 2552;
    }
}

QString Label(int text) {
    return ToQString(LangText(text) + ":");
}

} // namespace

std::string StatusBarDateLine(double date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    // The week is padded to two digits, so week 5 ends the line as 05.
    const int week = WeekOfTheYear(date);
    return LongDayName(DayOfTheWeek(date)) + ", " + std::to_string(day) + ". " + MonthName(month) + " " +
           std::to_string(year) + ", " + LangText(2260) + (week < 10 ? "0" : "") + std::to_string(week);
}

TXeltStatusBar::TXeltStatusBar(QWidget* owner) : QWidget(owner) {
    // Hovering needs moves without a held button, which Qt sends only with tracking on.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    resize(owner ? owner->width() : 0, 24);
}

void TXeltStatusBar::SetText(std::string& field, const std::string& value) {
    if (field == value)
        return;
    field = value;
    update();
}

void TXeltStatusBar::SetCount(int& field, int value) {
    if (field == value)
        return;
    field = value;
    update();
}

void TXeltStatusBar::SetExpanded(bool value) {
    if (value == FExpanded)
        return;
    FExpanded = value;
    // FExpanded is already changed when the event fires, so a handler that asks Expanded() gets
    // the new state.
    auto& event = value ? OnMaximizeClicked : OnMinimizeClicked;
    if (event)
        event();
}

void TXeltStatusBar::SetShowSizeGrip(bool value) {
    if (value == FShowSizeGrip)
        return;
    FShowSizeGrip = value;
    update();
}

void TXeltStatusBar::RepaintOnNewDay(double now) {
    // The whole part of a time is its day: 100.9 and 101.1 differ and repaint, 100.2 and 100.8 do
    // not. The paint stores a new FLastPaintTime, which settles the matter until the next
    // midnight.
    if (std::floor(now) != std::floor(FLastPaintTime))
        repaint();
}

void TXeltStatusBar::Clear() {
    FDriversCount = FVehiclesCount = FDatesCount = FAnniesCount = FLicensesCount = 0;
    update();
}

// Areas without a count give -1, not 0: callers test for != 0, so the button and the data path
// stay active while a zero count makes its area inert.
int TXeltStatusBar::CountOf(int area) const {
    switch (area) {
    case saDrivers:
        return FDriversCount;
    case saVehicles:
        return FVehiclesCount;
    case saLicenses:
        return FLicensesCount;
    case saDates:
        return FDatesCount;
    case saAnnies:
        return FAnniesCount;
    default:
        return -1;
    }
}

bool TXeltStatusBar::MayHover(int area) const {
    // The time is a link only while someone handles its click.
    if (area == saTime)
        return bool(OnTimeZoneClicked);
    return CountOf(area) != 0;
}

std::function<void()>* TXeltStatusBar::EventOf(int area) {
    switch (area) {
    case saDataPath:
        return &OnDataPathClicked;
    case saTime:
        return &OnTimeZoneClicked;
    case saDrivers:
        return &OnDriversClicked;
    case saVehicles:
        return &OnVehiclesClicked;
    case saLicenses:
        return &OnLicensesClicked;
    case saDates:
        return &OnDatesClicked;
    case saAnnies:
        return &OnAnniesClicked;
    // The button has no entry here, as its release goes to ToggleExpanded instead.
    default:
        return nullptr;
    }
}

QString TXeltStatusBar::CountText(int area) const {
    const int count = CountOf(area), first = FirstCountText(area);
    const std::string text = count == 0   ? LangText(first)
                             : count == 1 ? LangText(first + 1)
                                          : Format(LangText(first + 2), count);
    return ToQString(text + "...");
}

void TXeltStatusBar::PaintCount(TCanvas& c, int area, int x) {
    // Waiting drivers, vehicles and licenses show in red; dates and anniversaries stay black at
    // any count.
    const bool red = CountOf(area) > 0 && area != saDates && area != saAnnies;
    // The rectangle returned for the drawn text becomes the area that the mouse handlers test.
    FAreas[area].Rect = DrawLinkText(c, x, 8, CountText(area), FAreas[area].Hot, red ? DueColor : clBlack);
}

void TXeltStatusBar::PaintSecondLine(TCanvas& c, const std::string& text, int x) {
    if (!FExpanded)
        return;
    c.Font.Color = clBlack;
    c.TextOut(x, 22, ToQString(text));
}

// Right-aligns the labels against a common edge. With a widest label of 60, one of 40 starts at 40
// and ends at 80, and the values start at 90. All three are measured even when one line is shown,
// so the value column keeps its place when the bar expands.
int TXeltStatusBar::PaintLabels(TCanvas& c) {
    const QString labels[] = {Label(2541), Label(2542), Label(2500)};
    int widest = 0;
    for (const auto& label : labels)
        widest = std::max(widest, c.TextWidth(label));
    c.Font.Color = LabelColor;
    for (int line = 0; line < (FExpanded ? 3 : 1); ++line)
        c.TextOut(widest + 20 - c.TextWidth(labels[line]), 8 + 14 * line, labels[line]);
    return widest + 30;
}

int TXeltStatusBar::PaintCounts(TCanvas& c, int x) {
    const int clientWidth = width();
    const std::pair<int, const std::string*> fixed[] = {{saDrivers, &FCardStateStr},
                                                        {saVehicles, &FKeyStateStr}};
    for (const auto& [area, below] : fixed) {
        PaintCount(c, area, x);
        PaintSecondLine(c, *below, x);
        // The column is as wide as the wider of the count and the state text below it, even while
        // that second line is not shown.
        x += std::max(c.TextWidth(CountText(area)), c.TextWidth(ToQString(*below))) + 40;
    }
    const int quilloWidth = c.TextWidth(ToQString(FQuilloStateStr));
    // This state shares the column of the licenses, so its width also counts for that column
    // below.
    if (x + quilloWidth + 20 < clientWidth)
        PaintSecondLine(c, FQuilloStateStr, x);
    for (int area : {saLicenses, saDates, saAnnies}) {
        const int textWidth = c.TextWidth(CountText(area));
        const int columnWidth = area == saLicenses ? std::max(textWidth, quilloWidth) : textWidth;
        // The first column that does not fit ends the row, and its end is returned although it was
        // not drawn. With a width of 600, x at 500 and a dates text of 90, the result is 600,
        // which leaves PaintDateLine no room either.
        if (x + textWidth + 20 >= clientWidth || area == saAnnies) {
            if (x + textWidth + 20 < clientWidth)
                PaintCount(c, area, x);
            return x + columnWidth + 10;
        }
        PaintCount(c, area, x);
        x += columnWidth + 40;
    }
    return x;
}

void TXeltStatusBar::PaintDateLine(TCanvas& c, int countsEnd) {
    FLastPaintTime = Now();
    const QString line = ToQString(StatusBarDateLine(DateOf(FLastPaintTime)));
    // Bold is set before measuring, since the width decides both whether the line fits and where
    // it starts.
    c.Font.Style = fsBold;
    c.Font.Color = clBlack;
    const int w = c.TextWidth(line);
    // With a width of 800, counts ending at 500 and a line of 200, 730 is below 800 and the line
    // is drawn at 570.
    FDateLineShown = w + countsEnd + 30 < width();
    if (FDateLineShown)
        c.TextOut(width() - w - 30, 8, line);
    // The lines painted after this one share the canvas and must not turn bold.
    c.Font.Style = 0;
}

void TXeltStatusBar::PaintExpandedLines(TCanvas& c, int valueLeft) {
    if (!FExpanded)
        return;
    const QString path = ToQString(FDataPathStr);
    TRect& pathRect = FAreas[saDataPath].Rect;
    // The right limit keeps a long path clear of the 16-pixel grip.
    pathRect = {valueLeft, 36, std::min(valueLeft + c.TextWidth(path), width() - 21),
                36 + c.TextHeight(path)};
    c.Painter().save();
    c.Painter().setClipRect(QRect(pathRect.Left, pathRect.Top, pathRect.Width() + 1, pathRect.Height() + 1));
    // The returned rectangle is not stored, because pathRect already holds the part left after
    // clipping.
    DrawLinkText(c, valueLeft, 36, path, FAreas[saDataPath].Hot, clBlack);
    c.Painter().restore();
    // On a very narrow bar the right limit falls before the start, and the area is emptied so that
    // it cannot be hit.
    if (pathRect.Right <= pathRect.Left)
        pathRect = {};

    const QString time = ToQString(FTimeStr);
    const int t = width() - 30 - c.TextWidth(time);
    if (t <= 8)
        return;
    FAreas[saTime].Rect = DrawLinkText(c, t, 22, time, FAreas[saTime].Hot, clBlack);
    const QString label = Label(1435);
    const int labelLeft = t - c.TextWidth(label) - 10;
    c.Font.Color = LabelColor;
    // When space runs short the label is dropped first and the time itself stays.
    if (labelLeft > 8)
        c.TextOut(labelLeft, 22, label);
}

void TXeltStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    const int w = width(), h = height();
    // Areas that this paint skips, such as the path on a collapsed bar, must not keep their old
    // rectangles.
    FAreas.ClearRects();
    c.Font = Font;
    c.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
    c.Pen.Color = c.Brush.Color = SkinBackColor;
    c.FillRect({0, 2, w, h});
    c.Brush.Color = SkinLineColor;
    c.FillRect({0, 0, w, 1});
    c.Brush.Color = SkinColor;
    c.FillRect({0, 1, w, 2});

    // A pressed button looks pressed even while it is also hot.
    const TStatusButtonState state = FAreas.Pressed == saButton ? sbPressed
                                     : FAreas[saButton].Hot     ? sbHot
                                                                : sbNormal;
    c.Draw(ButtonRect.Left, ButtonRect.Top, StatusBarButton(FExpanded, state));
    FAreas[saButton].Rect = ButtonRect;
    c.Brush.Style = bsClear;
    FGripRect = FShowSizeGrip ? TRect{w - 16, h - 16, w, h} : TRect{};
    if (FShowSizeGrip)
        PaintGripDots(c, w, h);

    const int valueLeft = PaintLabels(c);
    // The counts are painted first, as an argument, because the date line needs to know where they
    // end.
    PaintDateLine(c, PaintCounts(c, valueLeft));
    PaintExpandedLines(c, valueLeft);
}

bool TXeltStatusBar::InGrip(const QPoint& p) const {
    return FShowSizeGrip && p.x() >= FGripRect.Left && p.x() < FGripRect.Right && p.y() >= FGripRect.Top &&
           p.y() < FGripRect.Bottom;
}

void TXeltStatusBar::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Forgets an earlier press whose release did not arrive, so it cannot pair with a later one.
    FAreas.Pressed = -1;
    if (event->button() == Qt::LeftButton && InGrip(p)) {
        FCorner.Press(this, event, Qt::BottomEdge | (isRightToLeft() ? Qt::LeftEdge : Qt::RightEdge));
        return;
    }
    if (p.y() >= 0 && p.y() <= height()) {
        const int area = FAreas.Find(AreaOrder, p);
        // An area with a count of zero is not remembered, so its release fires nothing.
        if (area >= 0 && CountOf(area) != 0)
            FAreas.Pressed = area;
        if (area == saButton)
            update(ButtonRect.ToQRect());
    }
    QWidget::mousePressEvent(event);
}

// Unlike SetExpanded, this also asks for a repaint before it fires the event.
void TXeltStatusBar::ToggleExpanded() {
    FExpanded = !FExpanded;
    update();
    auto& event = FExpanded ? OnMaximizeClicked : OnMinimizeClicked;
    if (event)
        event();
}

void TXeltStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int pressed = FAreas.Pressed;
    FAreas.Pressed = -1;
    // The end of a sizing drag is not a click, so it returns before any area is looked up.
    if (FCorner.Sizing()) {
        FCorner.Release();
        return;
    }
    const int area = p.y() >= 0 && p.y() <= height() ? FAreas.Find(AreaOrder, p) : -1;
    if (area >= 0 && area == pressed) {
        if (area == saButton) {
            ToggleExpanded();
        } else if (auto* handler = EventOf(area); handler && *handler && CountOf(area) != 0) {
            (*handler)();
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void TXeltStatusBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A running sizing drag comes first, so hover states and the cursor do not change during it.
    if (FCorner.Move(this, event))
        return;
    // While a button is held, Qt keeps sending moves from outside the widget; they count as
    // leaving it.
    if (p.x() < 0 || p.y() < 0 || p.x() > width() || p.y() > height()) {
        Leave();
    } else {
        // Only areas that MayHover accepts can turn hot, and the ones returned are repainted.
        for (int area : FAreas.UpdateHover(p, [this](int a) { return MayHover(a); }))
            update(FAreas[area].Rect.ToQRect().adjusted(0, 0, 1, 1));
        bool textHot = false;
        for (int area : AreaOrder)
            textHot = textHot || (area != saButton && FAreas[area].Hot);
        // A hot text wins over the grip, and the button keeps the arrow.
        setCursor(textHot     ? ToQtCursor(crHandPoint)
                  : InGrip(p) ? ToQtCursor(crSizeNWSE)
                              : ToQtCursor(crArrow));
    }
    QWidget::mouseMoveEvent(event);
}

void TXeltStatusBar::leaveEvent(QEvent*) {
    Leave();
}

void TXeltStatusBar::Leave() {
    if (!isEnabled())
        return;
    for (int area : FAreas.ClearHover())
        update(FAreas[area].Rect.ToQRect().adjusted(0, 0, 1, 1));
    setCursor(ToQtCursor(crArrow));
}

} // namespace qelm
