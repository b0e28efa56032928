/*
 * Defaulted here, where the TImageList is complete, so the unique_ptr member can delete it.
 */
#include "mainwindow/frame/main_window_controls.h"

#include "platform/ui/image_list.h"

namespace qelm {

TMainWindowControls::TMainWindowControls() = default;
TMainWindowControls::~TMainWindowControls() = default;

} // namespace qelm
