/*
 * Keeps one drive source, built on the first call and shared by reference.
 */
#include "mainwindow/devices/main_window_drives.h"

namespace qelm {

TDriveSource& MainWindowDrives() {
    static TDriveSource drives;
    return drives;
}

} // namespace qelm
