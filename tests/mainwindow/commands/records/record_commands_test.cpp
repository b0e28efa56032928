/*
 * Checks the commands that edit, deactivate, reactivate and delete drivers and vehicles, at two
 * levels. RecordCommands runs them through the whole main window over a generated archive, while a
 * polling timer answers the message and question boxes they open and keeps the texts for the tests
 * to compare. RecordCommandsAlone gives TRecordCommands bare lists and plays the window itself,
 * noting each callback so that their order can be checked. Editors are replaced by runner
 * functions, and results are read from the tables, the list rows, the details bars and the files
 * on disk.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/menu_entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "controls/jaqo_edit.h"
#include "controls/menu_item.h"
#include "controls/xelt_question.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "dialogs/ask_deactivate_form.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/commands/records/record_commands.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/loop/main_loop.h"
#include "masterdata/edit_driver_form.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "startup/atomic_file.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qelm {
namespace {

// Reads in binary mode, so line ends are compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The generated archive (two branches, six drivers, three vehicles) loaded by the main window;
// message boxes are noted and closed, questions answered as set.
class RecordCommands : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        test::TMainFormSandbox::SetUp();
        // The boxes open inside the command under test, so the test body cannot answer them; the
        // timer does so from the event loop that runs meanwhile. FPoll is a member, so the
        // connection ends with the fixture and its captured pointer does not outlive it.
        QObject::connect(&FPoll, &QTimer::timeout, [this] { AnswerBoxes(); });
        FPoll.start(5);
    }

    THobixMainForm_2934& Loaded(int drivers = 6) {
        test::WriteListArchive(2, drivers, 3);
        return LoadedForm(3);
    }

    // Called every 5 ms. It handles a box only while that box is visible, message boxes first, and
    // leaves the last text in FShown and the whole series in FBoxes.
    void AnswerBoxes() {
        if (MsgBox.Form && MsgBox.Form->isVisible()) {
            FShown = MsgBox.Form->Labels[0]->Caption();
            // A visible second label is joined with a bar, so a box with the lines A and B is
            // noted as "A|B"; the expected texts below are built the same way.
            if (MsgBox.Form->Labels[1] && MsgBox.Form->Labels[1]->isVisible())
                FShown += "|" + MsgBox.Form->Labels[1]->Caption();
            FBoxes.push_back(FShown);
            MsgBox.CloseCurrent();
        }
        if (QuestionBox.Form && QuestionBox.Form->isVisible()) {
            FAsked = QuestionBox.Form->LineLabels[0]->Caption();
            // The focus is read before the click, since the click ends the question.
            FNoFocused = QuestionBox.Form->focusWidget() == QuestionBox.Form->NeinKnopf;
            (FAnswerYes ? QuestionBox.Form->JaKnopf : QuestionBox.Form->NeinKnopf)->OnClick();
        }
    }

    TKuvoListView* List(const char* name) { return test::ListView(Form(), name); }
    // Gives -1 when no row has the key, so tests use ">= 0" for listed and "< 0" for not listed.
    int RowOf(const char* list, const std::string& key) {
        TKuvoListView* view = List(list);
        for (int i = 0; i < view->GetItemCount(); ++i)
            if (view->GetItem(i)->Key == key)
                return i;
        return -1;
    }
    // A key that is not listed passes -1 on as the index.
    void Select(const char* list, const std::string& key) { List(list)->SetItemIndex(RowOf(list, key)); }
    // Follows the pointer from Find without a check, so n must be a driver that the archive holds
    // and that has not been deleted.
    TDriverData& Driver(int n) { return *DriversTable->Find(test::ListDriverKey(n)); }

    QTimer FPoll;
    // Both hold the latest text until a test clears them, so a test that expects silence must
    // empty FShown first.
    std::string FShown, FAsked;
    std::vector<std::string> FBoxes;
    bool FNoFocused = false;
    bool FAnswerYes = false;
};

TEST_F(RecordCommands, EditDriverRewritesTheRowAndSavesOnlyWhenConfirmed) {
    THobixMainForm_2934& form = Loaded();
    TDriverData& driver = Driver(0);
    Select("FActiveDriverListView", driver.Key);
    bool confirm = false;
    // Takes the place of the editor dialog: it changes the record as a user would and returns
    // whether the edit was confirmed. It sees confirm by reference, so the same runner serves the
    // cancelled and the confirmed call.
    ExecuteEditDriverRunner = [&](QWidget*, TDriverData* d, const TCompanyData*,
                                  std::unique_ptr<TDriverData>&) {
        if (!confirm)
            return false;
        d->Division = "Nord";
        d->SetCompany("FM000002");
        return true;
    };
    const std::string before =
        List("FActiveDriverListView")->GetItem(RowOf("FActiveDriverListView", driver.Key))->Texts()[3];
    // Cleared so that a flag left over from loading cannot be taken for the effect of the edit.
    form.Loop().StateForTests().FReloadDriverPending = false;
    EXPECT_FALSE(form.EditDriver(&driver));
    EXPECT_FALSE(form.Loop().StateForTests().FReloadDriverPending);

    confirm = true;
    EXPECT_TRUE(form.EditDriver(&driver));
    // The row is looked up again after the edit and not kept from before, as its place may have
    // changed.
    TListViewItem* row = List("FActiveDriverListView")->GetItem(RowOf("FActiveDriverListView", driver.Key));
    EXPECT_NE(row->Texts()[3], before);
    EXPECT_EQ(row->Texts()[3], form.BranchName("FM000002"));
    EXPECT_TRUE(form.Loop().StateForTests().FReloadDriverPending);
    EXPECT_EQ(form.findChild<TDriverDetailsCaptionBar*>("FDriverCaptionBar")->Driver(), &driver);
    const auto lines = driver.FileLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "div:Nord"), lines.end());

    // With the editor open the real entry refuses at once.
    ExecuteEditDriverRunner = nullptr;
    // The editor's class name is entered as if the dialog were open. It is taken out again
    // afterwards, because the registry is a single instance that later tests share.
    ASSERT_TRUE(TOpenDialogs::Instance().Register(TEditDriverForm::ClassName, [] {}));
    EXPECT_FALSE(form.EditDriver(&driver));
    TOpenDialogs::Instance().Unregister(TEditDriverForm::ClassName);
}

// An edit that cannot be saved, on a full disk or over a driver file that could not be read, is
// told each time, and the record, its row and its branch show what the file holds.
TEST_F(RecordCommands, AnEditWhoseSaveFailsIsToldEachTimeAndTheStoredValuesStay) {
    // The archive is written here and not through Loaded(), because one driver file has to be cut
    // short before the window loads it.
    test::WriteListArchive(2, 6, 3);
    const std::string unread = test::ListDriverKey(5),
                      unreadFile = Settings->DriversPath() + unread + ".zqdrv";
    const std::string cutShort = "<ZEQDRV_" + unread + ">\r\ncst:13\r\n";
    std::ofstream(unreadFile, std::ios::binary) << cutShort;
    THobixMainForm_2934& form = LoadedForm(3);
    // Puts a record for the cut file into the table by hand, so that there is something to edit
    // while the file on disk still holds content that was not read.
    auto found = std::make_unique<TDriverData>(unread);
    found->Surname = "Found";
    DriversTable->Add(std::move(found));
    ExecuteEditDriverRunner = [&](QWidget*, TDriverData* d, const TCompanyData*,
                                  std::unique_ptr<TDriverData>&) {
        d->Division = "Nord";
        // Moving the driver changes the record and the branch's list of driver keys, so a failed
        // save has to take back both.
        d->MoveToCompany("FM000002");
        return true;
    };
    const struct {
        const char* Name;
        std::string Key;
        bool FullDisk;
        std::string Told;
    } cases[] = {
        {"full disk", test::ListDriverKey(0), true, Settings->DriversPath() + "|No space left on device"},
        {"unread file", unread, false, unreadFile + "|" + LangText(3792)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDriverData& driver = *DriversTable->Find(c.Key);
        // Copies are taken before the first edit, since the runner changes the record in place.
        const std::string division = driver.Division, branch = driver.CompanyId();
        const std::string file = FileText(Settings->DriversPath() + c.Key + ".zqdrv");
        // May be -1 for the driver added by hand after loading; the row check below is then left
        // out.
        const int row = RowOf("FActiveDriverListView", c.Key);
        const std::string rowBranch = row < 0 ? "" : List("FActiveDriverListView")->GetItem(row)->Texts()[3];
        FBoxes.clear();
        // On Linux a write to /dev/full fails with "No space left on device", which gives a full
        // disk without filling one.
        RedirectAtomicWrites(c.FullDisk ? "/dev/full" : "");
        // The second edit shows that a failure is reported again and not just the first time.
        // EditDriver still returns true, because the editor was confirmed.
        for (int edit = 0; edit < 2; ++edit) {
            EXPECT_TRUE(form.EditDriver(&driver));
            QApplication::processEvents();
        }
        RedirectAtomicWrites("");
        // The boxes may appear after the command has returned, so events are handled until both
        // are noted. The limit of 50 rounds makes a missing box fail the test instead of hanging
        // it.
        for (int wait = 0; wait < 50 && FBoxes.size() < 2; ++wait)
            QApplication::processEvents();
        EXPECT_EQ(FBoxes, (std::vector<std::string>{c.Told, c.Told})) << "each edit told";
        EXPECT_EQ(driver.Division, division);
        EXPECT_EQ(driver.CompanyId(), branch);
        // The branch the driver was to move to must not keep its key.
        EXPECT_FALSE(CompanyTable->Find("FM000002")->DriverKeys.Contains(c.Key));
        if (row >= 0) {
            EXPECT_EQ(
                List("FActiveDriverListView")->GetItem(RowOf("FActiveDriverListView", c.Key))->Texts()[3],
                rowBranch);
        }
        EXPECT_EQ(FileText(Settings->DriversPath() + c.Key + ".zqdrv"), file);
    }
}

TEST_F(RecordCommands, DeactivationByAgeReachesHiddenRowsAndSkipsManualDrivers) {
    THobixMainForm_2934& form = Loaded();
    const int today = static_cast<int>(Date());
    // The limit is 100 days. The first driver lies 99.1 days back, but the time of day does not
    // count, so it makes 100 days and is deactivated; 99 days is too few. A date of 0 counts as
    // old enough, and the manual driver stays in spite of its 300 days. That leaves three to go:
    // 0, 1 and 4.
    const struct {
        int Driver;
        double LastDownload;
        bool Manual;
        bool Deactivated;
    } cases[] = {
        {0, today - 100.0 + 0.9, false, true}, {1, 0, false, true},
        {2, today - 99.0, false, false},       {3, today - 300.0, true, false},
        {4, today - 150.0, false, true},
    };
    for (const auto& c : cases) {
        Driver(c.Driver).LastDownload = c.LastDownload;
        Driver(c.Driver).Manual = c.Manual;
    }
    // The filter leaves the rows matching driver 2's surname, so the drivers due for deactivation
    // are hidden when the command runs and still have to be reached.
    List("FActiveDriverListView")->ApplyFilter(Driver(2).Surname);
    form.DeactivateDrivers(false, 100);
    EXPECT_EQ(FShown, Format(LangText(3594), 3));
    for (const auto& c : cases) {
        EXPECT_EQ(Driver(c.Driver).Active() == 0, c.Deactivated) << c.Driver;
        // The row must follow the state both ways: deactivated drivers are listed as inactive, and
        // the others are not.
        EXPECT_EQ(RowOf("FInactiveDriverListView", Driver(c.Driver).Key) >= 0, c.Deactivated) << c.Driver;
    }
}

TEST_F(RecordCommands, DeactivationWithoutDataKeepsCardImagesAndNamesTheCount) {
    THobixMainForm_2934& form = Loaded(3);
    // The card image alone is enough to count as data, though the driver has no card files here.
    Driver(0).SetCardImage(std::vector<std::uint8_t>{1, 2, 3});
    // With true the command takes drivers without data, and the number of days plays no part. With
    // false it takes the selected driver when the days are 0, and otherwise those whose last
    // download is that old.
    form.DeactivateDrivers(true, 0);
    EXPECT_EQ(FShown, LangText(2568));
    EXPECT_EQ(Driver(0).Active(), 1);
    EXPECT_EQ(Driver(1).Active(), 0);

    // The selected mode tells nothing; an empty list tells only that none was found.
    FShown.clear();
    Select("FActiveDriverListView", Driver(0).Key);
    // The selected mode does not look at data: driver 0 goes although its card image spared it
    // above.
    form.DeactivateDrivers(false, 0);
    EXPECT_EQ(FShown, "");
    EXPECT_EQ(Driver(0).Active(), 0);
    form.DeactivateDrivers(false, 100);
    EXPECT_EQ(FShown, LangText(3592));
}

TEST_F(RecordCommands, VehiclesWithoutDataAreDeactivatedAndReactivated) {
    THobixMainForm_2934& form = Loaded();
    TVehicleData& withFiles = *VehiclesTable->Find(test::ListVehicleKey(0));
    // One vehicle-unit file keeps this vehicle active, so two of the three are deactivated and the
    // message names 2.
    withFiles.VehicleUnitFiles.push_back({"M_1.DDD", 1});
    form.DeactivateVehicles(true);
    EXPECT_EQ(FShown, Format(LangText(2573), 2));
    EXPECT_EQ(withFiles.Active(), 1);
    EXPECT_EQ(VehiclesTable->Find(test::ListVehicleKey(1))->Active(), 0);

    // ReactivateVehicle works on the row selected in the inactive list, so the vehicle has to be
    // selected there first.
    Select("FInactiveVehicleListView", test::ListVehicleKey(1));
    form.ReactivateVehicle();
    EXPECT_EQ(VehiclesTable->Find(test::ListVehicleKey(1))->Active(), 1);
    EXPECT_GE(RowOf("FActiveVehicleListView", test::ListVehicleKey(1)), 0);
}

TEST_F(RecordCommands, ReactivationQueuesNoBranchQuestion) {
    THobixMainForm_2934& form = Loaded();
    TDriverData& inactive = Driver(5);
    // A driver without a branch is the case in which a question about it could be queued; the
    // queue is emptied so that anything in it afterwards comes from the reactivation.
    inactive.SetCompany("");
    form.Loop().StateForTests().FNewDriverKeys.clear();
    Select("FInactiveDriverListView", inactive.Key);
    form.ReactivateDriver();
    EXPECT_EQ(inactive.Active(), 1);
    EXPECT_GE(RowOf("FActiveDriverListView", inactive.Key), 0);
    EXPECT_LT(RowOf("FInactiveDriverListView", inactive.Key), 0);
    EXPECT_TRUE(form.Loop().StateForTests().FNewDriverKeys.empty());
}

TEST_F(RecordCommands, DeleteDriverRefusesArchivedOnesAndFreesItsBranch) {
    THobixMainForm_2934& form = Loaded();
    TDriverData& driver = Driver(5);
    // Copied now, because the successful deletion at the end frees the record and leaves the
    // reference dangling.
    const std::string key = driver.Key, branch = driver.CompanyId();
    Select("FInactiveDriverListView", key);

    // The obstacles are set up one at a time and removed again: own card files first, then a
    // vehicle with files, then the answer No. Each refusal must leave the driver in the table for
    // the next step.
    driver.CardFiles.push_back({"C_1.DDD", 1});
    form.DeleteDriver();
    EXPECT_EQ(FShown, LangText(3116) + "|" + LangText(3118));
    driver.CardFiles.clear();

    TVehicleData& vehicle = *VehiclesTable->Find(test::ListVehicleKey(0));
    vehicle.VehicleUnitFiles.push_back({"M_1.DDD", 1});
    // The driver has no files now but refers to a vehicle that has some, and that also stops the
    // deletion. Clearing the vehicle's files is enough to lift it; the reference itself may stay.
    driver.Vehicles.push_back({});
    driver.Vehicles.back().VehicleKey = vehicle.Key;
    form.DeleteDriver();
    EXPECT_EQ(FShown, LangText(3119) + "|" + LangText(3121));
    vehicle.VehicleUnitFiles.clear();

    FAnswerYes = false;
    form.DeleteDriver();
    EXPECT_EQ(FAsked, LangText(3123));
    // No has the focus, so a hasty Enter does not delete anything.
    EXPECT_TRUE(FNoFocused);
    ASSERT_NE(DriversTable->Find(key), nullptr);

    // The path is built while the record still exists, as its file name comes from the record.
    const std::filesystem::path file = std::filesystem::path(Settings->DriversPath()) / driver.FileName();
    ASSERT_TRUE(std::filesystem::exists(file));
    FAnswerYes = true;
    form.DeleteDriver();
    EXPECT_EQ(DriversTable->Find(key), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_LT(RowOf("FInactiveDriverListView", key), 0);
    EXPECT_FALSE(CompanyTable->Find(branch)->DriverKeys.Contains(key));
}

TEST_F(RecordCommands, DeleteVehicleAsksAndRemovesItsRecord) {
    THobixMainForm_2934& form = Loaded();
    TVehicleData& vehicle = *VehiclesTable->Find(test::ListVehicleKey(0));
    const std::string key = vehicle.Key, branch = vehicle.CompanyId();
    Select("FActiveVehicleListView", key);
    // DeleteVehicle takes its vehicle from the inactive list, so the vehicle is deactivated first
    // and then selected there.
    form.DeactivateVehicles(false);
    ASSERT_EQ(vehicle.Active(), 0);
    Select("FInactiveVehicleListView", key);
    vehicle.VehicleUnitFiles.push_back({"M_1.DDD", 1});
    // Files refuse the deletion before a question is asked; the texts for vehicles differ from
    // those for drivers in the first line.
    form.DeleteVehicle();
    EXPECT_EQ(FShown, LangText(3117) + "|" + LangText(3118));
    vehicle.VehicleUnitFiles.clear();
    FAnswerYes = true;
    form.DeleteVehicle();
    EXPECT_EQ(FAsked, LangText(3124));
    EXPECT_EQ(VehiclesTable->Find(key), nullptr);
    EXPECT_FALSE(CompanyTable->Find(branch)->VehicleKeys.Contains(key));
}

// Deleted from the inactive tab on screen, the record the details show: they move on before the
// table frees it and never show it again.
TEST_F(RecordCommands, DeletingTheShownRecordLeavesNothingOfItInTheDetails) {
    THobixMainForm_2934& form = Loaded();
    FAnswerYes = true;
    const std::string driverKey = Driver(5).Key;
    const std::string vehicleKey = test::ListVehicleKey(0);
    Select("FActiveVehicleListView", vehicleKey);
    form.DeactivateVehicles(false);
    // Page 1 is the inactive tab. It has to be the shown one, so that the selections below reach
    // the details.
    for (const char* notebook : {"_DriverListNotebook", "_VehicleListNotebook"})
        Form().findChild<TZeqNotebook*>(notebook)->SetPageIndex(1);
    Select("FInactiveDriverListView", driverKey);
    Select("FInactiveVehicleListView", vehicleKey);
    const auto* driverBar = form.Controls().FDriverCaptionBar;
    const auto* vehicleBar = form.Controls().FVehicleCaptionBar;
    // Without this the checks at the end could pass although the details never showed the record.
    ASSERT_EQ(driverBar->GetDriverKey(), driverKey);
    ASSERT_EQ(vehicleBar->GetVehicleKey(), vehicleKey);

    form.DeleteDriver();
    form.DeleteVehicle();
    ASSERT_EQ(DriversTable->Find(driverKey), nullptr);
    ASSERT_EQ(VehiclesTable->Find(vehicleKey), nullptr);
    EXPECT_NE(driverBar->GetDriverKey(), driverKey);
    // Compares pointers: the bar must hold the very record that the table has for the row now
    // selected, and not one that was freed.
    EXPECT_EQ(driverBar->Driver(), DriversTable->Find(List("FInactiveDriverListView")->SelectedKey()));
    EXPECT_NE(vehicleBar->GetVehicleKey(), vehicleKey);
    EXPECT_EQ(vehicleBar->Vehicle(), VehiclesTable->Find(List("FInactiveVehicleListView")->SelectedKey()));
}

TEST_F(RecordCommands, DeactivationItemsRunTheirModesAndTheIntervalStartsAt100Days) {
    THobixMainForm_2934& form = Loaded();
    const int today = static_cast<int>(Date());
    // Drivers 0 to 4 get a recent download and lose their manual mark, so that age alone decides;
    // driver 0 is then set back to 40 days.
    for (int n = 0; n < 5; ++n) {
        Driver(n).LastDownload = today - 5;
        Driver(n).Manual = 0;
    }
    Driver(0).LastDownload = today - 40;
    std::vector<std::string> offered;
    std::string typed;
    QTimer answer;
    // Answers the days dialog from a timer, as it blocks the menu handler. The number on offer is
    // noted before it is replaced; an empty typed cancels the dialog, any other text is entered
    // and confirmed.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* question = dynamic_cast<TAskDeactivateForm*>(window);
                question && question->isVisible()) {
                offered.push_back(question->DaysEdit->TextUTF8());
                if (typed.empty())
                    return question->CancelButtonClick();
                question->DaysEdit->SetTextUTF8(typed);
                question->OKButtonClick();
            }
    });
    answer.start(5);
    test::MenuItem(form, "DrvDisableIntervalMenuItem")->OnClick();
    EXPECT_EQ(Driver(0).Active(), 1) << "a cancel deactivates nothing";
    // With 30 days, driver 0 at 40 is old enough and driver 1 at 5 is not. Just one driver goes,
    // and the text for that has no number to fill in, unlike the one for three drivers above.
    typed = "30";
    test::MenuItem(form, "DrvDisableIntervalMenuItem")->OnClick();
    EXPECT_EQ(offered, (std::vector<std::string>{"100", "100"}));
    EXPECT_EQ(Driver(0).Active(), 0);
    EXPECT_EQ(Driver(1).Active(), 1);
    EXPECT_EQ(FShown, LangText(3593));

    Select("FActiveDriverListView", Driver(1).Key);
    // This item works on the selected row and opens no days dialog, so driver 1 goes despite its
    // recent download.
    test::MenuItem(form, "DrvDisableSelectedMenuItem")->OnClick();
    EXPECT_EQ(Driver(1).Active(), 0);
    test::MenuItem(form, "VehDisableAllImpliciteMenuItem")->OnClick();
    EXPECT_EQ(FShown, Format(LangText(2573), 3)) << "vehicles without vehicle-unit files";
}

TEST_F(RecordCommands, TheCaptionBarsNamesOpenTheirRecordsEditor) {
    THobixMainForm_2934& form = Loaded();
    std::vector<std::string> edited;
    // The runners note whose editor was asked for and return false, so nothing is changed or
    // saved.
    ExecuteEditDriverRunner = [&](QWidget*, TDriverData* driver, const TCompanyData*,
                                  std::unique_ptr<TDriverData>&) {
        edited.push_back(driver->Key);
        return false;
    };
    ExecuteEditVehicleRunner = [&](QWidget*, TVehicleData* vehicle, const TCompanyData*,
                                   std::unique_ptr<TVehicleData>&) {
        edited.push_back(vehicle->Key);
        return false;
    };
    ExecuteEditCompanyRunner = [&](QWidget*, TCompanyData* branch, bool, std::unique_ptr<TCompanyData>&) {
        edited.push_back(branch->Id);
        return false;
    };
    TDriverData& driver = Driver(1);
    TVehicleData& vehicle = *VehiclesTable->Find(test::ListVehicleKey(2));
    form.findChild<TDriverDetailsCaptionBar*>("FDriverCaptionBar")->OnNameClick(&driver);
    form.findChild<TVehicleDetailsCaptionBar*>("FVehicleCaptionBar")->OnNameClick(&vehicle);
    static_cast<TCompanyDetailsCaptionBar*>(form.findChild<QWidget*>("FCompanyCaptionBar"))
        ->OnNameClick(CompanyTable->Find("FM000002"));
    // One list serves the three editors, so this checks the order and also that no click opened a
    // second one.
    EXPECT_EQ(edited, (std::vector<std::string>{driver.Key, vehicle.Key, "FM000002"}));
    ExecuteEditCompanyRunner = nullptr;
}

// The commands over their own lists and a window that notes what it is asked to do.
class RecordCommandsAlone : public test::TConfigSandbox, private TRecordCommandsUi {
protected:
    // Sets up just what the commands need here: settings with a data folder inside the sandbox,
    // and an empty drivers table. The folder ends in a slash because paths are built by appending
    // to it.
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (FRoot.Path() / "archive").string() + "/";
        DriversTable = std::make_unique<TDriversTable>();
    }
    // Taken down in the reverse order of SetUp, so that the settings outlive the table.
    void TearDown() override {
        DriversTable.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    QWidget* Owner() override { return &FWindow; }
    // The comma operator notes the question and then answers yes.
    bool AskYesNo(const std::string&, bool) override { return Note("ask"), true; }
    void UpdateDriverBranchColumn(TDriverData&) override { Note("branch column"); }
    void UpdateVehicleBranchColumn(TVehicleData&) override { Note("branch column"); }
    void UpdateDriverDaysColumn(TDriverData&) override { Note("days column"); }
    void AddDriverRow(TDriverData& driver) override { Note("row " + driver.Key); }
    void AddVehicleRow(TVehicleData& vehicle) override { Note("row " + vehicle.Key); }
    void UpdateStatusBarCounts() override { Note("status counts"); }
    void UpdateAnniversariesCount() override { Note("anniversaries"); }
    void UpdateDueDatesCount() override { Note("due dates"); }
    void CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list) override {
        // Tells the drivers' caption bar with the active list from any other pairing, so a call
        // with the wrong bar or list shows up in the noted order.
        Note(bar == FDriversBar && list == FActive ? "driver list counts" : "other counts");
    }
    void ShowDriverDetails(const std::string& key) override { Note("details " + key); }
    void ShowVehicleDetails(const std::string& key) override { Note("details " + key); }
    void DriverReloadWanted() override { Note("reload"); }
    void VehicleReloadWanted() override { Note("reload"); }
    // Mailing and signature checks are not noted; a call to them would leave no trace in FAsked.
    void MailCardFiles(const std::vector<std::string>&) override {}
    void MailVehicleFiles(const std::vector<std::string>&) override {}
    void CheckCardFileSignatures(const std::vector<std::string>&) override {}
    void CheckVuFileSignatures(const std::vector<std::string>&) override {}
    void PopupBelow(TXPExActionMenu* menu, TMenuEntryS*) override { Note("menu " + menu->objectName().toStdString()); }
    void Note(const std::string& what) { FAsked.push_back(what); }

    // Adds the row and the record under one key, as the commands get from a selected row to its
    // driver by that key. The table owns the record, and the reference is good for as long as it
    // stays there.
    TDriverData& ActiveDriver(const std::string& key) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->SetActive(1);
        FActive->AddItem()->Key = key;
        return *DriversTable->Add(std::move(driver));
    }

    // The members are built in this order: the window comes first because the widgets take it as
    // their parent, and the lists come before the commands that receive them.
    QWidget FWindow;
    TKuvoListView* FActive = new TKuvoListView(&FWindow, 0);
    TKuvoListView* FInactive = new TKuvoListView(&FWindow, 0);
    TDataListCaptionBar* FDriversBar = new TDataListCaptionBar(&FWindow);
    // The lists go in by position: active and inactive drivers first, then two more lists, the
    // bars and the master data lists. FAsked is declared after this member, so nothing may be
    // noted while the commands are being constructed.
    TRecordCommands FCommands{
        *this, TRecordLists{FActive, FInactive, new TKuvoListView(&FWindow, 0),
                            new TKuvoListView(&FWindow, 0), FDriversBar, new TDataListCaptionBar(&FWindow),
                            new TDriverDetailsCaptionBar(&FWindow), new TVehicleDetailsCaptionBar(&FWindow),
                            new TXeltMasterDataList(&FWindow), new TXeltMasterDataList(&FWindow)}};
    std::vector<std::string> FAsked;
};

TEST_F(RecordCommandsAlone, TheSelectedDriverLeavesItsRowAndTheWindowKeepsItsListsAndCountsInStep) {
    FActive->AddSection("Name", 100);
    TDriverData& kept = ActiveDriver("013_KEPT");
    TDriverData& gone = ActiveDriver("013_GONE");
    // The selected mode with no selection must return without calling the window at all.
    FCommands.DeactivateDrivers(false, 0);
    EXPECT_TRUE(FAsked.empty()) << "nothing is selected";

    // Row 1 is the driver added second, 013_GONE.
    FActive->SetItemIndex(1);
    FCommands.DeactivateDrivers(false, 0);
    EXPECT_EQ(gone.Active(), 0);
    EXPECT_EQ(kept.Active(), 1);
    ASSERT_EQ(FActive->GetItemCount(), 1);
    EXPECT_EQ(FActive->GetItem(0)->Key, "013_KEPT");
    // The exact order matters here: the row is added to the inactive list first and the counts
    // follow, so that they are taken from the finished lists. No details or reload call is
    // expected.
    EXPECT_EQ(FAsked, (std::vector<std::string>{"row 013_GONE", "status counts", "anniversaries", "due dates",
                                                "driver list counts"}));
}

TEST_F(RecordCommandsAlone, TheDeactivationEntryAndItemTakeTheSelectedDriverAndTheArrowsOpenTheirMenus) {
    TMenuEntryS drivers(""), vehicles("");
    TEntryS reactivateDriver(""), deleteDriver(""), reactivateVehicle(""), deleteVehicle("");
    TMenuItem items[5];
    TXPExActionMenu driverMenu(&FWindow), vehicleMenu(&FWindow);
    driverMenu.setObjectName("drivers");
    vehicleMenu.setObjectName("vehicles");
    // The wiring is filled in by position: the three driver entries, the three vehicle entries,
    // the two menus and the five menu items. Swapping two of the same type would compile and
    // connect the wrong command.
    FCommands.WireCommands({&drivers, &reactivateDriver, &deleteDriver, &vehicles, &reactivateVehicle,
                            &deleteVehicle, &driverMenu, &vehicleMenu, &items[0], &items[1], &items[2],
                            &items[3], &items[4]});
    // The arrow asks the window for the menu through PopupBelow, which notes the menu's object
    // name; hence the names given above.
    drivers.OnDropDown(&drivers);
    vehicles.OnDropDown(&vehicles);
    EXPECT_EQ(FAsked, (std::vector<std::string>{"menu drivers", "menu vehicles"}));

    // The drivers are added after the wiring, so the handlers have to read the selection at the
    // time of the click.
    TDriverData& first = ActiveDriver("013_FIRST");
    TDriverData& second = ActiveDriver("013_SECOND");
    FActive->SetItemIndex(1);
    drivers.OnClick(&drivers);
    EXPECT_EQ(second.Active(), 0);
    EXPECT_EQ(first.Active(), 1);
    // The second driver's row is gone by now, which leaves the first at row 0. The menu item must
    // do the same to it as the entry did to the other.
    FActive->SetItemIndex(0);
    items[0].OnClick();
    EXPECT_EQ(first.Active(), 0);
}

} // namespace
} // namespace qelm
