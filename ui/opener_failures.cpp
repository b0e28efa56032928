/*
 * Wires the desktop opener's failure callback to the program's message box, which opens without an
 * owner window.
 */
#include "ui/opener_failures.h"
#include "platform/shell/desktop_opener.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

namespace qelm {

std::unique_ptr<TDesktopOpener> TellOpenerFailures() {
    return std::make_unique<TDesktopOpener>(
        [](bool mail) { MsgBox.ShowError(LangText(mail ? 1406 : 1025), nullptr); });
}

} // namespace qelm
