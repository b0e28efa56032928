#pragma once
// An entry of the program's pop-up menus and option lists: an action with a
// hint ("short|long"), a checked mark that the action itself never toggles, a
// tag, an image index and a click handler.
#include <QAction>
#include <functional>
#include <string>

namespace qelm {

class TMenuItem : public QAction {
public:
    explicit TMenuItem(QObject* owner = nullptr);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    std::string Hint;
    bool Checked = false;
    int Tag = 0;
    int ImageIndex = -1;
    std::function<void()> OnClick;

    // Runs OnClick when enabled.
    void Click();
};

} // namespace qelm
