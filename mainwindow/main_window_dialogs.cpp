/*
 * Defines the one shared dialog table, which starts with its do-nothing default.
 */
#include "mainwindow/main_window_dialogs.h"

namespace qelm {

TMainWindowDialogs MainWindowDialogs;

} // namespace qelm
