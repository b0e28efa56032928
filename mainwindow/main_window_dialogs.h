#pragma once
// The windows of higher layers that the main window opens. The program entry fills these in;
// until then each answers as if the user had closed it at once.

#include <functional>
#include <string>

class QWidget;

namespace qelm {

struct TMainWindowDialogs {
    // The transient notification at the owner's bottom-right corner.
    std::function<void(const std::string& text, QWidget* owner)> ShowNotification = [](const std::string&,
                                                                                       QWidget*) {};
};

extern TMainWindowDialogs MainWindowDialogs;

} // namespace qelm
