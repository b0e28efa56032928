/*
 * Paints the rows of a TKindListModel and forwards the mouse to it. Selection, hover and scroll
 * position live in the model alone. Each handler lets the model decide first and asks for a
 * repaint only if the model returns true.
 */
#include "reportforms/kind_list.h"
#include "platform/ui/qt_strings.h"
#include "startup/look_values.h"
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace qelm {

TKindList::TKindList(QWidget* owner, std::vector<std::string> items)
    : QWidget(owner), FModel(std::move(items)) {
    // Without tracking, Qt sends moves only while a button is held, and the hover row would not
    // follow the pointer.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKindList::SetSelectedIndex(int index) {
    if (FModel.SetSelectedIndex(index))
        update();
}

void TKindList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    QFont font(ToQString(UiFontName));
    font.setPointSize(8);
    const QRect exposed = event->rect();
    // ItemAt gives -1 when the exposed area starts below the last row; the loop then starts at row
    // 0.
    for (int i = std::max(0, FModel.ItemAt(exposed.top())); i < FModel.Count(); ++i) {
        const QRect row(0, FModel.TopOf(i), width(), FModel.HeightOf(i));
        if (row.top() > exposed.bottom())
            break;
        if (row.bottom() < 0)
            continue;
        painter.fillRect(row, ToQColor(FModel.Background(i)));
        const std::string code = FModel.Code(i);
        // A separator has an empty code and gets its background but no text.
        if (code.empty())
            continue;
        font.setBold(FModel.Level(i) == 2);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(row.adjusted(FModel.TextLeft(i), 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         ToQString(FModel.GetCaption(code)));
    }
}

void TKindList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && FModel.MouseDown(event->position().toPoint().y()))
        update();
}

void TKindList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (FModel.MouseMove(p.x(), p.y(), width(), height(), isEnabled()))
        update();
}

void TKindList::leaveEvent(QEvent*) {
    if (FModel.MouseLeave(isEnabled()))
        update();
}

void TKindList::wheelEvent(QWheelEvent* event) {
    if (FModel.Wheel(event->angleDelta().y()))
        update();
    // Accepted even at either end of the list, so the wheel does not go on to scroll a parent.
    event->accept();
}

} // namespace qelm
