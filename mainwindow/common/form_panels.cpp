/*
 * Creates a named child panel and gives it its starting size before it is aligned.
 */
#include "mainwindow/common/form_panels.h"

#include "platform/ui/align.h"

#include <QWidget>

namespace qelm {

QWidget* LayPanel(QWidget* parent, const std::string& name, int align, int size) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromStdString(name));
    // The other dimension comes from the parent: a left panel of size 200 in an 800x600 parent
    // starts as 200x600.
    if (align == alLeft || align == alRight)
        panel->resize(size, parent->height());
    else
        panel->resize(parent->width(), size);
    SetAlign(panel, TAlign(align));
    return panel;
}

} // namespace qelm
