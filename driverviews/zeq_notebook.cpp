/*
 * A stacked widget that keeps a strip free above its pages and reports page changes made through
 * SetPageIndex.
 */
#include "driverviews/zeq_notebook.h"

namespace qelm {

TZeqNotebook::TZeqNotebook(QWidget* owner) : QStackedWidget(owner) {
    setContentsMargins(0, 0, 0, 0);
}

void TZeqNotebook::SetTabHeight(int value) {
    if (value == FTabHeight)
        return;
    FTabHeight = value;
    setContentsMargins(0, value, 0, 0);
    update();
}

void TZeqNotebook::SetPageIndex(int index) {
    // An index out of range, or any index while there are no pages, is ignored without an event.
    if (index == currentIndex() || index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    if (OnPageChanged)
        OnPageChanged(this);
}

QWidget* TZeqNotebook::AddPage(const char* name) {
    auto* page = new QWidget(this);
    page->setObjectName(name);
    // Qt makes the first page added current by itself, so OnPageChanged does not run for it.
    addWidget(page);
    return page;
}

} // namespace qelm
