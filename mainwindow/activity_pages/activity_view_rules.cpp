/*
 * Stateless rules that derive the print orientation, the message for an unexpanded view and the
 * possible collapse commands from the detail level alone.
 */
#include "mainwindow/activity_pages/activity_view_rules.h"

#include "startup/languages.h"

namespace qelm {

std::uint8_t PrintOrientationOf(TDetailLevel level) {
    return level == dlLow ? PrintPortrait : PrintLandscape;
}

std::string NothingExpandedMessage(TDetailLevel level) {
    switch (level) {
    case dlMedium:
        // The bar parts the two lines of the message.
        return LangText(2831) + "|" + LangText(2832);
    case dlLow:
        return LangText(2833) + "|" + LangText(2834);
    default:
        return {};
    }
}

TCollapseMenuItems CollapseMenuItemsOf(int notebookPage) {
    return {true, notebookPage == dlHigh || notebookPage == dlMedium, notebookPage == dlHigh};
}

} // namespace qelm
