/*
 * Draws a driver's remaining times as bars and weekly charts, and reports hovering and clicks on
 * infringements. Loading fills FRows and ends in UpdateSize, which adapts the scroll ranges and
 * the height and asks for a repaint. paintEvent then walks the exposed rows and PaintRow picks a
 * painter by row kind. mouseMoveEvent keeps FHoveredInfringement and FLastHint up to date for the
 * click and hint handling. BuildPages passes the same rows on for printing.
 */
#include "reportforms/drv_rem_times_list.h"

#include "evaluation/driver_details.h"
#include "evaluation/driver_event.h"
#include "evaluation/rest_times.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/rem_times_look.h"
#include "reportforms/rem_times_print.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace qelm {
namespace {

QString Text(int number) {
    return ToQString(LangText(number));
}

void SetFont(TCanvas& c, bool bold) {
    c.Font = TFont(UiFontName, UiFontSize, bold ? TFontStyles(fsBold) : 0);
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Axes of a chart with its columns' ticks, the scale and the week labels.
void PaintAxes(TCanvas& c, int top, int columns, int width, const std::array<int, RemWorkWeeks>& weeks,
               const QString& weekText, int scaleStep, int scaleX) {
    // The baseline lies at top + 88, and the bars and the limit line of the callers count from
    // there.
    c.Pen = {RemFrameColor, 1, psSolid};
    Line(c, 35, top + 5, 35, top + 95);
    Line(c, 29, top + 88, 714, top + 88);
    for (int i = 1; i <= columns; ++i)
        Line(c, 35 + width * i, top + 82, 35 + width * i, top + 95);
    c.Brush.Style = bsClear;
    // Scale marks are 10 pixels apart. With a step of 10 one pixel stands for one unit, with a
    // step of 1 ten pixels do.
    for (int j = 1; j <= 8; ++j) {
        Line(c, 33, top + 88 - 10 * j, 38, top + 88 - 10 * j);
        c.TextOut(scaleX, top + 82 - 10 * j, QString::number(j * scaleStep));
    }
    for (int i = 0; i < columns; ++i)
        RemTextCentred(c, 35 + width * i + width / 2, top + 89,
                       weekText + ToQString(RemTwoDigits(weeks[std::size_t(i)])));
}

// A bar up from the baseline with its value above; bars past the chart top get a white cut line.
void PaintChartBar(TCanvas& c, int left, int right, int baseline, int height, bool cut,
                   const QString& label) {
    // Takes its colour from the current brush, so the caller sets the brush before each bar; the
    // brush style is cleared further down for the label.
    RemFill(c, left, baseline - height, right, baseline, c.Brush.Color);
    if (cut)
        RemFill(c, left, baseline - height + 11, right, baseline - height + 12, clWhite);
    // A tall bar has no room above it, so its label starts 2 pixels over the top edge and runs
    // into the bar. With a text height of 13, a bar of 50 gets its label 63 above the baseline,
    // one of 80 gets it at 82.
    const int labelY = baseline - height - (height > 74 ? 2 : c.TextHeight(label));
    c.Brush.Style = bsClear;
    RemTextCentred(c, (left + right) / 2, labelY, label);
}

void PaintLegend(TCanvas& c, int top, int y, TColor color, const QString& text) {
    RemFill(c, 20, top + y + 2, 31, top + y + 13, color);
    c.Brush.Style = bsClear;
    c.TextOut(34, top + y, text);
}

} // namespace

TDrvRemTimesList::TDrvRemTimesList(QWidget* owner) : QWidget(owner) {
    setAutoFillBackground(false);
    // Qt does not erase the background of such a widget, so paintEvent has to cover every exposed
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held, and hints would not
    // appear on hovering.
    setMouseTracking(true);
    resize(1000, height());
}

void TDrvRemTimesList::Clear() {
    FRows.Clear();
    // The pointer belongs to the rows just removed, so a later click must not find it.
    FHoveredInfringement = nullptr;
    UpdateSize();
}

// Details without rest times empty the list, so the rows of the driver shown before do not remain.
void TDrvRemTimesList::LoadTimes(const TDriverData&, TDriverDetailsData& details, bool atLastActivity) {
    if (details.RestTimes)
        LoadRestTimes(*details.RestTimes, atLastActivity);
    else
        Clear();
}

void TDrvRemTimesList::LoadRestTimes(const TRestTimesData& rest, bool atLastActivity) {
    // Dropped before the load replaces the rows it came from. Note that Load takes the flag
    // inverted.
    FHoveredInfringement = nullptr;
    FRows.Load(rest, !atLastActivity);
    UpdateSize();
}

void TDrvRemTimesList::SetShowLegend(bool show) {
    if (show == FRows.ShowLegend())
        return;
    FRows.SetShowLegend(show);
    // The legend takes space below the charts, so the height and the scroll range are worked out
    // again.
    UpdateSize();
}

void TDrvRemTimesList::SetPrintInfo(const std::string& firstNames, const std::string& surname,
                                    const std::string& branchName) {
    FPrintFirstNames = firstNames;
    FPrintSurname = surname;
    FPrintBranch = branchName;
}

void TDrvRemTimesList::UpdateSize() {
    const int total = FRows.TotalHeight();
    if (ParentScrollBox) {
        // The range is the viewport width less 25 but at least 800: a viewport of 1000 gives 975,
        // one of 700 gives 800. It is left alone while there is no more than one row.
        const int w = std::max(ParentScrollBox->viewport()->width() - 25, 800);
        if (FRows.Rows().size() > 1)
            ParentScrollBox->HorzScrollBar.SetRange(w);
        ParentScrollBox->VertScrollBar.SetRange(total);
    }
    resize(width(), total);
    // Needed besides the resize, which causes no repaint if the height happens to stay the same.
    update();
}

void TDrvRemTimesList::BuildPages(TPrintPreview& preview) {
    const TRemPrintInfo info{FPrintFirstNames, FPrintSurname, FPrintBranch, UtcOffsetMinutes, UseSummerTime};
    // Captions go in as a callback, so the printout gets them from OnGetCodeText just as the
    // screen does.
    BuildRemTimesPage(
        preview, FRows, [this](const TRemRow& row) { return Caption(row); }, info);
}

std::string TDrvRemTimesList::Caption(const TRemRow& row) const {
    // Stays empty if no handler is set; the handler writes its answer into this string.
    std::string text;
    if (OnGetCodeText)
        OnGetCodeText(row.CaptionCode(), text);
    return text;
}

void TDrvRemTimesList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    TCanvas c(painter);
    const QRect exposed = event->rect();
    int bottom = 0;
    // Starts at the row under the top of the exposed area, or at row 0 if RowAt gives a negative
    // index, and stops at the first row that begins below the area.
    for (int i = std::max(0, FRows.RowAt(exposed.top())); i >= 0 && i < int(FRows.Rows().size()); ++i) {
        const int top = FRows.RowTop(i);
        if (top > exposed.bottom())
            break;
        PaintRow(c, i, top);
        bottom = top + FRows.RowHeight(i);
    }
    // Whitens what lies under the last painted row. `bottom` is still 0 if no row was painted,
    // hence the maximum with the exposed top. QRect's right and bottom are inclusive, hence the +
    // 1.
    if (bottom <= exposed.bottom())
        RemFill(c, exposed.left(), std::max(bottom, exposed.top()), exposed.right() + 1, exposed.bottom() + 1,
                clWhite);
}

void TDrvRemTimesList::PaintRow(TCanvas& c, int index, int top) {
    RemFill(c, 0, top, width(), top + FRows.RowHeight(index), clWhite);
    // The painters leave a bold font behind, so each row starts again with the regular one.
    SetFont(c, false);
    const TRemRow& row = FRows.Rows()[std::size_t(index)];
    // The first row is drawn as information block and heading whatever its kind; the offset of 34
    // leaves room for the two lines at 3 and 17.
    if (index == 0) {
        PaintInfo(c, top);
        PaintHeading(c, row, top, 34);
    } else if (row.Kind() == '2') {
        PaintHeading(c, row, top, 12);
    } else if (row.Kind() == '1') {
        PaintBar(c, row, top);
    } else if (row.Kind() == '3') {
        PaintWorkChart(c, row.Entry, top);
    } else if (row.Kind() == '4') {
        PaintCountChart(c, row.Entry, top);
    }
}

void TDrvRemTimesList::PaintInfo(TCanvas& c, int top) {
    c.Brush.Style = bsClear;
    // A negative value replaces both lines with the single message 3430.
    if (FRows.Rows().front().Entry.MinutesSinceShift < 0) {
        SetFont(c, true);
        c.TextOut(8, top + 10, Text(3430));
        return;
    }
    const QString label1 = Text(3379) + ": ", label2 = ToQString(FRows.SecondLabel());
    c.TextOut(8, top + 3, label1);
    c.TextOut(8, top + 17, label2);
    // Both values start behind the wider label. The widths are measured before the switch to bold
    // because the labels are drawn in the regular font.
    const int valueX = 8 + std::max(c.TextWidth(label1), c.TextWidth(label2));
    SetFont(c, true);
    c.TextOut(valueX, top + 3, ToQString(FRows.CalcTimeText()));
    c.TextOut(valueX, top + 17, ToQString(FRows.SecondValue()));
}

void TDrvRemTimesList::PaintHeading(TCanvas& c, const TRemRow& row, int top, int offset) {
    SetFont(c, true);
    RemFill(c, 0, top + offset, 740, top + offset + 16, RemHeadingColor);
    c.Brush.Style = bsClear;
    const std::string code = row.CaptionCode();
    // These two headings carry the period of their chart; the others name the three columns that
    // PaintBar fills at the same right edges, 720, 600 and 480.
    if (code == "AWW" || code == "ISH") {
        c.TextOut(8, top + offset + 1, ToQString(Caption(row) + FRows.PeriodText(row)));
        return;
    }
    c.TextOut(8, top + offset + 1, ToQString(Caption(row)));
    RemTextRight(c, 720, top + offset + 1, Text(3376));
    RemTextRight(c, 600, top + offset + 1, Text(3377));
    RemTextRight(c, 480, top + offset + 1, Text(3378));
}

void TDrvRemTimesList::PaintBar(TCanvas& c, const TRemRow& row, int top) {
    const TRemListEntry& e = row.Entry;
    const TRemBitmaps& look = RemBitmaps();
    c.Brush = {RemFrameColor, bsSolid};
    c.FrameRect({20, top + 6, 722, top + 22});
    // The track is 700 pixels wide, from 21 to 721. A length of 350 shades 21 to 371, leaves 371
    // to 721 in the track colour and puts the markers at 369. A ratio above 1 switches to the
    // other shading.
    const int f = RemFillLength(e.Ratio);
    const TBitmap& shading = e.Ratio > 1 ? look.BarOverShading : look.BarShading;
    if (f > 0)
        c.StretchDraw({21, top + 7, 21 + f, top + 21}, shading);
    if (f < 700)
        RemFill(c, 21 + f, top + 7, 721, top + 21, RemTrackColor);
    const int marker = 21 + f;
    c.Draw(marker - 2, top + 3, look.MarkerTop);
    c.Draw(marker - 2, top + 22, look.MarkerBottom);
    c.Brush.Style = bsClear;
    c.TextOut(22, top + 7, ToQString(Caption(row)));
    RemTextRight(c, 720, top + 7, ToQString(e.RemainingText));
    RemTextRight(c, 600, top + 7, ToQString(e.UsedText));
    RemTextRight(c, 480, top + 7, ToQString(e.LimitText));
}

void TDrvRemTimesList::PaintWorkChart(TCanvas& c, const TRemListEntry& e, int top) {
    PaintAxes(c, top, RemWorkWeeks, 42, e.WeekNumbers, ToQString(LangText(2260)).trimmed(), 10, 20);
    const int baseline = top + 88;
    for (int i = 0; i < RemWorkWeeks; ++i) {
        const int x0 = RemWorkColumnX(i);
        // Minutes become rounded hours: 2490 minutes are 41.5 hours and show as 42.
        const int hours = int(std::lround(e.WeeklyWork[i] / 60.0)),
                  average = int(std::lround(e.AverageWork[i] / 60.0));
        // A week with neither work nor average stays without labels; if one of the two is above
        // zero, the other shows its 0.
        const bool labelled = hours > 0 || average > 0;
        c.Brush = {RemWeekColor, bsSolid};
        PaintChartBar(c, x0 + 6, x0 + 20, baseline, RemWorkBarHeight(e.WeeklyWork[i]), hours > 83,
                      labelled ? QString::number(hours) : QString());
        c.Brush = {RemAverageColor, bsSolid};
        PaintChartBar(c, x0 + 22, x0 + 36, baseline, RemWorkBarHeight(e.AverageWork[i]), average > 83,
                      labelled ? QString::number(average) : QString());
    }
    c.Pen = {clRed, 1, psSolid};
    // Lies 48 pixels above the baseline, which is 48 hours on this scale of one pixel per hour.
    Line(c, 36, top + 40, 710, top + 40);
    if (!FRows.ShowLegend())
        return;
    PaintLegend(c, top, 108, RemWeekColor, Text(3415));
    // The text names one week fewer than the profile has, and never less than 0: 17 gives 16, 0
    // gives 0.
    const int weeks = std::max(1, FRows.ProfileWeeks()) - 1;
    PaintLegend(c, top, 120, RemAverageColor, Text(3416).replace("%s", QString::number(weeks)));
}

void TDrvRemTimesList::PaintCountChart(TCanvas& c, const TRemListEntry& e, int top) {
    PaintAxes(c, top, RemCountWeeks, 84, e.WeekNumbers, Text(2260), 1, 26);
    for (int i = 0; i < RemCountWeeks; ++i) {
        for (int k = 0; k < 4; ++k) {
            // Four bars of 13 pixels stand 18 apart, at 9, 27, 45 and 63 from the column's x, so
            // the last ends at 76 of the 84 pixel column.
            const int x = RemCountColumnX(i) + 9 + 18 * k;
            const int count = e.Counts[std::size_t(k)][std::size_t(i)];
            c.Brush = {RemGradeColors[std::size_t(k)], bsSolid};
            // The scale ends at 8, so 9 is the first count drawn with a cut. Unlike in the work
            // chart, zeros are labelled.
            PaintChartBar(c, x, x + 13, top + 88, RemCountBarHeight(count), count > 8,
                          QString::number(count));
        }
    }
    if (!FRows.ShowLegend())
        return;
    // The order must match RemGradeColors and the first index of Counts, or the legend names the
    // wrong bars.
    const int texts[] = {3342, 3344, 3346, 3449};
    for (int k = 0; k < 4; ++k)
        PaintLegend(c, top, 108 + 12 * k, RemGradeColors[std::size_t(k)], Text(texts[k]));
}

void TDrvRemTimesList::mouseMoveEvent(QMouseEvent* event) {
    FHoveredInfringement = nullptr;
    // A disabled list gets an empty hint, which clears the hand cursor and hides a hint still
    // showing.
    const TRemHint hint = isEnabled()
                              ? FRows.HintAt(event->position().toPoint().x(), event->position().toPoint().y())
                              : TRemHint{};
    FHoveredInfringement = hint.Event;
    setCursor(FHoveredInfringement ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (hint.Text.empty()) {
        HideHint();
        return;
    }
    // Moving on within the same hint does not raise it again.
    if (hint.Text == FLastHint)
        return;
    FLastHint = hint.Text;
    if (!OnShowHint)
        return;
    const int y = event->position().toPoint().y();
    const int row = FRows.RowAt(y);
    // Converts the list's origin to viewport coordinates, so the hint position follows the
    // scrolling. Qt requires the viewport to be an ancestor of this widget for mapTo.
    const QPoint inBox = ParentScrollBox ? mapTo(ParentScrollBox->viewport(), QPoint(0, 0)) : QPoint();
    OnShowHint(ParentScrollBox, hint.X, FRows.RowTop(row) + 98 + inBox.y(), y + inBox.y(), FLastHint);
}

void TDrvRemTimesList::HideHint() {
    // An empty FLastHint means no hint is up, so OnHideHint is not called twice. Clearing it also
    // lets the same text be shown again later.
    if (FLastHint.empty())
        return;
    FLastHint.clear();
    if (OnHideHint)
        OnHideHint(this);
}

void TDrvRemTimesList::leaveEvent(QEvent*) {
    FHoveredInfringement = nullptr;
    HideHint();
}

void TDrvRemTimesList::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // Relies on the last mouse move for the infringement under the pointer. Flooring its start
    // drops the time of day: 45000.75 reports day 45000.
    if (FHoveredInfringement && OnDayClick)
        OnDayClick(int(std::floor(FHoveredInfringement->InfringementStart)));
}

void TDrvRemTimesList::wheelEvent(QWheelEvent* event) {
    // Accepting keeps Qt from passing the event on to the parent, which could scroll as well.
    event->accept();
    if (!ParentScrollBox)
        return;
    TScrollBoxBar& bar = ParentScrollBox->VertScrollBar;
    // The sign alone counts, so one event moves one Increment however large the delta. At position
    // 190 with an increment of 20 and a range of 200, scrolling down stops at 200.
    const int delta = event->angleDelta().y();
    if (delta < 0)
        bar.SetPosition(std::min(bar.Position() + bar.Increment, bar.Range()));
    else if (delta > 0)
        bar.SetPosition(std::max(bar.Position() - bar.Increment, 0));
}

} // namespace qelm
