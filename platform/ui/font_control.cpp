/*
 * Walks a widget tree from the top down; widgets without a font of their own are passed through,
 * so font controls nested below them are still reached.
 */
#include "platform/ui/font_control.h"
#include <QWidget>

namespace qelm {

void ApplyCharset(QWidget* control, int charset) {
    if (!control)
        return;
    if (auto* fonted = dynamic_cast<TFontControl*>(control)) {
        fonted->ControlFont().Charset = charset;
        fonted->FontChanged();
    }
    for (QWidget* child : control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        ApplyCharset(child, charset);
}

} // namespace qelm
