/*
 * Makes labels and changes their text, resizing them each time so that callers can place
 * neighbours by the new width at once.
 */
#include "reportforms/page_labels.h"
#include "controls/zeq_label.h"

namespace qelm {

TZeqLabel* NewPageLabel(QWidget* parent, int left, int top) {
    auto* label = new TZeqLabel(parent);
    label->SetTransparent(true);
    label->move(left, top);
    return label;
}

void SetLabelText(TZeqLabel* label, const std::string& text) {
    label->SetCaption(text);
    label->adjustSize();
}

} // namespace qelm
