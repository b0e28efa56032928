/*
 * Shows a notice window, watches for a sign that the user has gone on, and then fades it out.
 * ShowNotice sizes and places the window and starts MouseTimer, whose tick compares the pointer
 * with where it stood at first. Pointer movement, a click, a key or lost activation leads to
 * RequestClose, which sets FClosing and turns the same timer into the fade clock. The window is
 * hidden at the end, not destroyed, so the next ShowNotice can use it again.
 */
#include "dialogs/notify_message_form.h"
#include "controls/jaqo_label.h"
#include "controls/jaqo_panel.h"
#include "platform/ui/align.h"
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace qelm {

namespace {

constexpr TColor NoticeColor = 0xF5DFD7; // RGB 215, 223, 245
constexpr int ShownAlpha = 220;
constexpr int FadeSteps = 22;
// In whole numbers the fade ticks every 500 / 22 = 22 ms and takes 220 / 22 = 10 off the alpha, so
// it ends at exactly 0 after 22 ticks.
constexpr int FadeTime = 500;
constexpr int PointerSlack = 5;

} // namespace

TNotifyMessageForm::TNotifyMessageForm()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      PointerPos([] { return QCursor::pos(); }) {
    MainPanel = new TJaqoPanel(this);
    MainPanel->SetColor(NoticeColor);
    MainPanel->SetBorderColor(clBlack);
    MainPanel->SetBorderWidth(1);
    SetAlign(MainPanel, alClient);
    MessageLabel = new TJaqoLabel(MainPanel);
    MessageLabel->move(16, 12);
    MessageLabel->SetAutoSizeWidth(true);
    MessageLabel->SetAutoSizeHeight(true);
    MessageLabel->SetCompressSpaces(false);
    MessageLabel->SetLinkFontNormal(TFont("Tahoma", 8, fsUnderline, clBlue));
    MessageLabel->SetLinkFontHover(TFont("Tahoma", 8, fsBold | fsUnderline, clRed));
    MouseTimer.SetEnabled(false);
    MouseTimer.SetInterval(100);
    MouseTimer.OnTimer = [this] { MouseTimerTimer(); };
    SetAlpha(ShownAlpha);
}

void TNotifyMessageForm::ShowNotice(const std::string& text, QWidget* owner) {
    // FClosing holds off RequestClose while size and place change; FWatchDeactivation stays false
    // until the window is activated, so activation changes during show do not close it.
    FClosing = true;
    FWatchDeactivation = false;
    MessageLabel->SetCaptionUTF8(text);
    resize(2 * MessageLabel->x() + MessageLabel->width(), 2 * MessageLabel->y() + MessageLabel->height());
    MouseTimer.SetEnabled(false);
    MessageLabel->SetColor(NoticeColor);
    Place(owner);
    SetAlpha(ShownAlpha);
    FClosing = false;
    show();
    raise();
    activateWindow();
    FWatchDeactivation = true;
    FShownAt = PointerPos();
    MouseTimer.SetInterval(100);
    MouseTimer.SetEnabled(true);
}

// The bottom-right corner of the owner's client area, through its frame border.
void TNotifyMessageForm::Place(QWidget* owner) {
    if (!owner) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        move(screen.center() - rect().center());
        return;
    }
    const QRect frame = owner->frameGeometry();
    const int border = (frame.width() - owner->width()) / 2;
    // With a frame 816 wide at left 100 around a client width of 800, the border is 8 and the
    // notice's right edge falls at 100 + 800 + 8 = 908.
    move(frame.left() + owner->width() + border - width(), frame.top() + owner->height() + border - height());
}

void TNotifyMessageForm::RequestClose() {
    if (FClosing || !isVisible())
        return;
    FClosing = true;
    MouseTimer.SetInterval(FadeTime / FadeSteps);
    FFadeStep = ShownAlpha / FadeSteps;
    MouseTimer.SetEnabled(true);
}

void TNotifyMessageForm::MouseTimerTimer() {
    if (!FClosing) {
        const QPoint moved = PointerPos() - FShownAt;
        // A move of 5 pixels on either axis is still ignored; 6 starts the fade.
        if (std::abs(moved.x()) > PointerSlack || std::abs(moved.y()) > PointerSlack) {
            MouseTimer.SetEnabled(false);
            RequestClose();
        }
        return;
    }
    SetAlpha(std::max(0, FAlpha - FFadeStep));
    if (FAlpha == 0) {
        MouseTimer.SetEnabled(false);
        FWatchDeactivation = false;
        hide();
    }
}

void TNotifyMessageForm::SetAlpha(int value) {
    FAlpha = value;
    setWindowOpacity(value / 255.0);
}

void TNotifyMessageForm::mousePressEvent(QMouseEvent*) {
    RequestClose();
}

void TNotifyMessageForm::keyPressEvent(QKeyEvent*) {
    RequestClose();
}

void TNotifyMessageForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && FWatchDeactivation && !isActiveWindow())
        RequestClose();
}

} // namespace qelm
