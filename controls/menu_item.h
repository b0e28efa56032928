#pragma once
// An entry of the program's pop-up menus and option lists: an action with a
// hint ("short|long"), a checked mark, a tag, an image index and a click
// handler. The mark changes by itself only for an AutoCheck item; a radio item
// takes the mark from the other radio items of its group in the same menu.
#include <QAction>
#include <functional>
#include <string>

namespace qelm {

class TMenuItem : public QAction {
    Q_OBJECT

public:
    explicit TMenuItem(QObject* owner = nullptr);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    std::string Hint;
    bool Checked = false;
    bool AutoCheck = false;
    bool RadioItem = false;
    int GroupIndex = 0;
    int Tag = 0;
    int ImageIndex = -1;
    std::function<void()> OnClick;

    // A radio item that becomes checked unchecks the others of its group.
    void SetChecked(bool value);
    // When enabled: flips an AutoCheck item's mark (a radio item stays checked), then runs OnClick.
    void Click();
};

} // namespace qelm
