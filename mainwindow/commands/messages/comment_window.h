#pragma once
// The window side of the log entries' comments: the main window's question, and the log lists
// that show a changed comment.

#include "mainwindow/commands/messages/comment_commands.h"
#include "mainwindow/common/window_boxes.h"

#include <functional>
#include <memory>
#include <utility>

namespace qelm {

struct TDriverActivityControls;
struct TVehicleActivityControls;

struct TCommentLogRefresh {
    std::function<void(TDriverData&)> Driver;
    std::function<void(TVehicleData&)> Vehicle;
};

class TCommentWindow final : public TCommentCommandsUi {
public:
    TCommentWindow(TWindowBoxes& boxes, TCommentLogRefresh refresh)
        : FBoxes(boxes), FRefresh(std::move(refresh)) {}

    QWidget* Owner() override { return FBoxes.Owner(); }
    bool AskYesNo(const std::string& text, bool defaultNo) override {
        return FBoxes.AskYesNo(text, defaultNo);
    }
    void RefreshDriverLogList(TDriverData& driver) override { FRefresh.Driver(driver); }
    void RefreshVehicleLogList(TVehicleData& vehicle) override { FRefresh.Vehicle(vehicle); }

private:
    TWindowBoxes& FBoxes;
    TCommentLogRefresh FRefresh;
};

using TCommentCommandsParts =
    std::pair<std::unique_ptr<TCommentCommandsUi>, std::unique_ptr<TCommentCommands>>;

// The commands over their window side, taking over the comment events of both pages' logs.
TCommentCommandsParts MakeCommentCommands(TWindowBoxes& boxes, TCommentLogRefresh refresh,
                                          const TDriverActivityControls& driverPage,
                                          const TVehicleActivityControls& vehiclePage);

} // namespace qelm
