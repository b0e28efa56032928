#pragma once
// Where the borderless main window stands: restored from and saved to the settings store, and
// maximized by itself over the work area of its screen, since no window manager does it.
#include <QRect>
#include <functional>

class QWidget;

namespace qelm {

class TFormPlacement {
public:
    // laidOut runs after each maximize or restore, so the window lays its chrome out again.
    TFormPlacement(QWidget& window, std::function<void()> laidOut);

    // Places and shows the window as the store holds it, maximized when nothing is stored.
    void Restore();
    void Save() const;
    void Maximize();
    void RestoreNormal();
    // A double click on the title bar; nothing while minimized.
    void ToggleMaximized();
    // Maximized and not minimized: what the title bar and the size grip show.
    bool ShownMaximized() const;
    // The work area of the screen that holds the window's centre.
    QRect MaximizedBounds() const;
    // A maximized window is moved onto its bounds; placing it must not drop the maximized state.
    void KeepMaximizedBounds();

private:
    QWidget& FWindow;
    std::function<void()> FLaidOut;
};

} // namespace qelm
