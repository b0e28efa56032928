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

class THobixMainForm_2934::TParts::TCommentWindow final : public TCommentCommandsUi {
public:
    explicit TCommentWindow(TParts& parts) : F(parts) {}

    QWidget* Owner() override { return &F.Form; }
    bool AskYesNo(const std::string& text, bool defaultNo) override {
        return F.Form.AskYesNo(text, defaultNo);
    }
    void RefreshDriverLogList(TDriverData& driver) override { F.Form.RefreshDriverLogList(&driver); }
    void RefreshVehicleLogList(TVehicleData& vehicle) override { F.Form.RefreshVehicleLogList(&vehicle); }

private:
    TParts& F;
};

class THobixMainForm_2934::TParts::TDetailWindow final : public TDetailCommandsUi {
public:
    explicit TDetailWindow(TParts& parts) : F(parts) {}

    QWidget* Owner() override { return &F.Form; }
    std::string SelectedDriverKey() override { return F.Masters().ActiveDrivers->SelectedKey(); }
    std::string SelectedVehicleKey() override { return F.Masters().ActiveVehicles->SelectedKey(); }
    std::string ShownDriverKey() override { return F.ShownDriverKey(); }
    std::string ShownVehicleKey() override { return F.ShownVehicleKey(); }
    void DriverReloadWanted() override { F.FLoop->RequestDriverReload(); }
    void VehicleReloadWanted() override { F.FLoop->RequestVehicleReload(); }
    void DriverAttestsChanged(const std::string& driverKey, const TAttestData* attest) override {
        F.Form.DriverAttestsChanged(driverKey, attest);
    }

private:
    TParts& F;
};

void THobixMainForm_2934::TParts::WireDetailCommands() {
    FDetailWindow = std::make_unique<TDetailWindow>(*this);
    FDetails = std::make_unique<TDetailCommands>(*FDetailWindow);
    const auto showDayAttests = [this](const std::string& key, int day) {
        FDetails->ShowDayAttests(key, day);
    };
    DriverViews().LogList->OnAttestClick = showDayAttests;
    DriverViews().UseList->OnAttestClick = showDayAttests;
    FCommentWindow = std::make_unique<TCommentWindow>(*this);
    FComments =
        std::make_unique<TCommentCommands>(*FCommentWindow, *DriverViews().LogList, *VehicleViews().LogList);
}

} // namespace qelm
