#pragma once
// The message boxes of links and folders the desktop could not open.
#include <memory>

namespace qelm {

class TDesktopOpener;

// While the opener lives, a failed xdg-open shows "No Web browser is installed!" (text 1025), for
// a mail address "The default e-mail client could not be started." (text 1406).
std::unique_ptr<TDesktopOpener> TellOpenerFailures();

} // namespace qelm
