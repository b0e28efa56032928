/*
 * Puts a frameless QLineEdit into a framed panel and passes its text, limits and events through.
 * The rounded state drives two shapes that must agree: the window region that cuts the corners off
 * and the line painted along it. As the region depends on the size, it is rebuilt on a resize as
 * well as when the state changes.
 */
#include "controls/kuvo_edit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/region.h"
#include <QLineEdit>
#include <QMouseEvent>
#include <vector>

namespace qelm {

TKuvoEdit::TKuvoEdit(QWidget* owner) : TFramedEditPanel(owner, 113, 21), FEdit(new QLineEdit(this)) {
    FEdit->setFrame(false);
    // Without tracking, Qt reports moves only while a button is held, and OnMouseMove would miss
    // plain hovering.
    FEdit->setMouseTracking(true);
    FEdit->installEventFilter(this);
    QObject::connect(FEdit, &QLineEdit::textChanged, FEdit, [this] {
        if (OnChange)
            OnChange(FEdit);
    });
    SetInner(FEdit);
    UpdateRegion();
}

QString TKuvoEdit::Text() const {
    return FEdit->text();
}

void TKuvoEdit::SetText(const QString& text) {
    FEdit->setText(text);
}

void TKuvoEdit::SetPasswordChar(char16_t value) {
    FPasswordChar = value;
    // Only zero or not zero counts here; the character itself is kept just for PasswordChar().
    FEdit->setEchoMode(value ? QLineEdit::Password : QLineEdit::Normal);
}

void TKuvoEdit::SetMaxLength(int value) {
    FEdit->setMaxLength(value > 0 ? value : 32767);
}

void TKuvoEdit::SetReadOnly(bool value) {
    FEdit->setReadOnly(value);
}

void TKuvoEdit::SetRounded(bool value) {
    if (value != FRounded) {
        FRounded = value;
        UpdateRegion();
        update();
    }
}

void TKuvoEdit::UpdateRegion() {
    const int w = width(), h = height();
    if (!FRounded) {
        SetWindowRgn(this, CreateRectRgn(0, 0, w, h));
        return;
    }
    const std::vector<TPoint> octagon{{2, 0},     {w - 2, 0}, {w, 2},     {w, h - 3},
                                      {w - 3, h}, {3, h},     {0, h - 3}, {0, 2}};
    SetWindowRgn(this, CreatePolygonRgn(octagon));
}

void TKuvoEdit::resizeEvent(QResizeEvent* event) {
    UpdateRegion();
    TFramedEditPanel::resizeEvent(event);
}

void TKuvoEdit::PaintFrame(TCanvas& canvas) {
    if (!FRounded) {
        TFramedEditPanel::PaintFrame(canvas);
        return;
    }
    const int w = width(), h = height();
    canvas.Brush.Color = BackColor();
    canvas.FillRect({0, 0, w, h});
    canvas.Pen.Color = FrameColor();
    // The last pixels are w - 1 and h - 1, so this line lies one inside the region's right and
    // bottom edges. The first point is repeated to close it.
    const std::vector<TPoint> outline{{0, 2},         {2, 0},     {w - 3, 0}, {w - 1, 2}, {w - 1, h - 3},
                                      {w - 3, h - 1}, {2, h - 1}, {0, h - 3}, {0, 2}};
    canvas.Polyline(outline);
}

bool TKuvoEdit::eventFilter(QObject* watched, QEvent* event) {
    // The move is reported but not consumed; the base filter still gets the event.
    if (watched == FEdit && event->type() == QEvent::MouseMove && OnMouseMove)
        OnMouseMove(this, static_cast<QMouseEvent*>(event)->position().toPoint());
    return TFramedEditPanel::eventFilter(watched, event);
}

} // namespace qelm
