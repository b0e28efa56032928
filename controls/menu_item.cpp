/*
 * Qt's triggered signal leads to Click, which updates the mark through SetChecked before it runs
 * OnClick, so the handler already sees the new mark.
 */
#include "controls/menu_item.h"
#include "platform/ui/qt_strings.h"

namespace qelm {

TMenuItem::TMenuItem(QObject* owner) : QAction(owner) {
    connect(this, &QAction::triggered, [this] { Click(); });
}

std::string TMenuItem::Caption() const {
    return FromQString(text());
}

void TMenuItem::SetCaption(const std::string& caption) {
    setText(ToQString(caption));
}

void TMenuItem::SetChecked(bool value) {
    Checked = value;
    if (!value || !RadioItem || !parent())
        return;
    // Only direct children of the same parent are searched. Their field is written directly, so
    // unchecking a sibling never re-enters SetChecked.
    for (QObject* sibling : parent()->children()) {
        auto* item = dynamic_cast<TMenuItem*>(sibling);
        if (item && item != this && item->RadioItem && item->GroupIndex == GroupIndex)
            item->Checked = false;
    }
}

void TMenuItem::Click() {
    if (!isEnabled())
        return;
    if (AutoCheck)
        SetChecked(RadioItem || !Checked);
    if (OnClick)
        OnClick();
}

} // namespace qelm
