#pragma once
// The speed tab of the vehicle page: one row per day of second-by-second speeds against a km/h
// axis, with the overspeed threshold in red and six statistics of the part of the day on screen.
// The time axis zooms by clicks and scrolls with a scroll bar the main window hands in; the speed
// axis zooms in nine steps. The rows print on landscape pages through the print preview.
#include "activityviews/activity_view.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "vehicleviews/speed_statistics.h"
#include "vehicleviews/xelt_speed_lineal.h"
#include <QImage>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QLabel;
class QScrollArea;
class QScrollBar;

namespace qelm {

class TCanvas;
class TPrintPreview;
class TSpeedDay;
struct TSpeedMarks;

// Where a row's speed marks go: the row's top and bottom, the labels' right edge, the grid's ends.
struct TSpeedMarkPlaces {
    int Top, Bottom, LabelRight, GridLeft, GridRight;
};

inline constexpr int MinSpeedDayWidth = 108;
inline constexpr int MaxSpeedDayWidth = 8640000; // 100 px a second

class TXeltSpeedList : public TActivityView {
    Q_OBJECT
public:
    explicit TXeltSpeedList(QWidget* owner);

    // The first graph column; the day label and the speed axis stand left of it.
    static constexpr int GraphLeft = 130;

    // The controls around the view, owned by the main window.
    void SetParentScrollBox(QScrollArea* box);
    void SetRuler(TXeltSpeedLineal* ruler) { FRuler = ruler; }
    // Its value is the offset of the graph's left edge from 00:00 in pixels.
    void SetScrollBar(QScrollBar* bar);
    void SetScrollPanel(QWidget* panel) { FScrollPanel = panel; }
    void SetReadoutLabel(QLabel* label) { FReadoutLabel = label; }

    // The view reads the day and never owns it.
    int AddDay(const TSpeedDay& day);
    void Clear();
    const std::vector<const TSpeedDay*>& Items() const { return FItems; }

    void SetVehicleSpeedLimit(int kmh);
    // -1 takes the vehicle's limit.
    void SetOverspeedLimit(int kmh);
    void SetVertZoom(int step);
    void VertZoomIn();
    void VertZoomOut();

    // x in view coordinates; -1 zooms about the graph's centre.
    void ZoomInAt(int x);
    void ZoomOutAt(int x);
    void ResetZoom();
    // Keeps the left edge's fraction of the day.
    void SetDayWidth(int width);
    void Redraw() { update(); }

    // The page-building callback of the print form.
    void PrintPages(TPrintPreview& preview);

    int GraphWidth() const { return width() - 136; }
    int DayWidth() const { return FDayWidth; }
    int AxisTop() const { return FAxisTop; }
    int RowHeight() const { return FRowHeight; }
    int RowHeight(int) const override { return FRowHeight; }
    int VertZoom() const { return FVertZoom; }
    int OverspeedLimit() const { return FOverspeedLimit; }
    int ScrollOffset() const;
    // Statistics of the seconds shown, for one row.
    TSpeedStatistics IntervalStatistics(int row) const;

    std::function<void(const std::string& text, int x, int y)> OnShowHint;
    std::function<void()> OnHideHint;
    std::function<void(int step)> OnZoomChanged;

    TFont Font;

protected:
    int RowCount() const override { return int(FItems.size()); }
    bool BeginPaint(TCanvas& canvas, const QRect& band) override;
    int PaintRow(TCanvas& canvas, int row, const TRect& rect) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool isDouble, int x,
                   int y) override;
    void MouseMove(int x, int y) override;
    void MouseLeave() override;
    void MouseWheel(int delta) override;

private:
    double SecondsPerPixel() const { return 86400.0 / FDayWidth; }
    bool InGraph(int x) const { return GraphWidth() >= 1 && x >= GraphLeft && x <= width() - 6; }
    void SetDayWidthAt(int width, int anchor, bool keepAnchor);
    int ZoomAnchor(int x) const;
    // The row under y and its distance d from the row's bottom; false outside the rows.
    bool DayAt(int y, int& row, int& d) const;
    void PaintDay(TCanvas& canvas, const TSpeedDay& day, int y0) const;
    void PaintCurve(TCanvas& canvas, const TSpeedDay& day, int y1) const;
    QImage CurveImage(const TSpeedDay& day) const;
    TSpeedStatistics DisplayedStatistics(const TSpeedDay& day) const;
    // Shared by the screen and the page: a column drawn up from bottom, the speed labels and grid of
    // a row, the statistics block.
    static void DrawSpeedColumn(TCanvas& canvas, int x, int bottom, int hAvg, int hMax, int hT);
    void DrawSpeedMarks(TCanvas& canvas, const TSpeedMarks& marks, const TSpeedMarkPlaces& at) const;
    static void DrawStatistics(TCanvas& canvas, const TSpeedStatistics& statistics, int labelX,
                               int valueRight, double firstY, double pitch);
    void ClearReadout();
    void HideHint();
    void ShowReadout(int x, int d);
    void ShowStatisticsHint(int x, int row, int d);
    void SetPrintFont(TCanvas& canvas, int size, TFontStyles style) const;
    void PrintHeader(TCanvas& canvas, TRect& rect) const;
    void PrintRuler(TCanvas& canvas, TRect& rect, int s0, int s1, std::vector<int>& tickXs) const;
    void PrintDayRow(TCanvas& canvas, const TSpeedDay& day, const TRect& row, int s0, int s1) const;

    std::vector<const TSpeedDay*> FItems;
    QPointer<QScrollArea> FParentScrollBox;
    QPointer<TXeltSpeedLineal> FRuler;
    QPointer<QScrollBar> FScrollBar;
    QPointer<QWidget> FScrollPanel;
    QPointer<QLabel> FReadoutLabel;
    int FDayWidth = 1;
    int FAxisTop = 110;
    int FRowHeight = 110;
    int FVertZoom = 0;
    int FOverspeedLimit = 0;
    int FVehicleSpeedLimit = 0;
    bool FInGraph = false;
    bool FHintShown = false;
    bool FSettingWidth = false;
    // What a day's row showed when last painted, while the scroll position, zoom and limit stay:
    // its statistics and its curve each read all the seconds on screen. At most a few screens full.
    struct TShownDay {
        std::array<int, 6> Key{};
        std::optional<TSpeedStatistics> Statistics;
        QImage Curve;
    };
    TShownDay& Shown(const TSpeedDay& day) const;
    mutable std::unordered_map<const TSpeedDay*, TShownDay> FShown;
};

} // namespace qelm
