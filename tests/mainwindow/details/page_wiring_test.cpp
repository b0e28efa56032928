// The details pages', loads', notebooks', prints' and reports' wiring over the main window's
// controls laid down on a bare widget, with the activity pages built, on a scripted window: each
// control or event reaches its concern without the window around it.
#include "archive/data_provider.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/menu_entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "controls/flat_progress_bar.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/driver_event.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vehicle_event.h"
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/activity_pages/driver_report_menu.h"
#include "mainwindow/activity_pages/view_printer.h"
#include "mainwindow/commands/messages/comment_window.h"
#include "mainwindow/commands/records/detail_window.h"
#include "mainwindow/details/detail_load_window.h"
#include "mainwindow/details/detail_pages_wiring.h"
#include "mainwindow/frame/notebook_page_changes.h"
#include "mainwindow/lists/master_load_window.h"
#include "mainwindow/loop/main_loop.h"
#include "mainwindow/loop/main_services.h"
#include "mainwindow/sending/send_queue.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/attest_list_form.h"
#include "reports/driver_report_jobs.h"
#include "reports/page_builder.h"
#include "startup/languages.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/mainwindow/common/fake_main_window.h"
#include "tests/mainwindow/frame/laid_down_window.h"
#include "tests/mainwindow/frame/window_runners.h"
#include "tests/mainwindow/loop/recording_tasks.h"
#include "vehicleviews/veh_log_list.h"

#include <QApplication>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {
namespace {

const std::string DriverKey = "013_DRIVER", VehicleKey = "013_VEHICLE";

// The window laid down with both activity pages built as the window builds them, an active driver
// and vehicle in the tables, and the scripted window the wiring talks to.
class PageWiring : public test::TLaidDownWindow {
protected:
    void SetUp() override {
        TLaidDownWindow::SetUp();
        DriversTable = std::make_unique<TDriversTable>();
        VehiclesTable = std::make_unique<TVehiclesTable>();
        DriversTable->Add(std::make_unique<TDriverData>(DriverKey))->SetActive(1);
        VehiclesTable->Add(std::make_unique<TVehicleData>(VehicleKey))->SetActive(1);
        FHint = std::make_unique<TActivityHint>(FPages.Vehicle->Tab().High->viewport());
        FPages.Vehicle->Build(C.FActionImageList.get(), *FHint);
        FPages.Driver->Build(C.FActionImageList.get(), *FHint, C.FEntries);
    }
    void TearDown() override {
        test::ResetWindowRunners();
        FHint.reset();
        VehiclesTable.reset();
        DriversTable.reset();
        TLaidDownWindow::TearDown();
    }
    const TDriverActivityControls& DriverViews() const { return FPages.Driver->Controls(); }
    const TVehicleActivityControls& VehicleViews() const { return FPages.Vehicle->Controls(); }

    test::TFakeMainWindow FWindow;
    std::unique_ptr<TActivityHint> FHint;
};

// The entries of a record and of an active one follow the record on show; the driver's messages
// follow the active driver and are cleared without one; the no-data panel follows the page's
// clearing and its filling.
TEST_F(PageWiring, TheDetailsPagesEntriesAndMessagesFollowTheRecordOnShow) {
    TMainServices services;
    TDetailPagesWiring wiring(FWindow.Services(), C, FMasters.Controls(), *FPages.Driver, *FPages.Vehicle,
                              services, {FWindow.Noting("clear messages"), [this](const std::string& key) {
                                             FWindow.Note("messages of " + key);
                                         }});
    const TMainEntries& e = C.FEntries;
    const struct {
        const char* Step;
        std::function<void()> Show;
        std::vector<TEntryS*> Enabled;
        std::vector<TEntryS*> Disabled;
        std::vector<std::string> Calls;
    } steps[] = {
        {"driver",
         [&] { wiring.Pages().ShowDriver(DriverKey, false); },
         {e.DrvOvPrint.get(), e.DrvFindVehicles.get(), e.DrvOvEdit.get()},
         {e.DrvActivate.get()},
         {"messages of " + DriverKey, "update no-data", "update no-data"}},
        {"no driver",
         [&] { wiring.Pages().ShowDriver("013_GONE", false); },
         {},
         {e.DrvOvPrint.get(), e.DrvOvEdit.get()},
         {"clear messages", "update no-data", "update no-data"}},
        {"vehicle",
         [&] { wiring.Pages().ShowVehicle(VehicleKey, false); },
         {e.VehOvPrint.get(), e.VehOvEdit.get(), e.VehDeactivate.get()},
         {e.VehActivate.get()},
         {"update no-data", "update no-data"}},
        {"no vehicle",
         [&] { wiring.Pages().ShowVehicle("013_GONE", false); },
         {e.VehDeactivate.get()},
         {e.VehOvPrint.get(), e.VehOvEdit.get()},
         {"update no-data", "update no-data"}},
    };
    for (const auto& s : steps) {
        FWindow.Calls.clear();
        s.Show();
        for (TEntryS* entry : s.Enabled)
            EXPECT_TRUE(entry->Enabled()) << s.Step << ": " << entry->Name;
        for (TEntryS* entry : s.Disabled)
            EXPECT_FALSE(entry->Enabled()) << s.Step << ": " << entry->Name;
        EXPECT_EQ(FWindow.Calls, s.Calls) << s.Step;
    }
}

// Each notebook's page change reaches its own step; those of the records' details and activity
// views only bring the no-data panel up to date.
TEST_F(PageWiring, EachNotebooksPageChangeReachesItsStep) {
    WireNotebookPageChanges(C.FNotebooks, DriverViews(), VehicleViews(), FWindow,
                            {FWindow.Noting("main page"), FWindow.Noting("branch tools")});
    const TFormNotebooks& n = C.FNotebooks;
    const struct {
        TZeqNotebook* Notebook;
        const char* Call;
    } cases[] = {
        {n.Main, "main page"},
        {n.CompanyDetails, "branch tools"},
        {n.DriverDetails, "update no-data"},
        {DriverViews().Views, "update no-data"},
        {n.VehicleDetails, "update no-data"},
        {VehicleViews().Views, "update no-data"},
    };
    for (const auto& c : cases) {
        FWindow.Calls.clear();
        c.Notebook->OnPageChanged(c.Notebook);
        EXPECT_EQ(FWindow.Calls, std::vector<std::string>{c.Call}) << c.Notebook->objectName().toStdString();
    }
}

// A detail cache's load shows on the window's own bar and panel, the window disabled meanwhile.
TEST_F(PageWiring, ADetailLoadRunsOnTheWindowsPanelAndBar) {
    test::TVehicleFileFolder folder;
    TDriverDetailsDataList drivers;
    TVehicleDetailsDataList vehicles{folder, TTimeZone{0, false}};
    TDetailLoading loading(FWindow.Services(), *C.FInitProgressBar, *FPages.Driver, *FPages.Vehicle, drivers,
                           vehicles);
    const struct {
        const char* Step;
        std::function<void()> Event;
        std::vector<std::string> Calls;
    } steps[] = {
        {"driver start",
         [&] { drivers.OnDetailsLoadStart(DriverKey, 2); },
         {"disable", "panel: " + LangText(1548)}},
        {"driver progress", [&] { drivers.OnDetailsProgress(DriverKey, 50); }, {}},
        {"driver end", [&] { drivers.OnDetailsLoaded(DriverKey); }, {"enable", "hide panel"}},
        {"vehicle start",
         [&] { vehicles.OnLoadStart(VehicleKey, 1); },
         {"disable", "panel: " + LangText(1549)}},
    };
    for (const auto& s : steps) {
        FWindow.Calls.clear();
        s.Event();
        EXPECT_EQ(FWindow.Calls, s.Calls) << s.Step;
    }
    EXPECT_EQ(C.FInitProgressBar->Position(), ProgressValue(50));
    EXPECT_TRUE(drivers.OnDropping && vehicles.OnDropping);
}

// The provider's records reach the master lists; its load disables the window on the centred
// panel and, once the loop, lists and status bar took the data up, ends ready.
TEST_F(PageWiring, TheProvidersRecordsAndLoadReachTheListsAndThePanel) {
    TRecordingTasks tasks;
    TSendQueue sends;
    TMainLoop loop(
        tasks, *Settings, sends, [] { return 1000u; }, [] { return EncodeDate(2026, 3, 2); });
    TXeltDataProvider provider;
    TMasterLoading loading(
        FWindow.Services(), C, FMasters, loop, provider,
        {[this](QWidget* panel) { FWindow.Note(panel == C.FInitPanel ? "centre" : "other"); },
         FWindow.Noting("ready")});
    TDriverData driver(DriverKey);
    TVehicleData vehicle(VehicleKey);
    driver.SetActive(1);
    vehicle.SetActive(1);
    provider.OnDriverAdded(driver);
    provider.OnVehicleAdded(vehicle);
    EXPECT_EQ(FMasters.Controls().ActiveDrivers->GetItemCount(), 1);
    EXPECT_EQ(FMasters.Controls().ActiveVehicles->GetItemCount(), 1);
    FWindow.Calls.clear();
    provider.OnLoadStart(provider);
    EXPECT_EQ(FWindow.Calls, (std::vector<std::string>{"disable", "centre", "process"}));
    EXPECT_FALSE(C.FInitPanel->isHidden());
    provider.OnProgress(50, 3);
    EXPECT_EQ(C.FInitProgressBar->Position(), ProgressValue(50));
    FWindow.Calls.clear();
    provider.OnLoadEnd(provider);
    EXPECT_EQ(FWindow.Calls,
              (std::vector<std::string>{"status bar counts", "enable", "hide panel", "ready", "process"}));
}

// The overview tabs' print entries print the master data of the record on show.
TEST_F(PageWiring, TheOverviewPrintEntriesPrintTheRecordOnShow) {
    std::vector<std::string> lists;
    CompanyListPagesRunner = [&](int kind, const std::string& id) {
        lists.push_back(std::to_string(kind) + " " + id);
        return TPageBuilder([](TPrintPreview&) {});
    };
    RunPrintFormRunner = [](QWidget*, const TPrintRequest&) { return true; };
    TViewPrinter printer(FForm);
    printer.WireOverviewPrints(C);
    const auto click = [](const std::unique_ptr<TEntryS>& entry) { entry->OnClick(entry.get()); };
    click(C.FEntries.DrvOvPrint);
    C.FDriverCaptionBar->SetDriver(DriversTable->Find(DriverKey));
    C.FVehicleCaptionBar->SetVehicle(VehiclesTable->Find(VehicleKey));
    click(C.FEntries.DrvOvPrint);
    click(C.FEntries.VehOvPrint);
    EXPECT_EQ(lists, (std::vector<std::string>{"5 " + DriverKey, "6 " + VehicleKey}));
}

// The three report entries open one menu; without a selected driver the totals do nothing, for a
// driver without data they say so, and the attestation without a branch asks for one first and
// stops while none was made.
TEST_F(PageWiring, TheReportEntriesOpenOneMenuWhoseAttestationAsksForABranchFirst) {
    int branchesMade = 0;
    TDriverReportMenu reports(
        FWindow.Services(), FMasters, DriverViews(),
        {[this](const std::string& key) { FWindow.Note("reload " + key); }, [&] { ++branchesMade; }});
    const auto opened = [this](TEntryS* entry) {
        entry->OnClick(entry);
        QApplication::processEvents();
        TXPExActionMenu* shown = nullptr;
        for (TXPExActionMenu* menu : FWindow.Window.findChildren<TXPExActionMenu*>())
            if (menu->isVisible())
                shown = menu;
        if (shown)
            shown->close();
        return shown;
    };
    TXPExActionMenu* menu = opened(DriverViews().Report);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(opened(DriverViews().ShiftsReport), menu);
    EXPECT_EQ(opened(DriverViews().RemTimesReport), menu);
    const std::string ask = "confirm: " + LangText(2921) + "|" + LangText(2922);
    const struct {
        const char* Step;
        int Item;
        std::deque<bool> Answers;
        std::vector<std::string> Calls;
        int BranchesMade;
    } steps[] = {
        {"week, no driver", 0, {}, {}, 0},
        {"attestation, refused", 3, {false}, {ask}, 0},
        {"attestation, no branch made", 3, {true}, {ask}, 1},
    };
    for (const auto& s : steps) {
        FWindow.Calls.clear();
        FWindow.Answers = s.Answers;
        branchesMade = 0;
        menu->actions()[s.Item]->trigger();
        EXPECT_EQ(FWindow.Calls, s.Calls) << s.Step;
        EXPECT_EQ(branchesMade, s.BranchesMade) << s.Step;
    }
    // The totals of the selected driver's period without data only say which period.
    DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
    FMasters.DriverAdded(*DriversTable->Find(DriverKey));
    FMasters.Controls().ActiveDrivers->SetItemIndex(0);
    for (const auto& [item, command] :
         {std::pair{0, TDriverReportCommand::Week}, std::pair{1, TDriverReportCommand::Month}}) {
        FWindow.Calls.clear();
        menu->actions()[item]->trigger();
        EXPECT_EQ(FWindow.Calls, std::vector<std::string>{"info: " + NoAnalysableDataText(DriverReportPeriod(
                                                                         command, int(Date())))});
    }
    DriverDetailsList.reset();
    FWindow.ShownDriver = DriverKey;
    EXPECT_EQ(reports.ShownDriver().Key, DriverKey);
    reports.ShownDriver().ShowAgain();
    EXPECT_EQ(FWindow.Calls.back(), "reload " + DriverKey);
}

// The driver views' attestation clicks open the day's attestations; both logs' comment events
// reach the comment commands, which ask for the text.
TEST_F(PageWiring, AttestationClicksAndCommentEventsReachTheirCommands) {
    TRecordingTasks tasks;
    TSendQueue sends;
    TMainLoop loop(
        tasks, *Settings, sends, [] { return 1000u; }, [] { return EncodeDate(2026, 3, 2); });
    auto [detailWindow, details] = MakeDetailCommands(FWindow.Services(), FMasters, loop, {}, DriverViews());
    auto [commentWindow, comments] = MakeCommentCommands(FWindow, {}, DriverViews(), VehicleViews());
    std::vector<std::string> opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* list = dynamic_cast<TAttestListForm*>(widget); list && list->isVisible()) {
                opened.push_back("attestations");
                list->CloseButtonClick();
            }
    });
    poll.start(5);
    DriverViews().LogList->OnAttestClick(DriverKey, int(EncodeDate(2026, 3, 2)));
    DriverViews().UseList->OnAttestClick(DriverKey, int(EncodeDate(2026, 3, 2)));
    poll.stop();
    EXPECT_EQ(opened, (std::vector<std::string>{"attestations", "attestations"}));

    int asked = 0;
    ExecuteCommentFormRunner = [&](QWidget*, std::string&) {
        ++asked;
        return false;
    };
    TDriverEventData driverEntry;
    TVehicleEventData vehicleEntry;
    EXPECT_FALSE(DriverViews().LogList->OnAddComment(driverEntry));
    EXPECT_FALSE(VehicleViews().LogList->OnAddComment(vehicleEntry));
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace qelm
