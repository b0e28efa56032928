/*
 * Builds the window side and the commands as a pair, where the commands work on the two pages' log
 * lists and reach the window through the first half.
 */
#include "mainwindow/commands/messages/comment_window.h"

#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"

namespace qelm {

TCommentCommandsParts MakeCommentCommands(TWindowBoxes& boxes, TCommentLogRefresh refresh,
                                          const TDriverActivityControls& driverPage,
                                          const TVehicleActivityControls& vehiclePage) {
    auto ui = std::make_unique<TCommentWindow>(boxes, std::move(refresh));
    auto commands = std::make_unique<TCommentCommands>(*ui, *driverPage.LogList, *vehiclePage.LogList);
    // The commands keep a reference to the window object; moving the unique_ptr leaves that object
    // in place.
    return {std::move(ui), std::move(commands)};
}

} // namespace qelm
