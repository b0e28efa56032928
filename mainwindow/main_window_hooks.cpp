/*
 * Hands out one hook table, created on the first call.
 */
#include "mainwindow/main_window_hooks.h"

namespace qelm {

TMainWindowHooks& MainWindowHooks() {
    static TMainWindowHooks hooks;
    return hooks;
}

} // namespace qelm
