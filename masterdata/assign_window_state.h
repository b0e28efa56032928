#pragma once

// What the branch assignment windows share of their frame: the maximised state that a double
// click on the title bar switches, and the wheel that scrolls the list while the mouse is over it.

#include <QRect>

class QWheelEvent;
class QWidget;

namespace qelm {

class TKuvoListView;
class TXeltSizeGrip;
class TZeqSimpleTitlePanel;

class TAssignWindowState {
public:
    TAssignWindowState(QWidget& window, TZeqSimpleTitlePanel& titlePanel, TXeltSizeGrip& sizeGrip);

    bool Maximized() const { return FMaximized; }
    // Maximised, the window fills the work area and shows no size grip, and the title bar shows
    // the state; restored, it takes back the bounds it had.
    void SetMaximized(bool maximized);
    void Toggle() { SetMaximized(!FMaximized); }

private:
    QWidget& FWindow;
    TZeqSimpleTitlePanel& FTitlePanel;
    TXeltSizeGrip& FSizeGrip;
    bool FMaximized = false;
    QRect FRestoreBounds;
};

// Scrolls the list when the wheel turns over its screen rectangle; true then.
bool AssignListWheel(QWheelEvent& event, TKuvoListView& list);

} // namespace qelm
