/*
 * Turns one corner of a target widget into a sizing handle by filtering the widget's events.
 * Hooking installs the filter and stores the corner's rectangle; presses and moves are tested
 * against that stored copy, and FCorner carries out the drag. A change of target or of the enabled
 * state unhooks first, changes the field, then hooks again.
 */
#include "chrome/xelt_size_grip.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include <QEvent>
#include <QMouseEvent>

namespace qelm {

namespace {
constexpr int GripSize = 15;
}

TXeltSizeGrip::TXeltSizeGrip(QObject* owner) : QObject(owner) {
    SetTargetControl(qobject_cast<QWidget*>(owner));
}

TXeltSizeGrip::~TXeltSizeGrip() {
    SetTargetControl(nullptr);
}

void TXeltSizeGrip::SetTargetControl(QWidget* value) {
    if (value == FTargetControl)
        return;
    // Must go before the new target is stored, or the old widget's later death would reset the
    // state kept for the new one.
    QObject::disconnect(FDestroyedConnection);
    // Runs while FTargetControl still names the old widget, whose filter and cursor it takes back.
    UnhookTarget();
    FTargetControl = value;
    if (value)
        FDestroyedConnection = connect(value, &QObject::destroyed, this, [this] { TargetDestroyed(); });
    HookTarget();
}

// The QPointer clears itself, but FHooked would stay set and UnhookTarget would then call through
// a null pointer. The dying widget itself is not touched here.
void TXeltSizeGrip::TargetDestroyed() {
    FHooked = false;
    FSizeCursor = false;
    FGripRect = {};
    FTargetControl = nullptr;
}

void TXeltSizeGrip::SetEnabled(bool value) {
    if (value == FEnabled)
        return;
    UnhookTarget();
    FEnabled = value;
    // Does nothing when FEnabled has just become false, so the same three steps serve both
    // directions.
    HookTarget();
}

void TXeltSizeGrip::SetVisible(bool value) {
    if (value == FVisible)
        return;
    FVisible = value;
    InvalidateGrip();
}

TRect TXeltSizeGrip::GetGripRect() const {
    if (!FTargetControl || !FVisible || !FEnabled)
        return {};
    TRect r = TRect::FromQRect(FTargetControl->rect());
    // The corner follows the layout direction: from {0, 0, 200, 100} it is {185, 85, 200, 100}, or
    // {0, 85, 15, 100} right to left.
    if (FTargetControl->layoutDirection() == Qt::RightToLeft)
        r.Right = r.Left + GripSize;
    else
        r.Left = r.Right - GripSize;
    r.Top = r.Bottom - GripSize;
    return r;
}

void TXeltSizeGrip::PaintGrip(TCanvas& canvas, const TRect& rect) const {
    if (FVisible)
        PaintGripDots(canvas, rect.Right, rect.Bottom);
}

void TXeltSizeGrip::InvalidateGrip() {
    if (FTargetControl && FGripRect.Width() > 0 && FGripRect.Height() > 0)
        FTargetControl->update(FGripRect.ToQRect());
}

void TXeltSizeGrip::UpdateGrip() {
    FGripRect = GetGripRect();
    InvalidateGrip();
}

void TXeltSizeGrip::HookTarget() {
    if (FHooked || !FTargetControl || !FEnabled)
        return;
    FTargetControl->installEventFilter(this);
    // Without tracking, Qt reports moves only while a button is held, and the cursor would not
    // change on hover.
    FTargetControl->setMouseTracking(true);
    FHooked = true;
    UpdateGrip();
}

void TXeltSizeGrip::UnhookTarget() {
    if (!FHooked)
        return;
    FTargetControl->removeEventFilter(this);
    ShowSizeCursor(false);
    FCorner.Release();
    FHooked = false;
    // Comes before the rectangle is emptied, since an empty one requests no repaint.
    InvalidateGrip();
    FGripRect = {};
}

bool TXeltSizeGrip::InGrip(const QPoint& p) const {
    return p.x() >= FGripRect.Left && p.x() < FGripRect.Right && p.y() >= FGripRect.Top &&
           p.y() < FGripRect.Bottom;
}

void TXeltSizeGrip::ShowSizeCursor(bool on) {
    if (on == FSizeCursor || !FTargetControl)
        return;
    FSizeCursor = on;
    if (on)
        FTargetControl->setCursor(FTargetControl->layoutDirection() == Qt::RightToLeft
                                      ? Qt::SizeBDiagCursor
                                      : ToQtCursor(crSizeNWSE));
    else
        FTargetControl->unsetCursor();
}

bool TXeltSizeGrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FTargetControl)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        // Repaints the old corner before UpdateGrip moves the rectangle, so that no dots stay
        // behind.
        InvalidateGrip();
        UpdateGrip();
        return false;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !InGrip(mouse->position().toPoint()))
            return false;
        const bool rtl = FTargetControl->layoutDirection() == Qt::RightToLeft;
        FCorner.Press(FTargetControl, mouse, Qt::BottomEdge | (rtl ? Qt::LeftEdge : Qt::RightEdge));
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves that FCorner takes are swallowed and leave the cursor as it is.
        if (FCorner.Move(FTargetControl, mouse))
            return true;
        ShowSizeCursor(InGrip(mouse->position().toPoint()));
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (!FCorner.Sizing())
            return false;
        FCorner.Release();
        return true;
    case QEvent::Leave:
        ShowSizeCursor(false);
        return false;
    default:
        return false;
    }
}

} // namespace qelm
