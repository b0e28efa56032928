#pragma once
// What the controllers' window sides share of the main window: its boxes, its progress panel and
// its pages. The window fills it once; each window side takes it with the few parts of its own.

#include "mainwindow/common/window_boxes.h"
#include "mainwindow/common/window_pages.h"
#include "mainwindow/common/window_progress.h"

namespace qelm {

struct TMainWindowServices {
    TWindowBoxes& Boxes;
    TWindowProgress& Progress;
    TWindowPages& Pages;
};

} // namespace qelm
