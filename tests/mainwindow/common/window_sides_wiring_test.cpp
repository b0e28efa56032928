// Each concern made over the window's laid-down controls without the window: its entries, menu
// items and links reach the concern, and the concern reaches the scripted window.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/driver_messages.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_message_header.h"
#include "controls/menu_item.h"
#include "dialogs/create_message_form.h"
#include "dialogs/sig_error_form.h"
#include "mainwindow/commands/licences/reminder_window.h"
#include "mainwindow/commands/licences/token_window.h"
#include "mainwindow/commands/messages/message_window.h"
#include "mainwindow/commands/records/caption_bar_links.h"
#include "mainwindow/commands/records/detail_commands.h"
#include "mainwindow/commands/records/detail_window.h"
#include "mainwindow/commands/records/photo_window.h"
#include "mainwindow/commands/records/record_window.h"
#include "mainwindow/commands/signatures/signature_window.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/lists/branch_window.h"
#include "mainwindow/loop/main_loop.h"
#include "mainwindow/sending/sending_controller.h"
#include "mainwindow/sending/sending_window.h"
#include "masterdata/edit_company_form.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/fixtures/message_file.h"
#include "tests/mainwindow/common/fake_main_window.h"
#include "tests/mainwindow/common/shown_box.h"
#include "tests/mainwindow/common/window_sides_fixture.h"
#include "tests/mainwindow/frame/laid_down_window.h"
#include "tests/mainwindow/frame/window_runners.h"
#include "tests/mainwindow/loop/recording_tasks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// The driver's and vehicle's strings serve both as the keys of the records in their tables and as
// the keys of the rows in the lists, so a selected row leads back to its record.
const std::string Branch = "FM000001", DriverKey = "013_DF000000000001", VehicleKey = "WDB0000000001";

// The laid-down controls with one branch, its employee (a card file, a token) and its vehicle (a
// unit file) selected in the master lists; the window the concerns see is scripted.
class WindowSidesWiring : public test::TLaidDownWindow {
protected:
    // The order matters: the folders are set before anything uses them, the records exist before
    // rows with their keys are selected, and the loop is made before the detail window that takes
    // it by reference.
    void SetUp() override {
        TLaidDownWindow::SetUp();
        Settings->DataFolder1 = (FRoot.Path() / "archive").string() + "/";
        Settings->MessageFolder = (FRoot.Path() / "messages").string() + "/";
        Settings->ShowOstrandHint = false;
        // Only the message folder is created. The files card.ddd and unit.ddd are just names in
        // the records, so a test that checks them has to replace the reading.
        fs::create_directories(Settings->MessageFolder);
        CompanyTable = std::make_unique<TCompanyTable>();
        DriversTable = std::make_unique<TDriversTable>();
        VehiclesTable = std::make_unique<TVehiclesTable>();
        CompanyTable->Add(std::make_unique<TCompanyData>(Branch));
        // The table takes ownership of the record, and the pointer it hands back is borrowed. It
        // stays usable until TearDown resets the table.
        FDriver = DriversTable->Add(std::make_unique<TDriverData>(DriverKey));
        FDriver->SetActive(1);
        FDriver->SetCompany(Branch);
        FDriver->SetSurname("Mustermann");
        FDriver->CardFiles.push_back({"card.ddd", 0});
        // A token id that is not empty makes the token entries ask before they go on, which the
        // token test relies on.
        FDriver->LicenceTokenId = "04A1B2C3";
        FVehicle = VehiclesTable->Add(std::make_unique<TVehicleData>(VehicleKey));
        FVehicle->SetCompany(Branch);
        FVehicle->VehicleUnitFiles.push_back({"unit.ddd", 0});
        SelectRow(*Lists().ActiveDrivers, DriverKey);
        SelectRow(*Lists().ActiveVehicles, VehicleKey);
        SelectRow(*Lists().Branches, Branch);
        // Both lambdas return constants, so whatever the loop derives from them stays the same
        // however often it asks during a test.
        FLoop = std::make_unique<TMainLoop>(
            FTasks, *Settings, FSends, [] { return 1000000u; }, [] { return 46000.5; });
        FSendingWindow = std::make_unique<TSendingWindow>(FWindow.Services(), FOptions);
        FSending =
            std::make_unique<TSendingController>(*FSendingWindow, (FRoot.Path() / "temp").string() + "/");
        // The last argument takes an attestation and does nothing with it, because no test here
        // follows an attestation any further.
        FDetailWindow = std::make_unique<TDetailWindow>(FWindow.Services(), FMasters, *FLoop,
                                                        [](const std::string&, const TAttestData*) {});
        FDetails = std::make_unique<TDetailCommands>(*FDetailWindow);
    }
    // The commands and the sending controller go before the loop, and the tables go last because
    // FDriver and FVehicle point into them. The base class tears down the controls only after all
    // of that.
    void TearDown() override {
        FDetails.reset();
        FSending.reset();
        FLoop.reset();
        VehiclesTable.reset();
        DriversTable.reset();
        CompanyTable.reset();
        test::ResetWindowRunners();
        // These hooks live outside the fixture, and the composer's lambda captures it. Left set,
        // the hook would let a later test call into a destroyed object.
        ExecuteCreateMessageFormRunner = nullptr;
        ShowSignatureErrorsRunner = nullptr;
        TLaidDownWindow::TearDown();
    }

    const TMasterListControls& Lists() const { return FMasters.Controls(); }
    const TMainEntries& E() const { return C.FEntries; }
    // The new row is appended and then selected as the last one, so index count - 1 must be the
    // row just added. A second call with the same key adds a second row and does not find the
    // first.
    static void SelectRow(TKuvoListView& list, const std::string& key) {
        list.AddItem()->Key = key;
        list.SetItemIndex(list.GetItemCount() - 1);
    }
    // The lambda keeps a reference to the owning pointer, not to the entry, and reads the handler
    // at the click. The pointer passed in must therefore outlive the lambda, as the members of
    // C.FEntries do; a temporary would not.
    static std::function<void()> Clicked(const std::unique_ptr<TEntryS>& entry) {
        return [&entry] { entry->OnClick(entry.get()); };
    }
    // Menu items are held by plain pointer, which is copied, and their handler takes no sender,
    // unlike that of the entries.
    static std::function<void()> Clicked(TMenuItem* item) {
        return [item] { item->OnClick(); };
    }
    // The two callbacks give answers a test can recognise: the id FM000001 is named "Branch
    // FM000001", and a request for a driver's messages is noted with its key. The caller receives
    // all three parts and keeps them for as long as it clicks.
    std::tuple<std::unique_ptr<TReminderWindow>, std::unique_ptr<TReminders>, std::unique_ptr<TLicenceChecks>>
    Reminders() {
        return MakeReminders(
            FWindow, *FSending, *FLoop, C, [](const std::string& id) { return "Branch " + id; },
            [this](const std::string& key) { FWindow.Note("messages of " + key); });
    }

    // Control only labels a failure. Expected is the complete list of notes in their order, not a
    // selection of them.
    struct TClickCase {
        const char* Control;
        std::function<void()> Click;
        Calls Expected;
    };
    // Each click notes exactly its calls on the scripted window.
    void ExpectCalls(const std::vector<TClickCase>& cases) {
        for (const TClickCase& c : cases) {
            // Notes from making the concern or from the case before would spoil the comparison,
            // which covers the whole list: an additional call fails just like a missing one.
            FWindow.Calls.clear();
            c.Click();
            EXPECT_EQ(FWindow.Calls, c.Expected) << c.Control;
        }
    }

    // The scripted window, the tasks, the queue and the options are declared ahead of the objects
    // that are given them by reference. Members are destroyed in reverse order, so these four go
    // last.
    test::TFakeMainWindow FWindow;
    TRecordingTasks FTasks;
    TSendQueue FSends;
    test::TNotedOptions FOptions;
    std::unique_ptr<TMainLoop> FLoop;
    std::unique_ptr<TSendingWindow> FSendingWindow;
    std::unique_ptr<TSendingController> FSending;
    std::unique_ptr<TDetailWindow> FDetailWindow;
    std::unique_ptr<TDetailCommands> FDetails;
    // Both are null until SetUp and are owned by the tables, so they must not be used once
    // TearDown has reset those.
    TDriverData* FDriver = nullptr;
    TVehicleData* FVehicle = nullptr;
};

// The two editors are replaced by notes, so the first two cases show only that the entry reaches
// its callback. The archived entry has to note its question and nothing after it.
TEST_F(WindowSidesWiring, RecordEntriesRunTheRecordCommandsAndTheWindowsEditors) {
    // The signature checks are made first because the record commands take them by reference. Both
    // pairs stay in scope until the last click.
    auto [signatureWindow, signatures] = MakeSignatureChecks(FWindow.Services(), C, FMasters, *FSending);
    auto [ui, records] = MakeRecordCommands(FWindow.Services(), C, *FDetails,
                                            {.Lists = FMasters,
                                             .Loop = *FLoop,
                                             .Sending = *FSending,
                                             .Signatures = *signatures,
                                             .UpdateAnniversariesCount = FWindow.Noting("anniversaries"),
                                             .UpdateDueDatesCount = FWindow.Noting("due dates")},
                                            {.EditSelectedDriver = FWindow.Noting("edit selected driver"),
                                             .EditSelectedVehicle = FWindow.Noting("edit selected vehicle")});
    ExpectCalls({{"FDrvOvEditEntry", Clicked(E().DrvOvEdit), {"edit selected driver"}},
                 {"FVehOvEditEntry", Clicked(E().VehOvEdit), {"edit selected vehicle"}},
                 {"FDrvArchivedEntry", Clicked(E().DrvArchived), {"ask, No focused: " + LangText(3568)}}});

    // The list is cleared by hand here because this click is also judged by the row it removes.
    // The item asks nothing first: its notes are just the three refreshes, in this order.
    FWindow.Calls.clear();
    C.FMenuItems.DrvDisableSelected->OnClick();
    EXPECT_EQ(Lists().ActiveDrivers->GetItemCount(), 0);
    EXPECT_EQ(FWindow.Calls, (Calls{"status bar counts", "anniversaries", "due dates"}));
}

TEST_F(WindowSidesWiring, BranchItemsEntriesAndNameLinkRunTheBranchPage) {
    // The stub notes the branch and reports false. The name link still has to note "reactivate"
    // afterwards, so the window is reactivated whatever the editor answers.
    ExecuteEditCompanyRunner = [this](QWidget*, TCompanyData* branch, bool, std::unique_ptr<TCompanyData>&) {
        FWindow.Note("branch editor " + branch->Id);
        return false;
    };
    // The two edit callbacks use the comma operator: they note the record's key and then return
    // false, so no edit counts as made.
    auto [ui, page] = MakeBranchPage(
        FWindow.Services(), C,
        {.Lists = FMasters,
         .Details = *FDetails,
         .Loop = *FLoop,
         .DriverTabs = *C.FDetailTabs.Driver,
         .VehicleTabs = *C.FDetailTabs.Vehicle,
         .EditDriver = [this](TDriverData& driver) { return FWindow.Note("edit " + driver.Key), false; },
         .EditVehicle = [this](TVehicleData& vehicle) { return FWindow.Note("edit " + vehicle.Key), false; },
         .PrintBranchList =
             [this](int kind, const std::string& id) {
                 FWindow.Note("print " + std::to_string(kind) + " " + id);
             }});
    page->ShowBranch(Branch);
    // ShowBranch lists the one driver whose company was set to this branch in SetUp. The row is
    // then selected by hand, since the edit entry works on the selected row, and index 0 would
    // mean nothing in an empty list.
    ASSERT_EQ(C.FLists.BranchDrivers->GetItemCount(), 1);
    C.FLists.BranchDrivers->SetItemIndex(0);
    // Both print items end in the same callback and differ only in the kind they pass, 1 or 7, so
    // swapped wiring would show in the note. The caption bar's link is handed the branch record
    // itself, looked up by its id.
    ExpectCalls(
        {{"CmpPrintDrvListMenuItem", Clicked(C.FMenuItems.CmpPrintDrvList), {"print 1 " + Branch}},
         {"CmpPrintDrvLicenseMenuItem", Clicked(C.FMenuItems.CmpPrintDrvLicense), {"print 7 " + Branch}},
         {"FCmpDrvEditEntry", Clicked(E().CmpDrvEdit), {"edit " + DriverKey}},
         {"FCompanyCaptionBar name",
          [this] { C.FCompanyCaptionBar->OnNameClick(CompanyTable->Find(Branch)); },
          {"branch editor " + Branch, "reactivate"}}});
}

TEST_F(WindowSidesWiring, SignatureEntriesAndItemsCheckTheFilesOfTheirRecords) {
    // Stands in for the error form with a function that does nothing, so no form has to be closed
    // while the test runs.
    ShowSignatureErrorsRunner = [](QWidget*, const TErrorList&, int, const auto&) {};
    auto [ui, checks] = MakeSignatureChecks(FWindow.Services(), C, FMasters, *FSending);
    std::vector<std::string> read;
    // Notes the path and returns no bytes. The test is about which file is asked for, so the file
    // need not exist on disk.
    checks->ReadCheckedFile = [&read](const std::string& path) {
        read.push_back(path);
        return std::vector<std::uint8_t>();
    };
    // Each list holds one record with one file, so the items for all records and for the selected
    // ones both come down to a single path. Drivers' files are expected below CFilesPath and
    // vehicles' files below MFilesPath.
    const struct {
        const char* Control;
        std::function<void()> Click;
        std::string File;
    } cases[] = {
        {"FDrvSignatureEntry", Clicked(E().DrvSignature), Settings->CFilesPath() + "card.ddd"},
        {"DrvCheckSignatureAll", Clicked(C.FMenuItems.DrvCheckSignatureAll),
         Settings->CFilesPath() + "card.ddd"},
        {"FVehSignatureEntry", Clicked(E().VehSignature), Settings->MFilesPath() + "unit.ddd"},
        {"VehCheckSignatureSelected", Clicked(C.FMenuItems.VehCheckSignatureSelected),
         Settings->MFilesPath() + "unit.ddd"},
    };
    for (const auto& c : cases) {
        read.clear();
        c.Click();
        // The comparison is with a list of exactly one path, so a file that is read twice fails as
        // well as a wrong one.
        EXPECT_EQ(read, Calls{c.File}) << c.Control;
    }
}

// A driver holding a token already is asked about first, from the page it is selected on.
TEST_F(WindowSidesWiring, TokenEntriesOfTheOverviewAndTheBranchAskForTheirPagesDriver) {
    auto [reminderWindow, reminders, checks] = Reminders();
    // The tokens get a reference to this holder rather than to a controller, so it can be empty.
    // It is declared before them and thus outlives them.
    const std::unique_ptr<TDeviceController> noDevices;
    auto [ui, tokens] =
        MakeLicenceTokens(FWindow.Services(), C, {FMasters, *C.FLists.BranchDrivers, noDevices, *checks});
    // The same driver is now selected in the branch's list too, so both pages lead to the same
    // question.
    SelectRow(*C.FLists.BranchDrivers, DriverKey);
    // Built from LangText, so the expected question follows the language that is loaded rather
    // than a fixed wording.
    const std::string ask =
        "ask, No focused: " + LangText(2967) + "|" + LangText(2968) + "||<b>" + LangText(2969);
    // The page is set before the click because it decides whose selection counts: 0 goes with the
    // overview's entry, 2 with the branch's.
    FWindow.Page = 0;
    ExpectCalls({{"FDrvOvTokenEntry", Clicked(E().DrvOvToken), {ask}}});
    FWindow.Page = 2;
    ExpectCalls({{"FCmpDrvTokenEntry", Clicked(E().CmpDrvToken), {ask}}});
}

TEST_F(WindowSidesWiring, OverviewEntriesCollapseAndExpandEveryGroupOfTheirList) {
    auto [ui, photos] = MakeRecordPhotos(FWindow.Services(), C, FMasters);
    // The lists have no groups to collapse until a record is shown in them.
    C.FDriverMasterDataList->ShowDriver(FDriver);
    C.FVehicleMasterDataList->ShowVehicle(FVehicle);
    const struct {
        const char* Prefix;
        TEntryS* Collapse;
        TEntryS* Expand;
        TXeltMasterDataList* List;
    } cases[] = {{"FDrvOv", E().DrvOvCollapse.get(), E().DrvOvExpand.get(), C.FDriverMasterDataList},
                 {"FVehOv", E().VehOvCollapse.get(), E().VehOvExpand.get(), C.FVehicleMasterDataList}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Prefix);
        c.Collapse->OnClick(c.Collapse);
        // The states are saved before they are read, after either click, so that GroupStates
        // returns what the click has just done. It gives one character for each group: three
        // groups would read "+++" when collapsed and "---" when expanded.
        c.List->SaveGroupStates();
        const std::string collapsed = c.List->GroupStates();
        c.Expand->OnClick(c.Expand);
        c.List->SaveGroupStates();
        const std::string expanded = c.List->GroupStates();
        // Without groups both strings would be empty and equal to a string of zero signs, so the
        // two comparisons below would pass without testing anything.
        ASSERT_FALSE(collapsed.empty());
        EXPECT_EQ(collapsed, std::string(collapsed.size(), '+'));
        EXPECT_EQ(expanded, std::string(expanded.size(), '-'));
    }
}

// The reminders' window is made before the checks: a driver message still reaches them.
TEST_F(WindowSidesWiring, RemindersLeaveDriverMessagesThroughTheChecksMadeWithThem) {
    auto [window, reminders, checks] = Reminders();
    // The call goes through the interface type, the way a caller that knows only the interface
    // makes it. It has to note the messages of the driver and leave one message file on disk.
    static_cast<TRemindersUi&>(*window).SendDriverMessage(DriverKey, "Mustermann", "Licence check", "Today");
    EXPECT_EQ(FWindow.Calls, Calls{"messages of " + DriverKey});
    // The search goes into subfolders because messages lie in a folder named after the driver's
    // key. Each comparison adds 0 or 1, so other files do not count.
    int written = 0;
    for (const auto& file : fs::recursive_directory_iterator(Settings->MessageFolder))
        written += file.path().extension() == ".zeqmsg";
    EXPECT_EQ(written, 1);
    // The name comes from the callback given in Reminders(), which shows that the window also
    // passes questions on to it.
    EXPECT_EQ(static_cast<TLicenceChecksUi&>(*window).BranchName(Branch), "Branch " + Branch);
}

TEST_F(WindowSidesWiring, MessageEntriesOpenTheComposerForTheSelectedDriverAndMessage) {
    // The folder carries the driver's key, and the file name repeats the mail date below:
    // 2024-03-01 10:15 becomes 20240301101500, with 00 for the seconds.
    const fs::path file = fs::path(Settings->MessageFolder) / DriverKey / "20240301101500.zeqmsg";
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the tab loads it.
    std::ofstream(file, std::ios::binary)
        << test::DriverMessageText(DriverKey, "Oldest", test::MailDate(2024, 3, 1, 10, 15), "Text");
    // Noting the topic it is handed tells the two entries apart: creating passes an empty one,
    // editing passes that of the selected message. False means that nothing was composed.
    ExecuteCreateMessageFormRunner = [this](QWidget*, const std::string&, std::string& topic, std::string&) {
        FWindow.Note("composer: " + topic);
        return false;
    };
    // Made before the tab, which is given it, so it is destroyed after the tab.
    TNewsHandler news(Settings->MessageFolder);
    auto [ui, tab] = MakeMessageTab(FWindow.Services(), C, FMasters, news,
                                    [this](const std::string& key) { FWindow.Note("watch " + key); });
    tab->LoadDriverMessages(DriverKey);
    // Loading alone must put the only message into the header, for no row is selected by hand
    // here. The edit entry below relies on that same selection.
    ASSERT_EQ(C.FLists.Messages->GetItemCount(), 1);
    EXPECT_EQ(C.FMessageHeader->MsgTopic(), "Oldest");
    ExpectCalls({{"FMsgCreateEntry", Clicked(E().MsgCreate), {"composer: "}},
                 {"FMsgEditEntry", Clicked(E().MsgEdit), {"composer: Oldest"}}});
}

TEST_F(WindowSidesWiring, CaptionBarLinksGoToTheRecordsBranchItsVehiclesItsAttestationsAndItsLicenceChecks) {
    // The branch and the checks go to the callbacks given here, while the vehicle link reaches the
    // scripted window directly, which notes it in its own words.
    WireCaptionBarLinks(
        C, *FDetails, FWindow,
        {.GoToBranch =
             [this](const std::string& id, const std::string& driverKey, const std::string& vehicleKey) {
                 FWindow.Note("branch " + id + " " + driverKey + " " + vehicleKey);
             },
         .ShowLicenceChecks = [this](TDriverData* driver) { FWindow.Note("checks " + driver->Key); }});
    // The branch note joins three parts with spaces, and the key that does not apply stays empty.
    // The driver's link therefore ends in a space, and the vehicle's has two spaces between the
    // branch and the vehicle key.
    ExpectCalls({{"driver's branch",
                  [this] { C.FDriverCaptionBar->OnCompanyClick(FDriver); },
                  {"branch " + Branch + " " + DriverKey + " "}},
                 {"driver's vehicle",
                  [this] { C.FDriverCaptionBar->OnVehicleClick(VehicleKey); },
                  {"go to vehicle " + VehicleKey}},
                 {"driver's checks",
                  [this] { C.FDriverCaptionBar->OnLicenceCheckClick(FDriver); },
                  {"checks " + DriverKey}},
                 {"vehicle's branch",
                  [this] { C.FVehicleCaptionBar->OnCompanyClick(FVehicle); },
                  {"branch " + Branch + "  " + VehicleKey}}});

    EXPECT_EQ(test::ShownBoxText([this] { C.FDriverCaptionBar->OnAttestationsClick(FDriver); }),
              LangText(2216))
        << "the driver's attestations, of which it has none";

    FWindow.Calls.clear();
    // This comes last because it takes the branch away from the shared record, and the first case
    // above needs it.
    FDriver->SetCompany("");
    C.FDriverCaptionBar->OnCompanyClick(FDriver);
    EXPECT_TRUE(FWindow.Calls.empty()) << "a driver without branch has no branch to go to";
}

} // namespace
} // namespace qelm
