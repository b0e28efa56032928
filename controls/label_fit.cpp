/*
 * Fits a label into the space before the nearest control on its row. FitLabelToRow first puts
 * label and control back into their unwrapped state, then tries one line, then may narrow the
 * control for a long word, and at last wraps the label. The control's earlier place is kept in two
 * dynamic properties on the control itself, so a repeated call starts from the laid-out place and
 * does not add up shifts.
 */
#include "controls/label_fit.h"

#include "controls/zeq_label.h"
#include "platform/ui/canvas.h"

#include <QImage>
#include <QPainter>
#include <QVariant>
#include <algorithm>
#include <climits>

namespace qelm {
namespace {

constexpr int Gap = 4;
constexpr int LeastRoom = 24;
constexpr const char* LaidLeftProperty = "qelmLaidLeft";
constexpr const char* MovedLeftProperty = "qelmMovedLeft";

int WidestWord(const TZeqLabelBase& label) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas c(painter);
    c.Font = label.Font();
    int widest = 0;
    for (const QString& word : QString::fromStdString(label.Caption()).split(' '))
        widest = std::max(widest, c.TextWidth(word));
    return widest;
}

} // namespace

int WrappedTextHeight(TZeqLabelBase& label, int width) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas c(painter);
    c.Font = label.Font();
    int descent = 0;
    TRect line{0, 0, INT_MAX / 2, INT_MAX / 2};
    label.DrawParts(c, line, DT_CALCRECT, descent);
    // The measure leaves the rectangle on the last line.
    TRect wrapped{0, 0, width, INT_MAX / 2};
    label.DrawParts(c, wrapped, DT_CALCRECT | DT_WORDBREAK, descent);
    // Top of the last line plus the height of one line: with lines of 13 and three of them, 26 +
    // 13 = 39.
    return wrapped.Top + line.Bottom;
}

// The widget must have a parent, whose children are searched. isHidden() is used so that children
// merely waiting for their window to show still count.
const QWidget* ControlRightOf(const QWidget& widget) {
    const QWidget* nearest = nullptr;
    int nearestX = INT_MAX;
    for (const QObject* object : widget.parent()->children()) {
        const auto* control = qobject_cast<const QWidget*>(object);
        if (!control || control == &widget || control->isHidden() ||
            qobject_cast<const TZeqLabelBase*>(control))
            continue;
        // The comparisons are strict, so rows that only touch at an edge do not meet.
        const bool sameRow =
            control->y() < widget.y() + widget.height() && widget.y() < control->y() + control->height();
        if (sameRow && control->x() > widget.x() && control->x() < nearestX) {
            nearest = control;
            nearestX = control->x();
        }
    }
    return nearest;
}

void FitLabelToRow(TZeqLabelBase& label, int top) {
    label.SetWordWrap(false);
    label.SetAutoSize(true);
    label.move(label.x(), top);
    auto* control = const_cast<QWidget*>(ControlRightOf(label));
    if (!control)
        return;
    // The control's own place, as laid out, before an earlier language moved it; a window that has
    // laid the control out again since keeps its own place.
    const QVariant laid = control->property(LaidLeftProperty);
    // The left edge goes back while the right edge stays: moved from 100 to 120 with width 80, the
    // control gets width 120 + 80 - 100 = 100.
    if (laid.isValid() && control->property(MovedLeftProperty).toInt() == control->x())
        control->setGeometry(laid.toInt(), control->y(), control->x() + control->width() - laid.toInt(),
                             control->height());
    // Setting an invalid QVariant removes the property, so the next call restores nothing unless
    // the control is moved again below.
    control->setProperty(LaidLeftProperty, QVariant());
    if (label.x() + label.width() + Gap <= control->x())
        return;
    // A word longer than the room moves the control's left edge right, its right edge kept.
    const int word = WidestWord(label);
    if (label.x() + word + Gap > control->x()) {
        const int right = control->x() + control->width();
        // With the label at 10, a word of 100 and the control at 100 with width 80, the edge moves
        // to 114. A word of 200 would ask for 214 but is held at 180 - 40 = 140.
        const int left = std::min(label.x() + word + Gap, right - control->width() / 2);
        control->setProperty(LaidLeftProperty, control->x());
        control->setProperty(MovedLeftProperty, left);
        control->setGeometry(left, control->y(), right - left, control->height());
    }
    const int room = control->x() - Gap - label.x();
    // With less room than this the label stays on one line.
    if (room < LeastRoom)
        return;
    const int height = WrappedTextHeight(label, room);
    label.SetAutoSize(false);
    label.SetWordWrap(true);
    // Text taller than the control starts above it: 39 high beside a control at 50 with height 21
    // gives 50 - 9 = 41.
    label.setGeometry(label.x(), control->y() + (control->height() - height) / 2, room, height);
}

} // namespace qelm
