#pragma once
// The corner notice: a borderless, slightly transparent window on top that shows a short
// rich text at the bottom-right of its owner and fades out once the user moves, clicks, types
// or turns to another window.
#include "platform/ui/timer.h"
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

class TJaqoLabel;
class TJaqoPanel;

class TNotifyMessageForm : public QWidget {
public:
    TNotifyMessageForm();

    void ShowNotice(const std::string& text, QWidget* owner);
    // Starts the fade-out unless one runs or the window is hidden.
    void RequestClose();
    void MouseTimerTimer();

    int AlphaBlendValue() const { return FAlpha; }
    bool Closing() const { return FClosing; }

    TJaqoPanel* MainPanel;
    TJaqoLabel* MessageLabel;
    TTimer MouseTimer;
    // Where the pointer is; tests move a pointer of their own.
    std::function<QPoint()> PointerPos;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetAlpha(int value);
    void Place(QWidget* owner);

    bool FClosing = false;
    bool FWatchDeactivation = false;
    QPoint FShownAt;
    int FFadeStep = 0;
    int FAlpha = 220;
};

} // namespace qelm
