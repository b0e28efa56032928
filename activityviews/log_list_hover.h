#pragma once

// The hover state of a log list: the row under the mouse and the rectangle lit around it, the
// comment buttons it lights, and the hints last sent so that the same hint is not sent again.

#include "platform/ui/geometry.h"

#include <functional>
#include <string>

class QWidget;

namespace qelm {

struct TLogListHover {
    int Row = -1;
    TRect Rect;
    int EditRow = -1;
    int DeleteRow = -1;
    std::string LastHint;
    int IconHintRow = -1;
    int IconHintSlot = -1;

    void ForgetHints();
    // Hints and buttons forgotten; the lit row goes dark while the view is enabled.
    void Clear(QWidget& view);
    // The arrow cursor back and the lit row dark.
    void Reset(QWidget& view);
    // False when text is the hint last sent; else it becomes that hint.
    bool TakeHint(const std::string& text);
    // Sends text to onShow unless it is the hint last sent.
    void SendHint(const std::function<void(QWidget*, int, int, const std::string&)>& onShow, QWidget* box,
                  int x, int y, const std::string& text);
    // The same for the hint of a day's icon slot.
    bool TakeIconHint(int slot, int row);
};

} // namespace qelm
