/*
 * Keeps one rich content per action, created on first request, and remembers the action whose
 * style option was built last. Qt builds that option just before it asks the style to measure or
 * draw an item, and the style then fetches the content through StyledContent.
 */
#include "controls/xp_ex_action_menu.h"
#include "controls/xp_ex_menu_style.h"
#include "controls/xp_ex_style_rich_content.h"
#include <QActionEvent>
#include <QStyleOptionMenuItem>

namespace qelm {

TXPExActionMenu::TXPExActionMenu(QWidget* parent) : QMenu(parent) {
    auto* style = new TXPExMenuStyle;
    // setStyle does not take ownership, so the parent link is what deletes the style.
    style->setParent(this);
    setStyle(style);
}

TXPExActionMenu::~TXPExActionMenu() = default;

TXPExStyleRichContent* TXPExActionMenu::ContentOf(const QAction* action) const {
    if (!action)
        return nullptr;
    auto& content = FContents[action];
    if (!content)
        content = std::make_unique<TXPExStyleRichContent>(action);
    return content.get();
}

std::vector<TTracedPart> TXPExActionMenu::TracedParts() const {
    std::vector<TTracedPart> parts;
    for (QAction* action : actions())
        if (action->isVisible() && !action->objectName().isEmpty())
            parts.push_back({action->objectName().toStdString(), TRect::FromQRect(actionGeometry(action))});
    return parts;
}

TXPExStyleRichContent* TXPExActionMenu::StyledContent() const {
    return ContentOf(FStyled);
}

void TXPExActionMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    FStyled = action;
}

void TXPExActionMenu::actionEvent(QActionEvent* event) {
    QAction* action = event->action();
    // The map is keyed by address: a leftover entry would serve a later action allocated at the
    // same place.
    if (event->type() == QEvent::ActionRemoved)
        FContents.erase(action);
    QMenu::actionEvent(event);
    // Disabling sends a further change event into this method; the isEnabled test ends that round.
    if (event->type() != QEvent::ActionRemoved && action->isEnabled() && ContentOf(action)->IsSectionHeader())
        action->setEnabled(false);
}

} // namespace qelm
