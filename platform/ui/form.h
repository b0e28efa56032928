#pragma once
// The program's windows: borderless, own title panel, shown modally with a
// modal result, centred over their owner and kept inside the desktop.
#include "platform/ui/geometry.h"
#include <QDialog>

class QKeyEvent;

namespace qelm {

enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Left and top of a width × height window centred over owner, halves rounded
// to even, then pushed inside the desktop: first to 0, then off the right and
// bottom edges.
TPoint CentreOverOwner(const TRect& owner, int width, int height, const TRect& desktop);

// The work area of the screen that holds the window's centre, which a maximised dialog fills.
QRect MaximizedBounds(const QWidget& window);

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* owner = nullptr);

    // Runs until the modal result is set; returns it.
    int ShowModal();
    int ModalResult() const { return FModalResult; }
    // A result other than mrNone ends a modal run.
    void SetModalResult(int result);
    // Ends a modal run with mrCancel unless a result is set; hides otherwise.
    void Close();
    // Borderless: the client area is the whole window.
    void SetClientSize(int width, int height) { resize(width, height); }
    // Centred over the owner's frame, or on the screen without one.
    void PlaceOver(QWidget* owner);
    // FormShortCut sees every key press in the form before the focused control.
    void SetKeyPreview(bool on) { FKeyPreview = on; }

    // Moving and sizing by the window system; false when it cannot do that.
    bool StartMoving();
    bool StartSizing(Qt::Edges edges);

protected:
    // Key preview: true when the key was handled and goes no further.
    virtual bool FormShortCut(QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;
    // Enter and Esc go to the controls that answer them as dialog keys first.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int FModalResult = mrNone;
    bool FKeyPreview = false;
};

} // namespace qelm
