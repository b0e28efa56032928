/*
 * Extends the base label with text drawn upwards from the bottom edge and with a scrolling run.
 * SetScrollText creates a TFovuLabelThread, which keeps changing the caption and reports its end
 * through ThreadEnded. Unrotated painting and measuring stay with the base class.
 */
#include "controls/fovu_label.h"
#include "controls/fovu_label_thread.h"
#include "controls/label_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QPainter>
#include <cmath>

namespace qelm {

TFovuLabelBase::TFovuLabelBase(QWidget* owner) : TZeqLabelBase(owner) {}

TFovuLabelBase::~TFovuLabelBase() = default;

void TFovuLabelBase::SetRotated(bool value) {
    if (value != FRotated) {
        FRotated = value;
        update();
    }
}

void TFovuLabelBase::SetLinkStyle(TFontStyles value) {
    if (value != FLinkStyle) {
        FLinkStyle = value;
        update();
    }
}

void TFovuLabelBase::SetScrollText(bool value) {
    if (value == FScrollText)
        return;
    FScrollText = value;
    // Switching off merely asks the run to stop; it ends at its next step, and OnScrollEnd comes
    // then.
    if (!value) {
        if (FThread)
            FThread->Terminate();
        return;
    }
    // Called before the thread is built, so a caption or scroll count set by the handler still
    // counts for this run.
    if (OnScrollStart)
        OnScrollStart();
    FEndedThread.reset();
    // FThread has to be set before Start, which runs the first step at once: with a ScrollCount of
    // 0 that step already ends the run and calls ThreadEnded.
    FThread = std::make_unique<TFovuLabelThread>(*this, [this] { ThreadEnded(); });
    FThread->Start();
}

void TFovuLabelBase::ThreadEnded() {
    // FThread is empty before OnScrollEnd runs, so the handler gets nullptr from ScrollThread.
    FEndedThread = std::move(FThread);
    if (OnScrollEnd)
        OnScrollEnd();
}

int TFovuLabelBase::ScrollStep() const {
    return int(std::nearbyint(FScrollSpeed * FScrollSpeedFaktor));
}

int TFovuLabelBase::ScrollTextWidth() {
    TRect r{0, 0, width(), height()};
    int descent = 0;
    // DT_CALCRECT also keeps DrawParts away from DrawRotated, so a turned label is measured as
    // horizontal text.
    DrawParts(MeasuringCanvas(), r, DT_EXPANDTABS | DT_CALCRECT | (WordWrap() ? unsigned(DT_WORDBREAK) : 0u),
              descent);
    return r.Right;
}

void TFovuLabelBase::LinkClicked() {
    if (LinkCallBack)
        LinkCallBack(this);
}

void TFovuLabelBase::AdjustBounds() {
    // A turned label keeps its size, as the base class would fit it to horizontal text.
    if (!FRotated)
        TZeqLabelBase::AdjustBounds();
}

void TFovuLabelBase::DrawParts(TCanvas& canvas, TRect& rect, unsigned flags, int& descent) {
    if (FRotated && !(flags & (DT_CALCRECT | DT_WORDBREAK)))
        DrawRotated(canvas, rect);
    else
        TZeqLabelBase::DrawParts(canvas, rect, flags, descent);
}

// Walks through the caption part by part, moving y up by the width of each: in a height of 100, a
// part 30 wide starts at y = 100 and the next at 70. The loop ends when NextLabelPart has used up
// rest.
void TFovuLabelBase::DrawRotated(TCanvas& canvas, const TRect& rect) {
    TFont running = Font();
    auto turn = [&] {
        canvas.Font = running;
        // Escapement counts tenths of a degree, so 900 is a quarter turn.
        canvas.Font.Escapement = 900;
    };
    turn();
    int y = rect.Bottom;
    std::string part, rest = GetLabelText();
    TLabelPartInfo info;
    while (!rest.empty()) {
        NextLabelPart(part, rest, running, info);
        int partWidth = 0;
        if (!part.empty()) {
            TRect r{rect.Left, rect.Top, rect.Left, rect.Top};
            canvas.DrawText(ToQString(part), r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            partWidth = r.Width();
            canvas.TextOut(rect.Left, y, ToQString(part));
        }
        y -= info.IsTab ? info.TabPos : partWidth;
        // Only now does the canvas take over running, so a font change made by NextLabelPart
        // applies from the following part on.
        turn();
    }
}

void TFovuLabelBase::paintEvent(QPaintEvent* event) {
    if (!FRotated) {
        TZeqLabelBase::paintEvent(event);
        return;
    }
    QPainter painter(this);
    TCanvas canvas(painter);
    if (!Transparent()) {
        canvas.Brush.Color = Color();
        canvas.FillRect({0, 0, width(), height()});
    }
    canvas.Brush.Style = bsClear;
    TRect r{0, 0, width(), height()};
    int descent = 0;
    DrawParts(canvas, r, DT_EXPANDTABS | DT_LEFT, descent);
}

} // namespace qelm
