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

void TMenuItem::Click() {
    if (isEnabled() && OnClick)
        OnClick();
}

} // namespace qelm
