#pragma once
// Printing from the activity pages, the overview tabs and the branch page through the print
// preview over a window: a view with nothing expanded says so instead; the preview itself is a
// window of the report engine and does nothing while one is open.

#include "mainwindow/activity_pages/activity_page_host.h"

#include <cstdint>
#include <string>

class QWidget;

namespace qelm {

struct TMainWindowControls;

class TViewPrinter {
public:
    explicit TViewPrinter(QWidget& owner) : FOwner(owner) {}

    // A view of that detail level, printed in the level's orientation, or the message that
    // nothing is expanded.
    void PrintView(int level, bool canPrint, const TViewPages& pages);
    void PrintPages(const TViewPages& pages, std::uint8_t orientation);
    // A branch printout of the kind, portrait: the branch id for kinds 0-4 and 7, the driver key
    // for 5, the vehicle key for 6; nothing without an id.
    void PrintBranchList(int listKind, const std::string& id);
    // The overview tabs' print entries: the master data of the driver or vehicle on show.
    void WireOverviewPrints(const TMainWindowControls& controls);

private:
    QWidget& FOwner;
};

} // namespace qelm
