/*
 * Checks that the find windows for vehicles and drivers open for the right record, whether they
 * are asked for by a toolbar entry or by a link in the caption bar. The fixture loads a main
 * window over a generated archive, and a helper runs the request while a timer notes the name
 * shown in the window and closes it again. The returned names therefore tell both which record was
 * used and how often a window opened.
 */
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/tool_bar_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "controls/zeq_label.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/find_drivers_form.h"
#include "reportforms/find_vehicles_form.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/support/modal_steps.h"
#include <QApplication>

namespace qelm {
namespace {

// The generated archive in a loaded main window.
class MainFormFindCommands : public test::TMainFormSandbox {
protected:
    THobixMainForm_2934& Loaded() {
        test::WriteListArchive(1, 3, 1);
        THobixMainForm_2934& form = Form();
        form.resize(1200, 800);
        // The pending start-up steps and the import countdowns are turned off before the first
        // tick, so that the ticks below serve to load the lists.
        TMainLoopState& state = form.Loop().StateForTests();
        state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
        state.ImportFolder1Countdown = state.ImportFolder2Countdown = state.RemoteFolderImportCountdown = -1;
        for (int tick = 0; tick < 3; ++tick)
            form.Loop().Tick();
        return form;
    }
    // Calls the entry's handler directly and passes the entry itself as the sender.
    static void Click(THobixMainForm_2934& form, const char* name = "FDrvFindVehiclesEntry") {
        TEntryS* entry = form.Entry(name);
        entry->OnClick(entry);
    }
    // The name label of every window of that kind that opened while `act` ran; a second request
    // while one is open is made from inside it.
    template <class TWindow = TFindVehiclesForm>
    std::vector<std::string> Opened(const std::function<void()>& act) {
        std::vector<std::string> names;
        bool asked = false;
        QTimer watch;
        // The find window holds up act() while it is open, so it can only be watched and closed
        // from a timer running meanwhile.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* window = dynamic_cast<TWindow*>(widget); window && window->isVisible()) {
                    names.push_back(window->NameLabel->Caption());
                    if (!asked) {
                        // Set before the nested call, which could otherwise start further requests
                        // from inside itself. If the second request opened another window, more
                        // than one name would be collected and the comparisons with a single name
                        // would fail.
                        asked = true;
                        act();
                    }
                    // Closing the window lets the waiting act() return.
                    window->CloseButtonClick();
                }
        });
        // Has to start before act(), since that call comes back only after the window is closed.
        watch.start(0);
        act();
        return names;
    }
};

TEST_F(MainFormFindCommands, FindVehiclesOpensForTheSelectedDriverOnceAtATime) {
    THobixMainForm_2934& form = Loaded();
    TKuvoListView* list = test::ListView(form, "FActiveDriverListView");
    ASSERT_GT(list->GetItemCount(), 0);
    // With no row selected the entry must open nothing, so no name is collected.
    list->SetItemIndex(-1);
    EXPECT_TRUE(Opened([&] { Click(form); }).empty());
    list->SetItemIndex(0);
    const TDriverData* driver = DriversTable->Find(list->GetItem(0)->Key);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(Opened([&] { Click(form); }),
              std::vector<std::string>{driver->FirstNames + " " + driver->Surname});
}

TEST_F(MainFormFindCommands, TheLastVehiclesLinkOpensForTheShownDriver) {
    THobixMainForm_2934& form = Loaded();
    auto* bar = form.findChild<TDriverDetailsCaptionBar*>("FDriverCaptionBar");
    TDriverData* driver = DriversTable->Find(test::ListDriverKey(1));
    ASSERT_NE(driver, nullptr);
    // The driver is put into the bar directly, so the link is tested with the bar's own driver and
    // not through a selection in the list.
    bar->SetDriver(driver);
    EXPECT_EQ(Opened([&] { bar->OnLastVehiclesClick(bar->Driver()); }),
              std::vector<std::string>{driver->FirstNames + " " + driver->Surname});
}

TEST_F(MainFormFindCommands, FindDriversOpensForTheSelectedVehicleAndFromTheCaptionBar) {
    THobixMainForm_2934& form = Loaded();
    TKuvoListView* list = test::ListView(form, "FActiveVehicleListView");
    ASSERT_GT(list->GetItemCount(), 0);
    list->SetItemIndex(-1);
    EXPECT_TRUE(Opened<TFindDriversForm>([&] { Click(form, "FVehFindDriversEntry"); }).empty());
    list->SetItemIndex(0);
    TVehicleData* vehicle = VehiclesTable->Find(list->GetItem(0)->Key);
    ASSERT_NE(vehicle, nullptr);
    // Both ways of asking are for the same vehicle and must show the same single name.
    const std::vector<std::string> shown{vehicle->DisplayName()};
    EXPECT_EQ(Opened<TFindDriversForm>([&] { Click(form, "FVehFindDriversEntry"); }), shown);
    auto* bar = form.findChild<TVehicleDetailsCaptionBar*>("FVehicleCaptionBar");
    bar->SetVehicle(vehicle);
    EXPECT_EQ(Opened<TFindDriversForm>([&] { bar->OnLastDriversClick(bar->Vehicle()); }), shown);
}

} // namespace
} // namespace qelm
