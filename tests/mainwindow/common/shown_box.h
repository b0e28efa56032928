#pragma once
// The message box a command shows, read and closed while the command waits on it.
#include "controls/zeq_label.h"
#include "ui/xelt_message.h"

#include <QTimer>
#include <functional>
#include <string>

namespace qelm::test {

// The first line of the message box the command shows, closed at once; empty when none showed.
inline std::string ShownBoxText(const std::function<void()>& command) {
    std::string shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        if (MsgBox.Form && MsgBox.Form->isVisible()) {
            shown = MsgBox.Form->Labels[0]->Caption();
            MsgBox.CloseCurrent();
        }
    });
    poll.start(1);
    command();
    return shown;
}

} // namespace qelm::test
