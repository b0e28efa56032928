#pragma once
// Scrolls a label's caption across it: every 100 ms the caption becomes the
// saved text behind a tab tag at the next position. Runs on the main thread.
#include "platform/ui/timer.h"
#include <functional>
#include <string>

namespace qelm {

class TFovuLabelBase;

class TFovuLabelThread {
public:
    // Saves the label's caption, measures it and empties the caption; Start runs the first step.
    TFovuLabelThread(TFovuLabelBase& label, std::function<void()> onEnded);
    void Start();
    // Stops the scrolling at the next step, leaving the last caption.
    void Terminate() { FTerminated = true; }
    // One turn of the loop; false once the scrolling has ended.
    bool Step();
    bool Running() const { return FRunning; }

private:
    void Finish();
    int Extent() const;

    TFovuLabelBase& FLabel;
    std::function<void()> FOnEnded;
    std::string FSavedCaption;
    int FPassesLeft;
    int FTextWidth;
    int FPosition;
    bool FTerminated = false;
    bool FRunning = false;
    TTimer FTimer;
};

} // namespace qelm
