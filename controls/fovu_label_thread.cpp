/*
 * Moves the caption by rewriting it with a growing or shrinking tab position, one step per timer
 * tick. Start makes the first step directly and enables the timer if the run goes on; Finish stops
 * it and tells the owner.
 */
#include "controls/fovu_label_thread.h"
#include "controls/fovu_label.h"

namespace qelm {

// The caption is saved and measured before the body empties it; FPosition needs FTextWidth, so the
// order of the fields matters.
TFovuLabelThread::TFovuLabelThread(TFovuLabelBase& label, std::function<void()> onEnded)
    : FLabel(label), FOnEnded(std::move(onEnded)), FSavedCaption(label.Caption()),
      FPassesLeft(label.ScrollCount()), FTextWidth(label.ScrollTextWidth()),
      FPosition(label.ScrollLeftToRight() ? -FTextWidth : Extent()) {
    FLabel.SetCaption("");
    FTimer.SetEnabled(false);
    FTimer.SetInterval(100);
    FTimer.OnTimer = [this] { Step(); };
}

int TFovuLabelThread::Extent() const {
    return FLabel.Rotated() ? FLabel.height() : FLabel.width();
}

void TFovuLabelThread::Start() {
    FRunning = true;
    if (Step())
        FTimer.SetEnabled(true);
}

bool TFovuLabelThread::Step() {
    if (!FRunning)
        return false;
    if (FTerminated || FPassesLeft <= 0) {
        Finish();
        return false;
    }
    FLabel.SetCaption("<t" + std::to_string(FPosition) + ">" + FSavedCaption);
    const int step = FLabel.ScrollStep();
    if (FLabel.ScrollLeftToRight()) {
        FPosition += step;
        if (FPosition > Extent() + step) {
            --FPassesLeft;
            FPosition = -FTextWidth;
        }
    } else {
        FPosition -= step;
        // With extent 200, text width 50 and step 10, positions run from 200 to -60; reaching -70
        // ends the pass and goes back to 200.
        if (FPosition < -(FTextWidth + step)) {
            --FPassesLeft;
            FPosition = Extent();
        }
    }
    return true;
}

void TFovuLabelThread::Finish() {
    FRunning = false;
    FTimer.SetEnabled(false);
    // A run terminated with passes left skips this, so its label stays visible.
    if (FPassesLeft == 0) {
        FLabel.ScrollingFinished();
        FLabel.SetCaption(FSavedCaption);
        FLabel.hide();
    }
    if (FOnEnded)
        FOnEnded();
}

} // namespace qelm
