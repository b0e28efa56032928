#pragma once

// What the driver and the vehicle calendar share: the zoom step with the cell width it gives, zooming
// about the centre, the cell colours and icon offsets taken at each paint, the width of the rows, the
// double-click clock and the labels of the detail strip. A calendar adds its day cells, their marks,
// its hints and what a click on a day selects.

#include "activityviews/act_tree_view.h"
#include "activityviews/view_zoom.h"
#include "driverviews/cal_cells.h"
#include "platform/system/tick_count.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"
#include "startup/look_values.h"

#include <cstdint>
#include <functional>

namespace qelm {

class TZeqLabelBase;

template <class TTree> class TCalListView : public TFittedTreeView<TTree> {
public:
    explicit TCalListView(QWidget* owner)
        : TFittedTreeView<TTree>(owner), Font(UiFontName, 8), TickCount(GetTickCount) {}

    // Steps 1 to 4; the box keeps its centre on a step in or out.
    void SetZoom(int step) {
        if (step == FZoomStep)
            return;
        FZoomStep = step;
        this->FitWidth();
        this->repaint();
    }
    int ZoomStep() const { return FZoomStep; }
    void ZoomIn() {
        if (FZoomStep < 4)
            ZoomAboutCentre(this->ScrollBox, [this] { SetZoom(FZoomStep + 1); });
    }
    void ZoomOut() {
        if (FZoomStep > 1)
            ZoomAboutCentre(this->ScrollBox, [this] { SetZoom(FZoomStep - 1); });
    }
    int CellWidth() const { return CalCellWidth(FZoomStep); }

    // The calendars' own marks; each calendar adds those only it shows.
    void SetShowFaults(bool value) { SetSection(&TUseListSections::ShowFaults, value); }
    void SetShowEvents(bool value) { SetSection(&TUseListSections::ShowEvents, value); }
    void SetShowFerryTrain(bool value) { SetSection(&TUseListSections::ShowFerryTrain, value); }
    void SetShowControls(bool value) { SetSection(&TUseListSections::ShowControls, value); }
    const TUseListSections& Sections() const { return FSections; }

    TFont Font;
    TCalIconOffsets IconOffsets{};
    TCalIconOffsets PrintIconOffsets{};
    bool SelectionTipPending = true;
    int LastHintDay = -1;
    std::uint32_t LastClickTime = 0;
    int LastClickX = 0;
    int LastClickY = 0;
    // The clock of the double-click rule; tests set their own.
    std::function<std::uint32_t()> TickCount;

    // The main window's detail strip; each part works only when all its controls are there.
    TZeqLabelBase* DateLabel = nullptr;
    TZeqLabelBase* DriveLabel = nullptr;
    TZeqLabelBase* WorkLabel = nullptr;
    TZeqLabelBase* AvailLabel = nullptr;
    TZeqLabelBase* BreakLabel = nullptr;

    std::function<void(QObject* sender)> OnSelectionTip;

protected:
    bool BeginPaint(TCanvas& c, const QRect& band) override {
        FColors = CalCellColors();
        IconOffsets = ComputeIconOffsets(CellWidth());
        this->FillBand(c, band);
        return true;
    }
    int FittedRowWidth() const override { return CalRowWidth(CellWidth()); }

    // A mark flag only repaints: the day cells read it as they are drawn.
    void SetSection(bool TUseListSections::*flag, bool value) {
        if (FSections.*flag == value)
            return;
        FSections.*flag = value;
        this->repaint();
    }

    TUseListSections FSections;
    TCalColors FColors{};
    int FZoomStep = 1;
};

} // namespace qelm
