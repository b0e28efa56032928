#pragma once
// The save of the window's closing and of the installer's end. Without a window it still saves
// the settings and the language, so it needs none of the window's header.

namespace qelm {

// Saves every setting, the current language and the main window's own values.
void SaveMainWindowSettings();

} // namespace qelm
