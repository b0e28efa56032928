#pragma once

// What the driver and the vehicle use list share: the zoom step and zooming about the centre, the
// expand boxes of years and months and the double click on them, the press and release on a
// day's bar handed to the view, the hint of the marks under the pointer sent once, and toggling an
// activity on the bar. A view adds what a click on its bar selects, its hints and its detail strip.

#include "activityviews/act_tree_view.h"
#include "activityviews/expander.h"
#include "activityviews/select_between.h"
#include "activityviews/use_detail_strip.h"
#include "activityviews/use_list_borders.h"
#include "activityviews/use_list_sections.h"
#include "activityviews/view_zoom.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"
#include "startup/look_values.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

template <class TTree> class TUseListView : public TFittedTreeView<TTree> {
public:
    using TFittedTreeView<TTree>::TFittedTreeView;
    using TActTreeView<TTree>::Rows;
    using TActTreeView<TTree>::OnShowHint;
    using TActTreeView<TTree>::OnHideHint;

    // Steps 1 to UseListMaxZoom; the box keeps its centre on a step in or out.
    void SetZoom(int step) {
        if (step == FZoomStep)
            return;
        FZoomStep = step;
        ApplyZoom();
        this->FitWidth();
        // Painted once the box has moved to the new centre, not before at the old position too.
        this->update();
    }
    int ZoomStep() const { return FZoomStep; }
    void ZoomIn() {
        if (FZoomStep < UseListMaxZoom)
            ZoomAboutCentre(FZoomStep + 1);
    }
    void ZoomOut() {
        if (FZoomStep > 1)
            ZoomAboutCentre(FZoomStep - 1);
    }
    // The activity flags refresh the segments on the bars; the mark flags only repaint.
    void SetShowDriveTime(bool value) { SetUseSection(&TUseListSections::ShowDriveTime, value, true); }
    void SetShowWorkTime(bool value) { SetUseSection(&TUseListSections::ShowWorkTime, value, true); }
    void SetShowAvailTime(bool value) { SetUseSection(&TUseListSections::ShowAvailTime, value, true); }
    void SetShowBreakTime(bool value) { SetUseSection(&TUseListSections::ShowBreakTime, value, true); }
    void SetShowFaults(bool value) { SetUseSection(&TUseListSections::ShowFaults, value, false); }
    void SetShowEvents(bool value) { SetUseSection(&TUseListSections::ShowEvents, value, false); }
    void SetShowOutOfScope(bool value) { SetUseSection(&TUseListSections::ShowOutOfScope, value, false); }
    void SetShowCardEvents(bool value) { SetUseSection(&TUseListSections::ShowCardEvents, value, false); }
    void SetShowFerryTrain(bool value) { SetUseSection(&TUseListSections::ShowFerryTrain, value, false); }
    void SetShowCountries(bool value) { SetUseSection(&TUseListSections::ShowCountries, value, false); }
    void SetShowControls(bool value) { SetUseSection(&TUseListSections::ShowControls, value, false); }
    const TUseListSections& Sections() const { return FSections; }
    // Which activities are visible and in which colour.
    virtual void RefreshSegments() = 0;
    // The detail strip's invitation in the current language, as the pointer leaving the view shows it.
    void ShowInvitation() { DetailStrip().Clear(!Rows.empty(), AnySelected()); }

    // Pixels from the bar's left edge at the view's own zoom step, and back.
    int MinuteToX(int minute) const { return UseListMinuteToX(FZoomStep, minute); }
    int MinuteAt(int position) const { return UseListMinuteAt(FZoomStep, position); }

    TFont Font{UiFontName, 8};
    bool SelectionTipPending = true;
    std::string LastHint;
    std::function<void(QObject* sender)> OnSelectionTip;

protected:
    // Puts the view's zoom step in force before the bar's columns are read.
    void ApplyZoom() const { UseListBorders.SetZoom(FZoomStep); }
    // The width a row needs at the step in force.
    virtual int RowWidth() const = 0;
    // The selected and out-of-scope shades of the activity colours, taken anew at each paint.
    virtual void UpdateDerivedColors() = 0;
    int FittedRowWidth() const override {
        ApplyZoom();
        return RowWidth();
    }
    bool BeginPaint(TCanvas& c, const QRect& band) override {
        ApplyZoom();
        UpdateDerivedColors();
        c.Font = Font;
        this->FillBand(c, band);
        return true;
    }
    // Half the width the box shows and the part of the view whose share at the centre a zoom keeps.
    virtual int ZoomCentre() const = 0;
    virtual TZoomSpan ZoomSpan() const = 0;
    // A right click: the range anchor goes and, when activities are coloured, the selection.
    virtual void RightClick() = 0;
    virtual void ClickBar(int row, int x, Qt::KeyboardModifiers shift) = 0;
    // A release on a row that is no year or month.
    virtual void BarReleased(int row, int x) = 0;
    // What a press arms besides an expand box is disarmed before every press.
    virtual void ForgetPress() {}
    virtual TUseDetailStrip DetailStrip() const = 0;
    // The pointer at position pixels into a row's bar: its hint, to be shown at x and y, and its details.
    virtual void MoveOnBar(int row, int position, int x, int y) = 0;
    // Whether the selection that the strip's invitation speaks of holds anything.
    virtual bool AnySelected() const = 0;

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool isDouble, int x, int y) override {
        FPressedBoxRow = -1;
        ForgetPress();
        if (button == Qt::RightButton) {
            RightClick();
            return;
        }
        if (button != Qt::LeftButton)
            return;
        ApplyZoom();
        const int row = this->RowAt(y);
        if (row < 0 || Rows[row].Key.empty())
            return;
        const char kind = Rows[row].Key[0];
        if (isDouble) {
            if ((kind == '2' && x > 17) || (kind == '1' && x > 33))
                this->ToggleRow(row);
            return;
        }
        if (InExpandBox(kind, x, y - this->RowTop(row)))
            FPressedBoxRow = row;
        else if (kind == '|')
            ClickBar(row, x, shift);
    }

    void MouseUp(int x, int y) override {
        ApplyZoom();
        const int row = this->RowAt(y);
        if (row < 0 || Rows[row].Key.empty())
            return;
        const char kind = Rows[row].Key[0];
        if (kind != '2' && kind != '1') {
            BarReleased(row, x);
            return;
        }
        if (row == FPressedBoxRow && InExpandBox(kind, x, y - this->RowTop(row))) {
            FPressedBoxRow = -1;
            this->ToggleRow(row);
        }
    }

    void MouseMove(int x, int y) override {
        if (!DetailStrip().Complete())
            return;
        ApplyZoom();
        const TBorders& b = UseListBorders;
        const int p = x - BarRowIndent;
        const int row = this->RowAt(y);
        if (p < b.BarLeft || p > b.BarRight || y < 1 || y >= this->height() || row < 0) {
            MouseLeave();
            return;
        }
        if (this->isEnabled() && Rows[row].Key.starts_with('|'))
            MoveOnBar(row, p - b.BarLeft, p, this->RowTop(row) + this->RowHeight(row) + 1);
    }

    void MouseLeave() override {
        if (!this->isEnabled())
            return;
        HideHint();
        DetailStrip().Clear(!Rows.empty(), AnySelected());
    }

    void HideHint() {
        LastHint.clear();
        if (OnHideHint)
            OnHideHint(this);
    }
    // Shows text unless it is the hint shown last; an empty text hides the hint.
    void SendHint(const std::string& text, int x, int y) {
        if (text.empty()) {
            HideHint();
            return;
        }
        if (text == LastHint)
            return;
        LastHint = text;
        if (OnShowHint)
            OnShowHint(this->ScrollBox, x, y, text);
    }

    void SetUseSection(bool TUseListSections::*flag, bool value, bool refresh) {
        this->SetSection(FSections, flag, value, [&] {
            if (refresh)
                RefreshSegments();
        });
    }

    TUseListSections FSections;
    int FZoomStep = 1;

private:
    void ZoomAboutCentre(int step) {
        qelm::ZoomAboutCentre(this->ScrollBox, ZoomCentre(), [this] { return ZoomSpan(); }, [&] { SetZoom(step); });
    }

    int FPressedBoxRow = -1;
};

} // namespace qelm
