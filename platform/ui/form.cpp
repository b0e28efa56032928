/*
 * Runs a QDialog as a modal form whose outcome is kept in FModalResult. SetModalResult, Close and
 * reject all end the loop in ShowModal through done(). While the form is shown it filters the
 * events of the whole application, so FormShortCut can see a key before the focused control does.
 * Keys that no control took arrive in keyPressEvent, which offers them to the form's dialog key
 * targets.
 */
#include "platform/ui/form.h"
#include "platform/ui/dialog_key.h"
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace qelm {

TPoint CentreOverOwner(const TRect& owner, int width, int height, const TRect& desktop) {
    // A spare width of 5 gives an offset of 2 (2.5 to even), one of 7 gives 4.
    int left = owner.Left + int(std::nearbyint((owner.Width() - width) / 2.0));
    int top = owner.Top + int(std::nearbyint((owner.Height() - height) / 2.0));
    left = std::max(left, 0);
    top = std::max(top, 0);
    // Applied after the push to 0, so a window too large for the desktop ends with a negative
    // position: 1100 wide on 1024 gives left -76.
    if (left + width > desktop.Width())
        left = desktop.Width() - width;
    if (top + height > desktop.Height())
        top = desktop.Height() - height;
    return {left, top};
}

TForm::TForm(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    // The form must outlive its closing, because ShowModal reads FModalResult after exec()
    // returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

int TForm::ShowModal() {
    // Clears the result of an earlier run, and also one set before the form is shown.
    FModalResult = mrNone;
    setModal(true);
    exec();
    return FModalResult == mrNone ? mrCancel : FModalResult;
}

void TForm::SetModalResult(int result) {
    FModalResult = result;
    if (result != mrNone && isVisible())
        done(result);
}

void TForm::Close() {
    // A result that is already set is kept.
    if (FModalResult == mrNone)
        FModalResult = mrCancel;
    if (isVisible())
        done(FModalResult);
}

QRect MaximizedBounds(const QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    // No screen is found when the window's centre lies outside all of them.
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

void TForm::PlaceOver(QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    TRect desktop = screen ? TRect::FromQRect(screen->availableGeometry()) : TRect{0, 0, 1024, 768};
    TRect frame = owner ? TRect::FromQRect(owner->frameGeometry()) : desktop;
    TPoint p = CentreOverOwner(frame, width(), height(), desktop);
    move(p.X, p.Y);
}

// There is no window handle until the native window has been created.
bool TForm::StartMoving() { return windowHandle() && windowHandle()->startSystemMove(); }

bool TForm::StartSizing(Qt::Edges edges) { return windowHandle() && windowHandle()->startSystemResize(edges); }

bool TForm::FormShortCut(QKeyEvent*) { return false; }

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (FKeyPreview && event->type() == QEvent::KeyPress) {
        // The filter sits on qApp, so events of other windows and of objects that are no widgets
        // pass through here too; for the latter the cast gives null.
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* focus = focusWidget();
        // Once per key press: at the control that receives it first.
        bool first = widget && widget->window() == this && (widget == focus || (!focus && widget == this));
        if (first && FormShortCut(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm::showEvent(QShowEvent* event) {
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

void TForm::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

// QDialog comes here for Esc and for a close request, so both leave mrCancel in FModalResult
// unless a result is set.
void TForm::reject() { Close(); }

void TForm::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    bool dialogKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    // A character no control took may be the access key of a control, as in a Windows dialog.
    QChar typed = event->text().size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                      ? event->text()[0].toUpper()
                      : QChar();
    // A null character is not printable, so Ctrl and Alt combinations skip the search.
    if (dialogKey || typed.isPrint()) {
        for (QWidget* child : findChildren<QWidget*>()) {
            auto* target = dynamic_cast<TDialogKeyTarget*>(child);
            if (!target || !child->isVisibleTo(this) || !child->isEnabled())
                continue;
            // The first target that takes the key ends the search; an Esc that none takes reaches
            // QDialog, which calls reject().
            if (dialogKey ? target->DialogKey(key, event->modifiers()) : target->DialogChar(typed))
                return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace qelm
