#pragma once
// The drives the main window's device objects see: one source for the whole run, which tests
// replace with folder trees before they build the window.

#include "acquisition/download_key.h"

namespace qelm {

TDriveSource& MainWindowDrives();

} // namespace qelm
