/*
 * Creates a named child panel whose size is its width when aligned left or right and its height
 * otherwise; the parent, which must not be null, gives the other dimension.
 */
#include "mainwindow/form_panels.h"

#include "platform/ui/align.h"

#include <QWidget>

namespace qelm {

QWidget* AlignedPanel(QWidget* parent, const char* name, int align, int size) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    // With a parent of 800 by 600 and a size of 200, alLeft gives 200 by 600, and a value other
    // than alLeft or alRight gives 800 by 200.
    if (align == alLeft || align == alRight)
        panel->resize(size, parent->height());
    else
        panel->resize(parent->width(), size);
    SetAlign(panel, TAlign(align));
    return panel;
}

} // namespace qelm
