#pragma once
// Makes the bottom-right 15 × 15 corner of a borderless window a sizing corner.
// It watches its target through an event filter: a resize moves the corner, a
// left press in it starts sizing the target's top-level window.
#include "chrome/sizing_corner.h"
#include "platform/ui/geometry.h"
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace qelm {

class TCanvas;

class TXeltSizeGrip : public QObject {
public:
    // The target is the owner when it is a widget, else nothing.
    explicit TXeltSizeGrip(QObject* owner);
    ~TXeltSizeGrip() override;

    QWidget* TargetControl() const { return FTargetControl; }
    void SetTargetControl(QWidget* value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

    // The corner as it is now; empty without a target or while hidden or disabled.
    virtual TRect GetGripRect() const;
    // For windows that draw the mark themselves.
    virtual void PaintGrip(TCanvas& canvas, const TRect& rect) const;
    // The corner in force, recomputed at each resize of the target.
    TRect GripRect() const { return FGripRect; }
    void InvalidateGrip();
    void UpdateGrip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HookTarget();
    void UnhookTarget();
    void TargetDestroyed();
    bool InGrip(const QPoint& p) const;
    void ShowSizeCursor(bool on);

    QPointer<QWidget> FTargetControl;
    bool FEnabled = true;
    bool FVisible = true;
    bool FHooked = false;
    bool FSizeCursor = false;
    TRect FGripRect;
    TSizingCorner FCorner;
    QMetaObject::Connection FDestroyedConnection;
};

} // namespace qelm
