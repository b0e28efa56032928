#pragma once

// What every activity view shares: the scroll box it stands in, the update bracket that lays the
// rows out once when the outermost bracket closes, the row layout, the wheel, a paint that draws
// only the rows inside the exposed band, and the mouse events turned into plain coordinates. A
// view adds its rows, their heights, the drawing of one row and what a click inside a row does.

#include "activityviews/act_row_layout.h"
#include "activityviews/selection_sums.h"
#include "activityviews/update_count.h"
#include "platform/ui/geometry.h"
#include "platform/ui/wheel_steps.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TCanvas;
class TScrollBox;

// What a view's printout heads its pages with: the period, whose data it is (a driver's first names
// and surname, or a vehicle's name) and the company.
struct TViewPrintInfo {
    double From = 0;
    double To = 0;
    std::string FirstNames;
    std::string Name;
    std::string Company;
};

class TActivityView : public QWidget {
public:
    // The owner is the scroll box that holds the view; without one the view stands alone.
    explicit TActivityView(QWidget* owner);

    void BeginUpdate();
    void EndUpdate();
    // The strip below the view with the sums of the selected activities; follows every paint.
    virtual void UpdateSelectionSummary() {}
    // A bracket that closes when it goes, whichever way the function that opened it leaves.
    class TUpdateScope {
    public:
        explicit TUpdateScope(TActivityView& view) : FView(view) { FView.BeginUpdate(); }
        ~TUpdateScope() { FView.EndUpdate(); }
        TUpdateScope(const TUpdateScope&) = delete;
        TUpdateScope& operator=(const TUpdateScope&) = delete;

    private:
        TActivityView& FView;
    };
    int UpdateCount() const { return FUpdateCount.Count(); }

    virtual int RowHeight(int row) const = 0;
    // Lays every row out again and makes the view as tall as its rows.
    int ContentHeight();
    int RowTop(int row) const { return FLayout.RowTop(row); }
    // The first shown row whose bottom is at y or below it, -1 past the last row.
    int RowAt(int y) const;
    // The same row and the distance from y to its bottom.
    int RowAtWithOffset(int y, int& offset) const;
    const TActRowLayout& Layout() const { return FLayout; }

    void SetPrintInfo(double from, double to, const std::string& firstNames, const std::string& surname,
                      const std::string& company) {
        FPrint = {from, to, firstNames, surname, company};
    }
    void SetPrintInfo(double from, double to, const std::string& vehicleName, const std::string& company) {
        FPrint = {from, to, {}, vehicleName, company};
    }

    TScrollBox* ScrollBox = nullptr;
    // Whenever the selection changes, with what it sums up.
    std::function<void(const TSelectionSums&)> OnSelectionSums;

    // The rows the view holds now; none for a period without data.
    virtual int RowCount() const = 0;

protected:
    // Paints one row into rect and returns the width the row needs.
    virtual int PaintRow(TCanvas& c, int row, const TRect& rect) = 0;
    // Before the rows of a paint: the canvas' state; false paints nothing.
    virtual bool BeginPaint(TCanvas&, const QRect& /*band*/) { return true; }
    // After them, with the width the widest row the box shows needs and whether any row was painted.
    virtual void EndPaint(int /*neededWidth*/, bool /*anyRow*/) {}

    virtual void MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, bool /*isDouble*/, int /*x*/, int /*y*/) {}
    virtual void MouseUp(int /*x*/, int /*y*/) {}
    virtual void MouseMove(int /*x*/, int /*y*/) {}
    virtual void MouseLeave() {}
    // One wheel step scrolls the box by its increment; positive deltas scroll up.
    virtual void MouseWheel(int delta);

    // A bracket whose change leaves the rows above fromRow as they are.
    void BeginUpdateFrom(int fromRow);
    // Heights changed outside a bracket (column widths, wrapping): the layout follows at once.
    void Relayout() {
        FLayout.Invalidate(0, RowCount());
        FRowNeeds.clear();
    }
    // When the outermost bracket closes: layout, height, scroll range and a repaint; without rows
    // nothing is painted, so the selection strip is brought up to date here.
    virtual void UpdateLayout();
    // After a view emptied its rows: laid out at once outside a bracket; open brackets are given up.
    void AfterRowsCleared() {
        if (FUpdateCount.Idle())
            UpdateLayout();
        FUpdateCount.Reset();
    }
    int ScrollPosition() const;
    // The horizontal scroll position and the width the box shows; the view's own without a box.
    int ScrollX() const;
    int ScrollWidth() const;
    // The band painted white, as the rows expect it.
    static void FillBand(TCanvas& c, const QRect& band);
    // Makes the view as wide as its rows need, at least as wide as the box less its scroll bar.
    void FitWidthTo(int rowWidth);

    void SignalSelectionSums(const TSelectionSums& sums) const {
        if (OnSelectionSums)
            OnSelectionSums(sums);
    }

    // Sets a flag inside a bracket; change follows the new value before the bracket closes.
    template <class TChange> void SetFlag(bool& flag, bool value, TChange change) {
        if (flag == value)
            return;
        BeginUpdate();
        flag = value;
        change();
        EndUpdate();
    }
    template <class TSections, class TChange>
    void SetSection(TSections& sections, bool TSections::*flag, bool value, TChange change) {
        SetFlag(sections.*flag, value, change);
    }
    template <class TSections> void SetSection(TSections& sections, bool TSections::*flag, bool value) {
        SetSection(sections, flag, value, [] {});
    }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

    TUpdateCount FUpdateCount;
    TViewPrintInfo FPrint;
    // Empty space below the last row, part of the view's height.
    int BottomMargin = 0;
    // The part of the paint's band that the scroll box shows, horizontally.
    int FClipLeft = 0;
    int FClipRight = 0;
    // The paint's band, horizontally: nothing outside it shows, so a row may leave it out.
    int FBandLeft = 0;
    int FBandRight = 0;

private:
    // The width the shown rows need: a paint of a few rows (a hover) must not narrow the view
    // under the rows it left alone.
    int ShownRowsNeed(const QRect& band) const;

    TActRowLayout FLayout;
    // What each row needed when it was painted last; empty once the rows change.
    std::vector<int> FRowNeeds;
    TWheelSteps FWheel;
    // The first row the open brackets change.
    int FInvalidFrom;
};

} // namespace qelm
