/*
 * Opens, closes and widens an options panel and keeps its splitter SplitterGap pixels to the left.
 * Both functions realign the parent's children before placing the splitter, since its place is
 * taken from the panel's new position.
 */
#include "mainwindow/activity_pages/options_panel.h"
#include "chrome/entry_s.h"
#include "chrome/xelt_options_list.h"
#include "platform/ui/align.h"

#include <QScrollBar>
#include <algorithm>

namespace qelm {

namespace {

constexpr int SplitterGap = 5;

} // namespace

void ToggleOptionsPanel(QWidget& panel, QWidget& splitter, TEntryS& entry) {
    // isHidden reads the panel's own state, so the toggle also works while the surrounding page is
    // not on screen.
    const bool show = panel.isHidden();
    panel.setVisible(show);
    splitter.setVisible(show);
    RealignChildren(panel.parentWidget());
    if (show)
        splitter.move(panel.x() - SplitterGap, splitter.y());
    entry.SetImageIndex(show ? 30 : 29);
    entry.SetHotImageIndex(show ? 40 : 39);
}

void FitOptionsPanel(QWidget& panel, QWidget& splitter, std::initializer_list<TXeltOptionsList*> lists,
                     int limit) {
    // Starting from the present width keeps the panel from shrinking to its lists. At width 200,
    // with 260 needed and a limit of 240, it becomes 240.
    int width = panel.width();
    for (TXeltOptionsList* list : lists)
        width = std::max(width, list->NeededWidth() + list->verticalScrollBar()->sizeHint().width());
    width = std::min(width, limit);
    if (width == panel.width())
        return;
    panel.resize(width, panel.height());
    RealignChildren(panel.parentWidget());
    splitter.move(panel.x() - SplitterGap, splitter.y());
}

} // namespace qelm
