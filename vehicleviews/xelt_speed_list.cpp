/*
 * Draws days as rows on a shared time axis, on which FDayWidth pixels hold 86400 seconds and the
 * scroll bar's value is the first pixel shown. Time zoom runs through SetDayWidthAt, which brings
 * scroll bar, panel and ruler into line; speed zoom runs through SetVertZoom, which sets the row
 * height. Painting goes from BeginPaint and PaintRow to PaintDay, which takes curve and statistics
 * from the cache FShown and has them computed only when scroll, zoom, size or limit has changed.
 * The mouse methods turn positions back into seconds and km/h with the same scales the drawing
 * uses.
 */
#include "vehicleviews/xelt_speed_list.h"
#include "evaluation/speed_days.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/text_tools.h"
#include "vehicleviews/speed_scale.h"
#include "vehicleviews/xelt_speed_lineal.h"
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr TColor RowBackground = 0xF7ECE9; // (233, 236, 247)
constexpr TColor GridColor = 0xC0C0C0;
constexpr TColor FineGridColor = 0xE0E0E0;

} // namespace

TXeltSpeedList::TXeltSpeedList(QWidget* owner) : TActivityView(owner), Font(UiFontName, 8) {
    BottomMargin = 4;
    // The whole day fits the graph at first; the minimum of 1 keeps SecondsPerPixel from dividing
    // by zero.
    FDayWidth = std::max(GraphWidth(), 1);
}

void TXeltSpeedList::SetParentScrollBox(QScrollArea* box) {
    FParentScrollBox = box;
}

void TXeltSpeedList::SetScrollBar(QScrollBar* bar) {
    FScrollBar = bar;
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
        // SetDayWidthAt changes range and value in steps, each of which may signal here. These are
        // ignored because it passes the final width and position to the ruler itself.
        if (FSettingWidth)
            return;
        if (FRuler)
            FRuler->SetPosition(value);
        update();
    });
}

int TXeltSpeedList::AddDay(const TSpeedDay& day) {
    // Only the address is kept, and it is also the key into FShown, so the day must live until
    // Clear has run.
    FItems.push_back(&day);
    return int(FItems.size()) - 1;
}

void TXeltSpeedList::Clear() {
    BeginUpdate();
    FItems.clear();
    // The cache has to go with the items: a later day could be allocated at the same address and,
    // with the same key, would show the old day's curve.
    FShown.clear();
    SetPrintInfo(0, 0, {}, {});
    EndUpdate();
}

void TXeltSpeedList::SetVehicleSpeedLimit(int kmh) {
    if (kmh == FVehicleSpeedLimit)
        return;
    FVehicleSpeedLimit = kmh;
    if (FOverspeedLimit < 0)
        FOverspeedLimit = kmh;
    update();
}

void TXeltSpeedList::SetOverspeedLimit(int kmh) {
    if (kmh == FOverspeedLimit)
        return;
    // A negative value is replaced by the vehicle's limit at once, so a later change of that limit
    // does not alter a limit already taken over.
    FOverspeedLimit = kmh < 0 ? FVehicleSpeedLimit : kmh;
    FAxisTop = SpeedAxisTop(FOverspeedLimit);
    FRowHeight = FAxisTop;
    // The axis top depends on the limit, so the row height is worked out again for the unchanged
    // zoom step; OnZoomChanged fires here too.
    SetVertZoom(FVertZoom);
}

void TXeltSpeedList::SetVertZoom(int step) {
    if (step < 0 || step > MaxVertZoom)
        return;
    FRowHeight = SpeedRowHeight(FAxisTop, step);
    FVertZoom = step;
    BeginUpdate();
    EndUpdate();
    if (OnZoomChanged)
        OnZoomChanged(step);
    update();
}

void TXeltSpeedList::VertZoomIn() {
    if (FVertZoom < MaxVertZoom)
        SetVertZoom(FVertZoom + 1);
}

void TXeltSpeedList::VertZoomOut() {
    if (FVertZoom > 0)
        SetVertZoom(FVertZoom - 1);
}

// Turns a view coordinate into a graph column to zoom about. With a graph 1000 wide, x = 430 gives
// 300, x = 1135 is held at 1000, and anything left of the graph, -1 included, gives the centre,
// 500.
int TXeltSpeedList::ZoomAnchor(int x) const {
    const int b = x - GraphLeft;
    return b > GraphWidth() ? GraphWidth() : b < 0 ? GraphWidth() / 2 : b;
}

void TXeltSpeedList::ZoomInAt(int x) {
    if (GraphWidth() >= 1)
        SetDayWidthAt(std::min(2 * FDayWidth, MaxSpeedDayWidth), ZoomAnchor(x), true);
}

void TXeltSpeedList::ZoomOutAt(int x) {
    if (GraphWidth() >= 1)
        SetDayWidthAt(std::max(FDayWidth / 2, MinSpeedDayWidth), ZoomAnchor(x), true);
}

void TXeltSpeedList::ResetZoom() {
    SetDayWidth(GraphWidth());
}

void TXeltSpeedList::SetDayWidth(int width) {
    SetDayWidthAt(width, 0, false);
}

// A graph narrower than a column keeps a day of at least one pixel and shows no scroll bar.
void TXeltSpeedList::SetDayWidthAt(int width, int anchor, bool keepAnchor) {
    width = std::max(width, 1);
    const int oldWidth = FDayWidth;
    FDayWidth = width;
    if (!FScrollBar) {
        update();
        return;
    }
    const int g = GraphWidth();
    // The old position must be read before the range changes, since setRange may clamp it.
    const double p0 = FScrollBar->value();
    FSettingWidth = true;
    if (g >= 1 && width > g) {
        // Keeps the second under the anchor in place. Going from 1000 to 2000 at position 0 with
        // anchor 300 gives 0 + 600 - 300 = 300; column 300 then shows pixel 600 of 2000, the same
        // 0.3 of the day as before. Without an anchor only the left edge's share is kept: 500 of
        // 2000 becomes 250 of 1000.
        const double ratio = double(width) / oldWidth;
        const int position = keepAnchor ? RoundHalfEven(width * (p0 / oldWidth) + anchor * ratio - anchor)
                                        : RoundHalfEven(width * p0 / oldWidth);
        // Qt's range is the class library's maximum less the page size; it clamps the position.
        FScrollBar->setRange(0, width - g);
        FScrollBar->setPageStep(g);
        FScrollBar->setValue(position);
        if (FScrollPanel)
            FScrollPanel->show();
    } else {
        // The day fits, so the empty range also brings the value back to 0 and the graph starts at
        // 00:00.
        FScrollBar->setRange(0, 0);
        FScrollBar->setPageStep(0);
        if (FScrollPanel)
            FScrollPanel->hide();
    }
    FSettingWidth = false;
    // The position is read back from the bar because the bar may have clamped the one computed
    // above.
    if (FRuler) {
        FRuler->SetDayWidth(width);
        FRuler->SetPosition(FScrollBar->value());
    }
    update();
}

int TXeltSpeedList::ScrollOffset() const {
    return FScrollBar ? FScrollBar->value() : 0;
}

// The row is not checked; it must be an index into Items.
TSpeedStatistics TXeltSpeedList::IntervalStatistics(int row) const {
    return DisplayedStatistics(*FItems[std::size_t(row)]);
}

TXeltSpeedList::TShownDay& TXeltSpeedList::Shown(const TSpeedDay& day) const {
    // Everything the cached picture depends on besides the day itself. A changed key drops
    // statistics and curve together, and each is rebuilt when next asked for. The speeds are not
    // part of the key, so they must not change while the day is listed.
    const std::array<int, 6> key{ScrollOffset(), FDayWidth, GraphWidth(),
                                 FRowHeight,     FAxisTop,  FOverspeedLimit};
    TShownDay& shown = FShown[&day];
    if (shown.Key != key)
        shown = {key, {}, {}};
    return shown;
}

TSpeedStatistics TXeltSpeedList::DisplayedStatistics(const TSpeedDay& day) const {
    TShownDay& shown = Shown(day);
    if (!shown.Statistics) {
        // The seconds at the graph's left and right edges: a day 2000 wide, scrolled by 500 in a
        // graph 1000 wide, has 43.2 seconds a pixel and gives 21600 to 64800, that is 06:00 to
        // 18:00.
        const double s = SecondsPerPixel();
        const int o = ScrollOffset();
        shown.Statistics = SpeedRangeStatistics(day.Speeds, RoundHalfEven(s * o),
                                                RoundHalfEven(s * (o + GraphWidth())), FOverspeedLimit);
    }
    return *shown.Statistics;
}

bool TXeltSpeedList::DayAt(int y, int& row, int& d) const {
    if (y < 0 || FRowHeight < 1)
        return false;
    row = RowAtWithOffset(y, d);
    return row >= 0;
}

bool TXeltSpeedList::BeginPaint(TCanvas& canvas, const QRect& band) {
    // During an update the rows may be changing, so the band is only filled and no row is painted.
    if (UpdateCount() > 0) {
        FillBand(canvas, band);
        return false;
    }
    canvas.Font = Font;
    // The band's days are painted again at once; those scrolled away need not stay.
    if (FShown.size() > 32)
        FShown.clear();
    return true;
}

int TXeltSpeedList::PaintRow(TCanvas& canvas, int row, const TRect& rect) {
    PaintDay(canvas, *FItems[std::size_t(row)], rect.Top);
    return 0;
}

// Paints from back to front: margins, frame, date, curve, statistics, then the lines and marks
// that must lie over the curve.
void TXeltSpeedList::PaintDay(TCanvas& canvas, const TSpeedDay& day, int y0) const {
    const int right = width(), y1 = y0 + FRowHeight;
    // The margins around the frame; the frame fills the rest.
    canvas.Brush = {clWhite, bsSolid};
    canvas.FillRect({0, y0, right, y0 + 5});
    canvas.FillRect({0, y0 + 5, 5, y1});
    canvas.FillRect({right - 5, y0 + 5, right, y1});
    canvas.Pen = {clGray, 1, psSolid};
    canvas.Brush = {RowBackground, bsSolid};
    canvas.Rectangle(5, y0 + 5, right - 5, y1);
    for (int x : {100, GraphLeft}) {
        canvas.MoveTo(x, y0 + 5);
        canvas.LineTo(x, y1);
    }
    canvas.Brush.Style = bsClear;
    canvas.Font.Style = fsBold;
    canvas.Font.Color = clBlack;
    const QString date = ToQString(FormatDateTime("dd.mm.yyyy", day.Day));
    canvas.TextOut((100 - canvas.TextWidth(date)) / 2, y0 + 10, date);
    // Without a graph column there is no image to build and no span of seconds to evaluate; frame
    // and date still appear.
    if (GraphWidth() >= 1) {
        PaintCurve(canvas, day, y1);
        DrawStatistics(canvas, DisplayedStatistics(day), 12, 88, y0 + 30, 13);
    }
    // The opaque curve image covers the axis line at GraphLeft and the frame's bottom edge, so
    // both are drawn again. The top edge needs no second line, as the image carries it.
    canvas.Pen = {clGray, 1, psSolid};
    canvas.MoveTo(GraphLeft, y0 + 5);
    canvas.LineTo(GraphLeft, y1 - 1);
    canvas.LineTo(right - 5, y1 - 1);
    DrawSpeedMarks(canvas, ScreenSpeedMarks(FOverspeedLimit, FAxisTop, FVertZoom),
                   {y0, y1, 125, 127, right - 6});
}

// The columns are written into an image of the graph area and drawn at once: filling
// one-pixel-wide lines one by one costs a call per pixel. The image's top row is the frame's
// top edge, which the highest columns reach.
void TXeltSpeedList::PaintCurve(TCanvas& canvas, const TSpeedDay& day, int y1) const {
    TShownDay& shown = Shown(day);
    if (shown.Curve.isNull())
        shown.Curve = CurveImage(day);
    canvas.Painter().drawImage(GraphLeft, y1 - FRowHeight + 5, shown.Curve);
}

// Row coordinates with the bottom at FRowHeight - 5, the image's height.
QImage TXeltSpeedList::CurveImage(const TSpeedDay& day) const {
    // Here s is seconds per column and p is pixels per km/h. A day 1000 wide has s = 86.4, so each
    // column samples 86 seconds; at deep zoom s rounds to 0 and one second is used. An axis of 110
    // on a row 220 high has p = 2, which puts a limit of 90 at height 180.
    const double s = SecondsPerPixel(), p = double(FRowHeight) / FAxisTop;
    const int o = ScrollOffset(), run = std::max(RoundHalfEven(s), 1), cap = FRowHeight - 5;
    const int hT = RoundHalfEven(FOverspeedLimit * p), y1 = FRowHeight - 5, top = 0;
    QImage image(GraphWidth(), y1 - top, QImage::Format_RGB32);
    image.fill(ToQColor(RowBackground));
    QRgb* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::fill_n(pixels, image.width(), ToQColor(clGray).rgb());
    for (int i = 0; i < GraphWidth(); ++i) {
        const TSpeedSample sample = SampleSpeeds(day.Speeds, (long long)std::nearbyint(s * (i + o)), run);
        // Columns without data keep the row background.
        if (sample.Empty)
            continue;
        // Each segment starts where the one before ended. With a row height of 110, y1 is 105 and
        // from is 104; a segment up to 60 has to = 44 and fills rows 45 to 104, 60 pixels, and the
        // next one up to 80 fills rows 25 to 44. A height equal to cap ends at row 0, the image's
        // top row.
        int from = y1 - 1;
        for (const TColumnSegment& segment :
             ColumnSegments(std::min(RoundHalfEven(sample.Average * p), cap),
                            std::min(RoundHalfEven(sample.Maximum * p), cap), hT)) {
            // As a line from `from` to `to` without its end pixel.
            const int to = y1 - segment.To - 1, first = from > to ? to + 1 : from,
                      last = from > to ? from : to - 1;
            const QRgb color = ToQColor(segment.Color).rgb();
            for (int y = first; y <= last; ++y)
                pixels[(y - top) * stride + i] = color;
            from = to;
        }
    }
    return image;
}

// Relies on LineTo leaving the pen at the segment's end, where the next colour goes on. Only the
// pen's colour is set here; its width and the capping of the heights are up to the caller.
void TXeltSpeedList::DrawSpeedColumn(TCanvas& canvas, int x, int bottom, int hAvg, int hMax, int hT) {
    canvas.MoveTo(x, bottom - 1);
    for (const TColumnSegment& segment : ColumnSegments(hAvg, hMax, hT)) {
        canvas.Pen.Color = segment.Color;
        canvas.LineTo(x, bottom - segment.To - 1);
    }
}

void TXeltSpeedList::DrawSpeedMarks(TCanvas& canvas, const TSpeedMarks& marks,
                                    const TSpeedMarkPlaces& at) const {
    // The scale comes from the row's own height, so pixels and page units both work: top 0, bottom
    // 220 and axis 110 put 90 km/h at 220 - 180 = 40.
    const double p = double(at.Bottom - at.Top) / FAxisTop;
    auto y = [&](int v) { return at.Bottom - RoundHalfEven(v * p); };
    const int half = canvas.TextHeight("0") / 2;
    auto label = [&](int v) {
        const QString text = QString::number(v);
        canvas.TextOut(at.LabelRight - canvas.TextWidth(text), y(v) - half, text);
    };
    canvas.Brush.Style = bsClear;
    canvas.Font.Style = 0;
    canvas.Font.Color = clBlack;
    std::for_each(marks.Labels.begin(), marks.Labels.end(), label);
    canvas.Font.Color = clRed;
    if (marks.Threshold)
        label(FOverspeedLimit);
    auto line = [&](TColor color, int v) {
        canvas.Pen = {color, 1, psSolid};
        canvas.MoveTo(at.GridLeft, y(v));
        canvas.LineTo(at.GridRight, y(v));
    };
    for (int v : marks.GridLines)
        line(GridColor, v);
    for (int v : marks.FineLines)
        line(FineGridColor, v);
    // Drawn last so that no grid line covers the threshold.
    if (marks.Threshold)
        line(clRed, FOverspeedLimit);
}

void TXeltSpeedList::DrawStatistics(TCanvas& canvas, const TSpeedStatistics& statistics, int labelX,
                                    int valueRight, double firstY, double pitch) {
    canvas.Brush.Style = bsClear;
    canvas.Font.Style = 0;
    canvas.Font.Color = clBlack;
    const std::array<std::string, 6> values = SpeedStatisticTexts(statistics);
    for (int i = 0; i < 6; ++i) {
        // Rounding each line from firstY keeps a fractional pitch from adding up its errors.
        const int y = RoundHalfEven(firstY + i * pitch);
        canvas.TextOut(labelX, y, ToQString(LangText(1550 + i) + ":"));
        const QString value = ToQString(values[std::size_t(i)]);
        canvas.TextOut(valueRight - canvas.TextWidth(value), y, value);
    }
}

// A double click zooms twice, as two clicks do.
void TXeltSpeedList::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool, int x, int y) {
    if (!InGraph(x) || y <= 0 || y >= height())
        return;
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (button == Qt::LeftButton)
        ctrl ? VertZoomIn() : ZoomInAt(x);
    else if (button == Qt::RightButton)
        ctrl ? VertZoomOut() : ZoomOutAt(x);
}

void TXeltSpeedList::MouseMove(int x, int y) {
    int row = 0, d = 0;
    if (!DayAt(y, row, d)) {
        // Called whether or not this view has shown a hint, unlike in HideHint.
        if (OnHideHint)
            OnHideHint();
        FHintShown = false;
        ClearReadout();
    } else {
        ShowStatisticsHint(x, row, d);
        if (!InGraph(x))
            ClearReadout();
        else if (isEnabled())
            ShowReadout(x, d);
    }
}

void TXeltSpeedList::ShowStatisticsHint(int x, int row, int d) {
    int line = FRowHeight - d - 31;
    if (line > 0)
        line /= 13;
    if (x < 5 || x > 94 || line < 0 || line > 5) {
        HideHint();
        return;
    }
    // RowTop counts from the top of the view, so the scrolled part is taken off to place the hint
    // within the visible box.
    const int scrolled = FParentScrollBox ? FParentScrollBox->verticalScrollBar()->value() : 0;
    FHintShown = true;
    if (OnShowHint)
        OnShowHint(LangText(1556 + line), 98, RowTop(row) - scrolled + 13 * line + 31);
}

void TXeltSpeedList::HideHint() {
    if (!FHintShown)
        return;
    FHintShown = false;
    if (OnHideHint)
        OnHideHint();
}

void TXeltSpeedList::ClearReadout() {
    if (!isEnabled())
        return;
    // Also lets ShowReadout set the cross cursor again on the next entry.
    FInGraph = false;
    if (FReadoutLabel)
        FReadoutLabel->clear();
    setCursor(Qt::ArrowCursor);
}

// The time under the mouse and the speed at its height, not a recorded value.
void TXeltSpeedList::ShowReadout(int x, int d) {
    if (!FInGraph)
        setCursor(Qt::CrossCursor);
    FInGraph = true;
    if (!FReadoutLabel)
        return;
    // Column and scroll offset together give the pixel of the day: x = 630 scrolled by 500 is
    // pixel 1000, which at 43.2 seconds a pixel is 43200, shown as 12:00:00.
    const int second = RoundHalfEven((x - GraphLeft + ScrollOffset()) * SecondsPerPixel());
    const std::string time = IntToStrPadded(2, '0', second / 3600) + ":" +
                             IntToStrPadded(2, '0', second / 60 % 60) + ":" +
                             IntToStrPadded(2, '0', second % 60);
    // The inverse of the drawing scale: 180 pixels above the bottom of a row 220 high on an axis
    // of 110 is 90 km/h.
    const int speed = RoundHalfEven(double(FAxisTop) * d / FRowHeight);
    FReadoutLabel->setText(ToQString(time + " - " + std::to_string(speed) + " km/h"));
}

// The box the main window hands in need not be one of ours: its own bar steps.
void TXeltSpeedList::MouseWheel(int delta) {
    if (!FParentScrollBox)
        return;
    QScrollBar* bar = FParentScrollBox->verticalScrollBar();
    // Only the sign of delta counts; each call moves one single step.
    bar->setValue(delta < 0 ? std::min(bar->value() + bar->singleStep(), bar->maximum())
                            : std::max(bar->value() - bar->singleStep(), 0));
}

void TXeltSpeedList::MouseLeave() {
    if (isEnabled()) {
        ClearReadout();
        HideHint();
    }
}

} // namespace qelm
