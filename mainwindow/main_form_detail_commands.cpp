// The main window's side of the commands on a record beyond its page and of the log entries'
// comments, and the activity views' events wired to them.
#include "chrome/kuvo_list_view.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/comment_commands.h"
#include "mainwindow/detail_commands.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/main_loop.h"
#include "vehicleviews/veh_log_list.h"

namespace qelm {

class THobixMainForm_2934::TCommentWindow final : public TCommentCommandsUi {
public:
    explicit TCommentWindow(THobixMainForm_2934& form) : F(form) {}

    QWidget* Owner() override { return &F; }
    bool AskYesNo(const std::string& text, bool defaultNo) override { return F.AskYesNo(text, defaultNo); }
    void RefreshDriverLogList(TDriverData& driver) override { F.RefreshDriverLogList(&driver); }
    void RefreshVehicleLogList(TVehicleData& vehicle) override { F.RefreshVehicleLogList(&vehicle); }

private:
    THobixMainForm_2934& F;
};

class THobixMainForm_2934::TDetailWindow final : public TDetailCommandsUi {
public:
    explicit TDetailWindow(THobixMainForm_2934& form) : F(form) {}

    QWidget* Owner() override { return &F; }
    std::string SelectedDriverKey() override { return F.Masters().ActiveDrivers->SelectedKey(); }
    std::string SelectedVehicleKey() override { return F.Masters().ActiveVehicles->SelectedKey(); }
    std::string ShownDriverKey() override { return F.ShownDriverKey(); }
    std::string ShownVehicleKey() override { return F.ShownVehicleKey(); }
    void DriverReloadWanted() override { F.FParts->FLoop->RequestDriverReload(); }
    void VehicleReloadWanted() override { F.FParts->FLoop->RequestVehicleReload(); }
    void DriverAttestsChanged(const std::string& driverKey, const TAttestData* attest) override {
        F.DriverAttestsChanged(driverKey, attest);
    }

private:
    THobixMainForm_2934& F;
};

void THobixMainForm_2934::WireDetailCommands() {
    FParts->FDetailWindow = std::make_unique<TDetailWindow>(*this);
    FParts->FDetails = std::make_unique<TDetailCommands>(*FParts->FDetailWindow);
    const auto showDayAttests = [this](const std::string& key, int day) {
        FParts->FDetails->ShowDayAttests(key, day);
    };
    DriverViews().LogList->OnAttestClick = showDayAttests;
    DriverViews().UseList->OnAttestClick = showDayAttests;
    FParts->FCommentWindow = std::make_unique<TCommentWindow>(*this);
    FParts->FComments = std::make_unique<TCommentCommands>(*FParts->FCommentWindow, *DriverViews().LogList,
                                                           *VehicleViews().LogList);
}

} // namespace qelm
