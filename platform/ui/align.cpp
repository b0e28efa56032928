/*
 * Docks child widgets to the edges of their parent. The alignment lives as a dynamic property on
 * the control itself, and one event filter per parent repeats the layout on a resize or layout
 * request. Each layout starts from the full parent area and cuts a strip off it for each docked
 * child.
 */
#include "platform/ui/align.h"
#include <QEvent>

namespace qelm {

namespace {

constexpr const char* AlignProperty = "qelmAlign";

// Q_OBJECT gives findChild a type to tell the aligner from the parent's other children.
class TAligner : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            RealignChildren(static_cast<QWidget*>(watched));
        // The event is only observed, so the parent still handles it.
        return false;
    }
};

void WatchParent(QWidget* parent) {
    // The aligner is a child of the parent, so it is found again here and dies with it.
    if (parent && !parent->findChild<TAligner*>(QString(), Qt::FindDirectChildrenOnly))
        parent->installEventFilter(new TAligner(parent));
}

} // namespace

void SetAlign(QWidget* control, TAlign align) {
    // Must be stored before the layout below, which reads it back.
    control->setProperty(AlignProperty, int(align));
    WatchParent(control->parentWidget());
    if (control->parentWidget())
        RealignChildren(control->parentWidget());
}

// A control without the property yields an invalid variant, which reads as 0, alNone.
TAlign AlignOf(const QWidget* control) { return TAlign(control->property(AlignProperty).toInt()); }

void RealignChildren(QWidget* parent) {
    // In a 200 by 100 parent, a top child 20 high leaves a left child after it a height of 80.
    QRect free = parent->rect();
    QWidget* client = nullptr;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        switch (AlignOf(w)) {
        case alTop:
            w->setGeometry(free.left(), free.top(), free.width(), w->height());
            free.setTop(free.top() + w->height());
            break;
        case alBottom:
            // QRect's bottom is the last row inside, hence the + 1: with rows 0 to 99, a child 20
            // high starts at 80.
            w->setGeometry(free.left(), free.bottom() + 1 - w->height(), free.width(), w->height());
            free.setBottom(free.bottom() - w->height());
            break;
        case alLeft:
            w->setGeometry(free.left(), free.top(), w->width(), free.height());
            free.setLeft(free.left() + w->width());
            break;
        case alRight:
            w->setGeometry(free.right() + 1 - w->width(), free.top(), w->width(), free.height());
            free.setRight(free.right() - w->width());
            break;
        case alClient:
            // Placed after the loop, when later siblings have taken their strips too; of several
            // clients the last one is placed.
            client = w;
            break;
        case alNone:
            break;
        }
    }
    if (client)
        client->setGeometry(free);
}

} // namespace qelm

#include "align.moc"
