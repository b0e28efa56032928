// The main window's line for the records' photos and the overviews' expand and collapse entries.
#include "mainwindow/commands/records/photo_window.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"

#include <tuple>

namespace qelm {

void THobixMainForm_2934::TParts::WirePhotoPanel() {
    std::tie(FPhotoWindow, FPhotos) = MakeRecordPhotos(Services(), *this, *FMasterLists);
}

} // namespace qelm
