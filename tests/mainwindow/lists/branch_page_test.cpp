/*
 * Drives the main window's branch page through its tool entries, menus, lists and main loop, and
 * checks both what it shows and what it leaves in the data folder. The BranchPage fixture writes a
 * small archive, prepares the main loop and hands out the form; a test then shows a branch,
 * selects a row and triggers an entry. Editors, the save dialog and the printer are replaced by
 * global runner hooks, while question and message boxes really open and are answered by
 * TDialogAnswers from a timer. Records belong to the global tables, so references into them last
 * no longer than the record. Loaded must run before Show, and Show before SelectRow on the page's
 * lists.
 */
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_types.h"
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "controls/menu_item.h"
#include "controls/xelt_question.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "export/branch_workbook.h"
#include "mainwindow/lists/branch_list_rows.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/shell/save_file_dialog.h"
#include "platform/system/special_folders.h"
#include "reportforms/attest_list_form.h"
#include "startup/atomic_file.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/export/xlsx_reader.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// These ids must match those of the generated archive, whose first three branches AddExtraRecords
// looks up by the same text.
const std::string BranchA = "FM000001";
const std::string BranchB = "FM000002";
const std::string BranchC = "FM000003";
// The numbers 99, 60 and 61 lie beyond the six generated drivers (0 to 5), and vehicle 60 beyond
// the three generated vehicles, so added records do not collide with generated ones.
const std::string Manual = test::ListDriverKey(99);
const std::string Loose1 = test::ListDriverKey(60);
const std::string Loose2 = test::ListDriverKey(61);
const std::string LooseVehicle = test::ListVehicleKey(60);

// Joins the captions of the labels on show with "|", passing over null and hidden ones, so a
// two-line box reads "first|second". The separator depends on the text so far being non-empty:
// captions "A", "" and "B" give "A||B", but a blank first caption leaves no leading "|".
template <std::size_t N> std::string VisibleLines(const std::array<TZeqLabel*, N>& labels) {
    std::string text;
    for (const TZeqLabel* line : labels)
        if (line && line->isVisible())
            text += (text.empty() ? "" : "|") + line->Caption();
    return text;
}

// Answers every question with the next queued answer (No when none is left) and closes every
// message box, noting what each showed.
class TDialogAnswers {
public:
    // The timer fires only while events are processed. A dialog opened by a test's own call is
    // therefore answered inside that call, as long as this object was created before it.
    TDialogAnswers() {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Look(); });
        FTimer.start(5);
    }
    // Used up from the front, one per question. Tests assign a fresh queue before an action, which
    // also drops answers left from the step before.
    std::deque<bool> Answers;
    std::vector<std::string> Questions;
    // Runs parallel to Questions: entry n tells whether the No button had the focus when question
    // n was seen.
    std::vector<bool> NoFocused;
    std::vector<std::string> Messages;
    // Called while the question is still open and before it is answered, for tests that try
    // something during a question.
    std::function<void()> WhileAsking;

private:
    // Handles at most one dialog per tick, and a visible question goes before a message box. Text
    // and focus are noted first, because the click or the close ends the dialog.
    void Look() {
        if (TXELTQuestionForm* form = QuestionBox.Form; form && form->isVisible()) {
            Questions.push_back(VisibleLines(form->LineLabels));
            NoFocused.push_back(form->focusWidget() == form->NeinKnopf);
            if (WhileAsking)
                WhileAsking();
            // The answer is read after WhileAsking has run, so that callback may still change the
            // queue. It is taken off the queue before the click, so a question raised by the click
            // itself would find the next answer.
            const bool yes = !Answers.empty() && Answers.front();
            if (!Answers.empty())
                Answers.pop_front();
            (yes ? form->JaKnopf : form->NeinKnopf)->OnClick();
        } else if (MsgBox.Form && MsgBox.Form->isVisible()) {
            Messages.push_back(VisibleLines(MsgBox.Form->Labels));
            MsgBox.CloseCurrent();
        }
    }
    QTimer FTimer;
};

// A file that cannot be opened gives an empty text rather than an error.
std::string FileText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A prefix counts only at the start of the text or right after a line break, so "cid:" inside
// another field's value is not taken for the field itself. The rest of the line is free: "cid:"
// matches "cid:FM000001".
bool HasLine(const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix) || text.find("\n" + prefix) != std::string::npos;
}

// The generated archive (three branches, six drivers, three vehicles) with a manual employee in
// the first branch, two drivers and a vehicle without branch, and a fourth branch with a vehicle
// only; the third branch's drivers and vehicle are all inactive.
class BranchPage : public test::TMainFormSandbox {
protected:
    // The hook is global and its lambdas capture locals of the test by reference, so it must be
    // gone before those locals could be used again by the teardown or a later test.
    void TearDown() override {
        SaveFileDialogHook = nullptr;
        TMainFormSandbox::TearDown();
    }
    // Writes the archive with the given number of branches, brings up the form and runs the loop's
    // first turns. With 0 branches it asks for no drivers or vehicles either; with fewer than 3
    // the extra records are left out, as they refer to branches 1 to 3 by id.
    THobixMainForm_2934& Loaded(int branches = 3) {
        // Cuts the trailing slash so the mirror becomes a sibling folder and not a child:
        // "/x/data/" gives "/x/data-mirror/". Both folders and DoubleSave are set before the
        // archive is written, because tests expect the records in the mirror too.
        const std::string folder = Settings->DataFolder1.substr(0, Settings->DataFolder1.size() - 1);
        Settings->DataFolder2 = folder + "-mirror/";
        Settings->DoubleSave = true;
        test::WriteListArchive(branches, branches ? 6 : 0, branches ? 3 : 0, [branches] {
            if (branches >= 3)
                AddExtraRecords();
        });
        THobixMainForm_2934& form = Form();
        form.resize(1200, 800);
        TMainLoopState& state = form.Loop().StateForTests();
        // Set before the first tick, so that the loop's first turn already finds no first-run,
        // first-branch or smart card step pending and the import countdowns at -1.
        state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
        state.ImportFolder1Countdown = state.ImportFolder2Countdown = state.RemoteFolderImportCountdown = -1;
        for (int tick = 0; tick < 3; ++tick)
            form.Loop().Tick();
        return form;
    }
    // Records as a reload finds them again: keyed by nation and card number or registration.
    static TDriverData* CardDriver(const std::string& key, int n) {
        auto record = std::make_unique<TDriverData>(key);
        record->CardNation = 0x0D;
        // Pads n + 1 to twelve digits: n = 60 gives "DF000000000061" and n = 99 gives
        // "DF000000000100". The n must be the one the key was made from, so that key and card
        // number stay a pair.
        record->CardNumber =
            "DF" + std::string(12 - std::to_string(n + 1).size(), '0') + std::to_string(n + 1);
        // The table takes the record over; the pointer handed back is for use, not for deleting.
        return DriversTable->Add(std::move(record));
    }
    // Loading is held true while the fields are filled and goes back to false before the record
    // joins the table. The registration is 100 + n, so vehicle 60 becomes "BR 160". The record is
    // in no branch until the caller sets one, and this method does not call Save.
    static TVehicleData* NewVehicle(int n, bool manual = false) {
        auto record = std::make_unique<TVehicleData>(test::ListVehicleKey(n));
        record->Loading = true;
        record->Nation = 0x0D;
        record->Registration = "BR " + std::to_string(100 + n);
        record->Manual = manual;
        record->Loading = false;
        return VehiclesTable->Add(std::move(record));
    }
    // Extends the generated archive in memory and stores the additions. The branches are added and
    // saved before vehicle 70 is put into one of them, so the id it names can already be found.
    static void AddExtraRecords() {
        TDriverData& manual = *CardDriver(Manual, 99);
        manual.SetIdentity("Manual", "Max", 20000, "de");
        manual.Manual = 1;
        manual.SetCompany(BranchA);
        // These two get no SetCompany call and so stay without a branch, which makes them the
        // candidates for the assignment tests. Each is stored by its own Save.
        for (const std::string& key : {Loose1, Loose2}) {
            TDriverData& loose = *CardDriver(key, key == Loose1 ? 60 : 61);
            loose.SetIdentity(key == Loose1 ? "Loose" : "Free", "Lia", 21000, "de");
            loose.Save();
        }
        // With driver 2 and vehicle 2 switched off, the third branch has a vehicle to list but no
        // active driver, which is what the checks on BranchC count on.
        DriversTable->Find(test::ListDriverKey(2))->SetActive(0);
        VehiclesTable->Find(test::ListVehicleKey(2))->SetActive(0);
        auto branch = std::make_unique<TCompanyData>("FM000004");
        branch->Name = "Vehicles Only";
        CompanyTable->Add(std::move(branch));
        // This branch gets neither driver nor vehicle. It is the one that may be deleted, and the
        // one whose employee list is empty while a branch is shown.
        auto empty = std::make_unique<TCompanyData>("FM000005");
        empty->Name = "Empty Branch";
        CompanyTable->Add(std::move(empty));
        CompanyTable->Save();
        NewVehicle(60)->Save();
        NewVehicle(70)->SetCompany("FM000004");
        // A short name stands in for the branch in the driver and vehicle lists, as the renaming
        // test shows with "NL01". The three start without one, so that setting it there is a
        // visible change.
        for (const char* id : {"FM000001", "FM000002", "FM000003"})
            CompanyTable->Find(id)->ShortName.clear();
    }
    TBranchPage& Page() { return Form().BranchPage(); }
    TKuvoListView* List(const char* name) { return test::ListView(Form(), name); }
    TKuvoListView* Employees() { return List("FCompanyDriversListView"); }
    TKuvoListView* Vehicles() { return List("FCompanyVehiclesListView"); }
    TKuvoListView* Branches() { return List("FActiveCompanyListView"); }
    std::vector<std::string> Keys(TKuvoListView* list) {
        std::vector<std::string> keys;
        for (int i = 0; i < list->GetItemCount(); ++i)
            keys.push_back(list->GetItem(i)->Key);
        // Sorted, so comparisons do not depend on the list's current order. Expected vectors must
        // therefore name their keys in ascending order.
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // Gives the row's place in the list's present order, or -1 when the key has no row. The index
    // holds only until the list is sorted or filled again.
    int RowOf(TKuvoListView* list, const std::string& key) {
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItem(i)->Key == key)
                return i;
        return -1;
    }
    // Null when the key has no row. Look the row up again after a change, as the list may have
    // rewritten or removed it.
    TListViewItem* Row(const char* list, const std::string& key) {
        const int index = RowOf(List(list), key);
        return index < 0 ? nullptr : List(list)->GetItem(index);
    }
    // The checks make sure the page really took the branch. An ASSERT here leaves Show itself,
    // while the calling test runs on with the failure recorded.
    void Show(const std::string& branch) {
        Page().SelectBranch(branch);
        ASSERT_NE(Page().ShownBranch(), nullptr);
        ASSERT_EQ(Page().ShownBranch()->Id, branch);
    }
    // A key without a row sets the index to -1, and the comparison with the selected key then
    // fails the test.
    void SelectRow(TKuvoListView* list, const std::string& key) {
        list->SetItemIndex(RowOf(list, key));
        ASSERT_EQ(list->SelectedKey(), key);
    }
    // The name comes from a throwaway record built from the key alone, so the path can also be
    // asked for after the real record has been deleted. With mirror set it points into the second
    // data folder.
    fs::path DriverFile(const std::string& key, bool mirror = false) {
        return fs::path(mirror ? Settings->DriversPath2() : Settings->DriversPath()) /
               TDriverData(key).FileName();
    }
    fs::path VehicleFile(const std::string& key, bool mirror = false) {
        return fs::path(mirror ? Settings->VehiclesPath2() : Settings->VehiclesPath()) /
               TVehicleData(key).FileName();
    }
    // Finds a child by type and object name, and gives null when there is none; Notebook uses the
    // result unchecked, so its name must exist.
    template <class T> T* Child(const char* name) { return Form().findChild<T*>(name); }
    int Notebook(const char* name) { return Child<TZeqNotebook>(name)->GetPageIndex(); }
    bool Enabled(const char* entry) { return Form().Entry(entry)->Enabled(); }
    // The loop reaches its tail, where new records go to a branch, once the tasks before it ran.
    static void TickUntilAssigned(THobixMainForm_2934& form) {
        // Stops as soon as the new driver keys are used up, or after 20 turns so that a loop which
        // does not get there cannot hang the test. Only the driver keys are watched: with vehicle
        // keys alone it would not tick at all.
        TMainLoopState& state = form.Loop().StateForTests();
        for (int tick = 0; tick < 20 && !state.FNewDriverKeys.empty(); ++tick)
            form.Loop().Tick();
    }
};

// The third branch comes first because it separates the two rules: its inactive vehicle is listed
// while its inactive drivers are not. Row colours then tell a manual employee from a card driver
// in the first branch.
TEST_F(BranchPage, TheListsHoldTheShownBranchsActiveEmployeesAndAllItsVehicles) {
    Loaded();
    Show(BranchC);
    EXPECT_EQ(Employees()->GetItemCount(), 0) << "its drivers are all inactive";
    EXPECT_EQ(Keys(Vehicles()), std::vector<std::string>{test::ListVehicleKey(2)});

    Show(BranchA);
    EXPECT_EQ(Keys(Employees()),
              (std::vector<std::string>{test::ListDriverKey(0), test::ListDriverKey(3), Manual}));
    EXPECT_EQ(Keys(Vehicles()), std::vector<std::string>{test::ListVehicleKey(0)});
    EXPECT_EQ(Row("FCompanyDriversListView", Manual)->Color(), ManualBranchRowColor);
    EXPECT_EQ(Row("FCompanyDriversListView", test::ListDriverKey(0))->Color(), TColor(0xFFFFFF));

    // An id that no branch has empties both lists instead of leaving the rows of the branch shown
    // before.
    Form().ShowBranchDetails("x");
    EXPECT_EQ(Employees()->GetItemCount(), 0);
    EXPECT_EQ(Vehicles()->GetItemCount(), 0);
}

// The dates are picked so that day order and text order disagree. Day 43000 is 22.09.2017 and day
// 43891 is 01.03.2020; sorted as text, "01.03.2020" would come first, sorted by day it comes last.
TEST_F(BranchPage, EntryDatesSortByDayWithUnsetDatesFirst) {
    Loaded();
    DriversTable->Find(test::ListDriverKey(0))->SetEntryDate(43891);
    DriversTable->Find(test::ListDriverKey(3))->SetEntryDate(43000);
    // The sort value holds the column in the bits above the low byte and the direction in the low
    // byte: 5 << 8 picks column 5, the entry date, and soUp sorts upwards. It is set before the
    // branch is shown, so the rows are filled under this order.
    Employees()->SetSort((5u << 8) | soUp);
    Show(BranchA);
    ASSERT_EQ(Employees()->GetItemCount(), 3);
    EXPECT_EQ(Employees()->GetItem(0)->Key, Manual) << "no entry date";
    EXPECT_EQ(Employees()->GetItem(1)->Key, test::ListDriverKey(3));
    EXPECT_EQ(Employees()->GetItem(2)->Texts()[5], "01.03.2020");
}

// Three conditions are told apart: adding needs a branch, printing and exporting need at least one
// employee row, and the row entries need a selected employee.
TEST_F(BranchPage, ToolEntriesFollowTheBranchAndTheRows) {
    Loaded();
    const char* const rowEntries[] = {"FCmpDrvEditEntry", "FCmpDrvDeleteEntry", "FCmpDrvActivitiesEntry",
                                      "FCmpDrvTokenEntry", "FCmpDrvAttestsEntry"};
    const struct {
        const char* Name;
        std::function<void()> Set;
        bool Add, Listed, Selected;
    } cases[] = {
        {"no branch",
         [&] {
             // Both steps are needed to have no branch: one clears the selection in the branch
             // list, the other the details on show.
             Branches()->SetItemIndex(-1);
             Form().ShowBranchDetails("x");
         },
         false, false, false},
        {"a branch without employees", [&] { Show("FM000005"); }, true, false, false},
        {"employees, none selected", [&] { Show(BranchA); }, true, true, false},
        {"one selected",
         [&] {
             // Show is called again so the case does not lean on the one before it; the selection
             // then adds the one thing that differs.
             Show(BranchA);
             SelectRow(Employees(), Manual);
         },
         true, true, true},
    };
    for (const auto& c : cases) {
        c.Set();
        EXPECT_EQ(Enabled("FCmpDrvAddEntry"), c.Add) << c.Name;
        EXPECT_EQ(Enabled("FCmpVehAddEntry"), c.Add) << c.Name;
        EXPECT_EQ(Enabled("FCmpDrvPrintEntry"), c.Listed) << c.Name;
        EXPECT_EQ(Enabled("FCmpDrvExportEntry"), c.Listed) << c.Name;
        for (const char* entry : rowEntries)
            EXPECT_EQ(Enabled(entry), c.Selected) << c.Name << " " << entry;
    }
    // The menu item for a single vehicle follows the selection in the vehicle list, not the
    // employee selection the cases above went through.
    QAction* selectedVehicle = test::MenuItem(Form(), "CmpPrintVehStammSelectedMenuItem");
    Show(BranchA);
    EXPECT_FALSE(selectedVehicle->isEnabled());
    SelectRow(Vehicles(), test::ListVehicleKey(0));
    EXPECT_TRUE(selectedVehicle->isEnabled());
    EXPECT_TRUE(Enabled("FCmpVehDeleteEntry"));
}

// A click on the entry and a click on its arrow go through different handlers, so both are run for
// each of the four entries and must lead to the same menu at the same place.
TEST_F(BranchPage, AddAndPrintOpenTheirMenuUnderTheEntryByClickAndByArrow) {
    THobixMainForm_2934& form = Loaded();
    form.show();
    Show(BranchA);
    const struct {
        const char* Entry;
        const char* Menu;
    } cases[] = {{"FCmpDrvAddEntry", "CmpAddDrvPopupActionBar"},
                 {"FCmpDrvPrintEntry", "CmpPrintDrvPopupActionBar"},
                 {"FCmpVehAddEntry", "CmpAddVehPopupActionBar"},
                 {"FCmpVehPrintEntry", "CmpPrintVehPopupActionBar"}};
    for (const auto& c : cases)
        for (bool arrow : {false, true}) {
            auto* entry = static_cast<TMenuEntryS*>(form.Entry(c.Entry));
            auto* menu = form.findChild<TXPExActionMenu*>(c.Menu);
            ASSERT_NE(menu, nullptr) << c.Menu;
            (arrow ? entry->OnDropDown : entry->OnClick)(entry);
            // Pending events run first, so the menu's visibility and position are read once it has
            // settled.
            QApplication::processEvents();
            // The drop-down point is relative to the tool bar, while the menu's position is in
            // screen coordinates, so the point is mapped before the two are compared.
            const TPoint point = entry->GetDropDownPoint();
            EXPECT_TRUE(menu->isVisible()) << c.Entry;
            EXPECT_EQ(menu->pos(), entry->ToolBar->mapToGlobal(QPoint(point.X, point.Y))) << c.Entry;
            // Closed again so that the arrow round starts without an open menu and cannot pass on
            // the one the click opened.
            menu->close();
        }
    EXPECT_EQ(test::MenuItem(form, "CmpPrintVehStammAllMenuItem")->Caption(), "Master data (all vehciles)");
    EXPECT_EQ(test::MenuItem(form, "CmpPrintVehStammSelectedMenuItem")->Caption(), "Master data (selected vehicle)");
    EXPECT_EQ(test::MenuItem(form, "CmpAddExistingDriverMenuItem")->Caption(), LangText(2672));
}

// Covers three outcomes of the driver chooser: cancelled, confirmed with two keys and confirmed
// with one. The difference between the last two is the selection afterwards.
TEST_F(BranchPage, AssigningExistingDriversMovesThemIntoTheShownBranch) {
    Loaded();
    Show(BranchA);
    // Selects a driver that is not being assigned, to see later whether the assignment moved the
    // selection.
    SelectRow(Employees(), test::ListDriverKey(3));
    std::vector<std::string> ticked = {Loose1, Loose2};
    bool confirm = true;
    // Stands in for the chooser. It captures ticked and confirm by reference, so changing them
    // below changes what the next call returns.
    ExecuteAssignDriversRunner = [&](QWidget*, std::vector<std::string>& keys) {
        keys = ticked;
        return confirm;
    };
    // The keys are handed back even on a cancel, so this step shows that the return value decides
    // and not an empty list.
    confirm = false;
    test::MenuItem(Form(), "CmpAddExistingDriverMenuItem")->OnClick();
    EXPECT_FALSE(HasLine(FileText(DriverFile(Loose1)), "cid:")) << "cancelled";
    EXPECT_EQ(Employees()->GetItemCount(), 3);

    confirm = true;
    test::MenuItem(Form(), "CmpAddExistingDriverMenuItem")->OnClick();
    for (const std::string& key : ticked) {
        EXPECT_TRUE(HasLine(FileText(DriverFile(key)), "cid:" + BranchA)) << key;
        EXPECT_GE(RowOf(Employees(), key), 0) << key;
        // The main driver list has to follow too: its column 3 names the branch.
        EXPECT_EQ(Row("FActiveDriverListView", key)->Texts()[3], Form().BranchName(BranchA));
    }
    EXPECT_EQ(Employees()->SelectedKey(), test::ListDriverKey(3)) << "two assigned: the selection stays";

    ticked = {test::ListDriverKey(4)};
    // Driver 4 is taken out of its branch first, so that it comes to the shown one as a driver
    // without a branch, like the two before.
    DriversTable->Find(ticked[0])->SetCompany("");
    test::MenuItem(Form(), "CmpAddExistingDriverMenuItem")->OnClick();
    EXPECT_EQ(Employees()->SelectedKey(), ticked[0]) << "one assigned: it is selected";
}

// A manual employee exists only as an entry, so removing it deletes record and files. A card
// driver stays in the archive and loses the branch and the data that belongs to the employment.
TEST_F(BranchPage, RemovingDeletesAManualEmployeeAndReleasesACardDriver) {
    Loaded();
    Show(BranchA);
    TDialogAnswers dialogs;
    // Checked up front, as the later check that the mirror file is gone would mean nothing had it
    // not been there.
    ASSERT_TRUE(fs::exists(DriverFile(Manual, true)));

    SelectRow(Employees(), Manual);
    dialogs.Answers = {false};
    Page().RemoveDriver();
    EXPECT_NE(DriversTable->Find(Manual), nullptr) << "No changes nothing";
    dialogs.Answers = {true};
    // The No round called the page directly; the Yes round goes through the tool entry, so both
    // ways in are covered.
    Form().Entry("FCmpDrvDeleteEntry")->OnClick(nullptr);
    EXPECT_EQ(DriversTable->Find(Manual), nullptr);
    EXPECT_FALSE(fs::exists(DriverFile(Manual)));
    EXPECT_FALSE(fs::exists(DriverFile(Manual, true)));
    EXPECT_EQ(RowOf(Employees(), Manual), -1);

    const std::string card = test::ListDriverKey(3);
    TDriverData& driver = *DriversTable->Find(card);
    // Fills the employment fields and saves them, so that their absence from the file further down
    // is the work of the removal and not of fields that were empty all along.
    driver.SetEntryDate(43000);
    driver.SetExitDate(44000);
    driver.PersonnelNumber = "P7";
    driver.Division = "North";
    driver.Position = "Driver";
    driver.Status = 1;
    driver.VacationDays = 30;
    driver.Save();
    SelectRow(Employees(), card);
    dialogs.Answers = {true};
    Page().RemoveDriver();
    ASSERT_NE(DriversTable->Find(card), nullptr) << "a card driver stays";
    const std::string text = FileText(DriverFile(card));
    for (const char* field : {"cid:", "end:", "exd:", "pno:", "div:", "job:", "etp:", "vcd:"})
        EXPECT_FALSE(HasLine(text, field)) << field;
    EXPECT_FALSE(CompanyTable->Find(BranchA)->DriverKeys.Contains(card));
    // The branch began with drivers 0, 3 and the manual one. With the manual one deleted and
    // driver 3 released, one is left.
    EXPECT_EQ(CompanyTable->Find(BranchA)->DriverCount(), 1);
    EXPECT_EQ(Row("FActiveDriverListView", card)->Texts()[3], "");

    // Three questions in all: No and Yes for the manual employee, then Yes for the card driver,
    // whose question has a text of its own.
    ASSERT_EQ(dialogs.Questions.size(), 3u);
    EXPECT_EQ(dialogs.Questions[0], "Do you really want to delete this entry?");
    EXPECT_EQ(dialogs.Questions[2], LangText(2570));
    EXPECT_EQ(dialogs.NoFocused, (std::vector<bool>{true, true, true}));
}

TEST_F(BranchPage, RemovingVehiclesFollowsTheSameRules) {
    Loaded();
    Show(BranchA);
    TDialogAnswers dialogs;
    TVehicleData& manual = *NewVehicle(80, true);
    manual.SetCompany(BranchA);
    // Shown a second time so that the list includes the vehicle, which joined the branch after the
    // first Show.
    Show(BranchA);
    SelectRow(Vehicles(), manual.Key);
    dialogs.Answers = {true};
    Page().RemoveVehicle();
    // The key is built anew from its number: the reference manual points to a record the removal
    // has taken out of the table and must not be used here.
    EXPECT_EQ(VehiclesTable->Find(test::ListVehicleKey(80)), nullptr);
    EXPECT_FALSE(fs::exists(VehicleFile(test::ListVehicleKey(80), true)));

    const std::string card = test::ListVehicleKey(0);
    TVehicleData& vehicle = *VehiclesTable->Find(card);
    vehicle.InternalNumber = "I1";
    vehicle.CostCentre = "C1";
    vehicle.Save();
    SelectRow(Vehicles(), card);
    dialogs.Answers = {true};
    Page().RemoveVehicle();
    ASSERT_NE(VehiclesTable->Find(card), nullptr);
    const std::string text = FileText(VehicleFile(card));
    for (const char* field : {"cid:", "byd:", "inr:", "ccr:", "byo:"})
        EXPECT_FALSE(HasLine(text, field)) << field;
    // Vehicle 0 was the branch's one generated vehicle and the manual one is already gone, so the
    // list ends up empty.
    EXPECT_EQ(Vehicles()->GetItemCount(), 0);
    ASSERT_EQ(dialogs.Questions.size(), 2u);
    // The two texts differ: the first is asked before a manual vehicle is deleted, the second
    // before a card vehicle is released.
    EXPECT_EQ(dialogs.Questions[0], LangText(2643));
    EXPECT_EQ(dialogs.Questions[1], LangText(2574));
}

// Of the three branches the first has employees and a vehicle, the second a vehicle and the third
// nothing. The first two are refused with a message and without a question; the first gets a
// single message, different from the one for vehicles.
TEST_F(BranchPage, ABranchIsDeletedOnlyWithoutEmployeesAndVehicles) {
    Loaded();
    TDialogAnswers dialogs;
    for (const char* id : {"FM000001", "FM000004", "FM000005"}) {
        Show(id);
        dialogs.Answers = {true};
        Form().Entry("FCmpDeleteEntry")->OnClick(nullptr);
    }
    EXPECT_EQ(dialogs.Messages, (std::vector<std::string>{LangText(2660), LangText(2661)}));
    EXPECT_EQ(dialogs.Questions, std::vector<std::string>{LangText(2650)});
    EXPECT_EQ(RowOf(Branches(), "FM000005"), -1);
    // The branch must be gone from the stored file as well as from the list.
    EXPECT_EQ(FileText(fs::path(Settings->DataPath()) / "Cmp.zqdb").find("FM000005"), std::string::npos);
    EXPECT_NE(RowOf(Branches(), "FM000004"), -1);
}

TEST_F(BranchPage, ANewBranchIsStoredSelectedAndCounted) {
    Loaded();
    auto* bar = Child<TDataListCaptionBar>("FCompanyListCaptionBar");
    const int before = Branches()->GetItemCount();
    // With branches present the editor is opened for a new record: a null branch and no
    // prefilling. The new record travels back through created, and returning true confirms it.
    ExecuteEditCompanyRunner = [](QWidget*, TCompanyData* branch, bool prefill,
                                  std::unique_ptr<TCompanyData>& created) {
        EXPECT_EQ(branch, nullptr);
        EXPECT_FALSE(prefill);
        created = std::make_unique<TCompanyData>("FM000009");
        created->Name = "Zenith Cargo";
        return true;
    };
    Form().Entry("FCmpAddEntry")->OnClick(nullptr);
    EXPECT_NE(FileText(fs::path(Settings->DataPath()) / "Cmp.zqdb").find("FM000009"), std::string::npos);
    EXPECT_EQ(Branches()->SelectedKey(), "FM000009");
    ASSERT_NE(Page().ShownBranch(), nullptr);
    EXPECT_EQ(Page().ShownBranch()->Id, "FM000009");
    EXPECT_EQ(Branches()->GetItemCount(), before + 1);
    const std::string count = std::to_string(before + 1);
    EXPECT_NE(bar->CountLine().find(count), std::string::npos) << bar->CountLine();
}

// The question after an import makes a branch with its "new branch" button, as the branch page's
// entry does, and is then cancelled.
TEST_F(BranchPage, ABranchMadeInTheAssignQuestionIsCounted) {
    // Two branches are needed here: with a single one a new record is assigned without a question,
    // and the runner would not be called.
    THobixMainForm_2934& form = Loaded(2);
    DriversTable->Add(std::make_unique<TDriverData>(Loose1))->SetIdentity("Loose", "Lia", 21000, "de");
    auto* bar = Child<TDataListCaptionBar>("FCompanyListCaptionBar");
    // Pins the count line before the import, so the later change from 2 to 3 can only come from
    // the branch made during the question.
    ASSERT_EQ(bar->CountLine(), Format(LangText(2537), 2, 2));
    // Adds and saves the branch itself and then returns false, so the page is told of a cancelled
    // assignment although the table has grown.
    ExecuteAskAssignRunner = [](QWidget*, const std::vector<std::string>&, const std::vector<std::string>&,
                                const TAssignEvents&) {
        auto branch = std::make_unique<TCompanyData>("FM000009");
        branch->Name = "Zenith Cargo";
        CompanyTable->Add(std::move(branch));
        CompanyTable->Save();
        return false;
    };
    Settings->ShowAskAssign = true;
    TMainLoopState& state = form.Loop().StateForTests();
    state.FNewDriverKeys = {Loose1};
    TickUntilAssigned(form);
    ASSERT_EQ(Branches()->GetItemCount(), 3);
    EXPECT_EQ(bar->CountLine(), Format(LangText(2537), 3, 3));
}

// A disk that takes no write: the branch list, its count, the shown branch and its employees keep
// to what the files hold, and each failed change is told at once, not only the folder's first.
TEST_F(BranchPage, ABranchChangeWhoseSaveFailsIsToldAndNotShown) {
    THobixMainForm_2934& form = Loaded();
    Show(BranchA);
    auto* bar = Child<TDataListCaptionBar>("FCompanyListCaptionBar");
    // What the page shows and what the file holds are noted before the first failing write and
    // compared after each attempt.
    const int rows = Branches()->GetItemCount();
    const std::string countLine = bar->CountLine(),
                      street = Row("FActiveCompanyListView", BranchA)->Texts()[2];
    const std::string file = FileText(fs::path(Settings->DataPath()) / "Cmp.zqdb");
    // One runner serves both entries: with a branch it edits the street in place, without one it
    // creates a record. The edit changes the table's own record, so the page has to take it back
    // when the save fails.
    ExecuteEditCompanyRunner = [](QWidget*, TCompanyData* branch, bool,
                                  std::unique_ptr<TCompanyData>& created) {
        if (branch)
            branch->Street = "Ring 9";
        else
            created = std::make_unique<TCompanyData>("FM000009");
        return true;
    };
    const std::string employee = "013_MANUAL00000005";
    int newEmployees = 0;
    ExecuteEditDriverRunner = [&](QWidget*, TDriverData*, const TCompanyData* branch,
                                  std::unique_ptr<TDriverData>& created) {
        ++newEmployees;
        created = std::make_unique<TDriverData>(employee);
        created->Manual = 1;
        created->MoveToCompany(branch->Id);
        return true;
    };
    const int employees = Employees()->GetItemCount();
    TDialogAnswers dialogs;
    // A box while another is open is not shown: each change waits for its own.
    const auto told = [&](const std::function<void()>& change) {
        const std::size_t before = dialogs.Messages.size();
        change();
        for (int wait = 0; wait < 100 && dialogs.Messages.size() == before; ++wait) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    // Writes to /dev/full fail with "No space left on device", so a full disk can be had without
    // filling one.
    RedirectAtomicWrites("/dev/full");
    // The second round proves that the same folder failing again is reported again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        told([&] { form.Entry("FCmpAddEntry")->OnClick(nullptr); });
        told([&] { form.EditSelectedBranch(); });
        told([&] { test::MenuItem(Form(), "CmpAddNewDriverMenuItem")->OnClick(); });
        EXPECT_EQ(DriversTable->Find(employee), nullptr);
        EXPECT_EQ(Employees()->GetItemCount(), employees);
        EXPECT_FALSE(CompanyTable->Find(BranchA)->DriverKeys.Contains(employee));
        EXPECT_EQ(CompanyTable->Find("FM000009"), nullptr);
        EXPECT_EQ(Branches()->GetItemCount(), rows);
        EXPECT_EQ(bar->CountLine(), countLine);
        // Compared by address: the page must still hold the table's own record and not a leftover
        // of the failed edit.
        EXPECT_EQ(Page().ShownBranch(), CompanyTable->Find(BranchA));
        EXPECT_EQ(Branches()->SelectedKey(), BranchA);
        EXPECT_EQ(CompanyTable->Find(BranchA)->Street, street);
        EXPECT_EQ(Row("FActiveCompanyListView", BranchA)->Texts()[2], street);
    }
    RedirectAtomicWrites("");
    // The editor was opened in both rounds, so the missing employee is due to the failed save and
    // not to an editor that did not open.
    EXPECT_EQ(newEmployees, 2);
    ASSERT_EQ(dialogs.Messages.size(), 6u) << "each change told";
    for (std::size_t n = 0; n < dialogs.Messages.size(); ++n) {
        // The order within a round is new branch, edited branch, new employee. Messages 2 and 5
        // therefore name the drivers folder, and 0, 1, 3 and 4 the data folder.
        const std::string folder = n % 3 == 2 ? Settings->DriversPath() : Settings->DataPath();
        // rfind with position 0 looks only at the start of the text, so the message must begin
        // with the folder and the system's reason; more lines may follow.
        EXPECT_EQ(dialogs.Messages[n].rfind(folder + "|No space left on device", 0), 0u)
            << dialogs.Messages[n];
    }
    EXPECT_EQ(FileText(fs::path(Settings->DataPath()) / "Cmp.zqdb"), file);
}

// The edits grow in effect: a street touches the branch row alone, a short name rewrites the
// branch column in the driver and vehicle lists, and another profile marks both views for a reset.
TEST_F(BranchPage, EditingABranchRenamesItsColumnsOrResetsTheViews) {
    THobixMainForm_2934& form = Loaded();
    Show(BranchA);
    const std::string old = form.BranchName(BranchA);
    std::function<void(TCompanyData&)> edit;
    // Calls whatever edit holds at that moment, so each step below swaps the change without
    // setting a new runner.
    ExecuteEditCompanyRunner = [&](QWidget*, TCompanyData* branch, bool, std::unique_ptr<TCompanyData>&) {
        edit(*branch);
        return true;
    };
    TMainLoopState& state = form.Loop().StateForTests();
    edit = [](TCompanyData& branch) { branch.Street = "Ring 9"; };
    form.Entry("FCmpEditEntry")->OnClick(nullptr);
    EXPECT_EQ(Row("FActiveCompanyListView", BranchA)->Texts()[2], "Ring 9");
    EXPECT_EQ(Row("FActiveDriverListView", test::ListDriverKey(0))->Texts()[3], old) << "nothing renamed";
    EXPECT_FALSE(state.DriverViewsResetPending);

    edit = [](TCompanyData& branch) { branch.ShortName = "NL01"; };
    form.EditSelectedBranch();
    EXPECT_EQ(Row("FActiveDriverListView", test::ListDriverKey(0))->Texts()[3], "NL01");
    EXPECT_EQ(Row("FActiveVehicleListView", test::ListVehicleKey(0))->Texts()[2], "NL01");
    // A rename is written into the existing rows and does not ask for a reset.
    EXPECT_FALSE(state.VehicleViewsResetPending);

    edit = [](TCompanyData& branch) { branch.ProfileId = 7; };
    form.EditSelectedBranch();
    EXPECT_TRUE(state.DriverViewsResetPending);
    EXPECT_TRUE(state.VehicleViewsResetPending);
}

// EnsureBranchExists is called three times: the cancelled editor yields false and no branch, the
// confirmed one stores the branch, and the third call finds it and returns at once.
TEST_F(BranchPage, WithoutABranchTheEditorOpensPrefilledFromTheOwnFirm) {
    Loaded(0);
    int opened = 0;
    bool confirm = false;
    ExecuteEditCompanyRunner = [&](QWidget*, TCompanyData*, bool prefill,
                                   std::unique_ptr<TCompanyData>& created) {
        ++opened;
        EXPECT_TRUE(prefill);
        if (confirm)
            created = std::make_unique<TCompanyData>("FM000001");
        return confirm;
    };
    EXPECT_FALSE(Page().EnsureBranchExists());
    EXPECT_EQ(CompanyTable->Count(), 0);
    confirm = true;
    EXPECT_TRUE(Page().EnsureBranchExists());
    EXPECT_EQ(CompanyTable->Count(), 1);
    EXPECT_EQ(Branches()->GetItemCount(), 1);
    EXPECT_TRUE(Page().EnsureBranchExists());
    EXPECT_EQ(opened, 2) << "with a branch nothing opens";
}

// Goes through one successful export, one failed, one from a disabled window and one cancelled,
// and follows the remembered folder from each to the next.
TEST_F(BranchPage, ExportWritesTheWorkbookAndRemembersTheFolder) {
    THobixMainForm_2934& form = Loaded();
    Show(BranchA);
    TDialogAnswers dialogs;
    std::vector<TSaveFileRequest> requests;
    std::string typed;
    SaveFileDialogHook = [&](const TSaveFileRequest& request, std::string& name) {
        requests.push_back(request);
        name = typed;
        return true;
    };
    std::vector<std::string> written;
    // Stands in for the exporter: it notes branch, kind and file name and writes a stub file, so
    // the name the page settled on can be compared.
    ExportBranchMasterDataRunner = [&](const std::string& id, bool drivers, const std::string& file) {
        written.push_back(id + (drivers ? " drivers " : " vehicles ") + file);
        std::ofstream(file) << "book";
        return true;
    };
    const fs::path folder = FRoot.Path() / "out";
    fs::create_directories(folder);
    // The extension typed is replaced: "staff.txt" is exported as "staff.xlsx".
    typed = (folder / "staff.txt").string();
    form.Entry("FCmpDrvExportEntry")->OnClick(nullptr);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], BranchA + " drivers " + (folder / "staff.xlsx").string());
    EXPECT_EQ(requests[0].FileName, "Master data - Drivers");
    EXPECT_EQ(requests[0].SaveCaption, LangText(1735));
    EXPECT_EQ(requests[0].NameLabel, LangText(1433) + ":");
    EXPECT_EQ(RegReadString("ExcelExportFolder", ""), folder.string() + "/");
    // With nothing remembered the dialog starts in the documents folder, with one slash at the end
    // whether or not the system's path has one.
    EXPECT_EQ(requests[0].StartFolder, DocumentsFolder() + (DocumentsFolder().ends_with('/') ? "" : "/"));

    typed = (FRoot.Path() / "missing" / "cars.xls").string();
    ExportBranchMasterDataRunner = nullptr;
    form.Entry("FCmpVehExportEntry")->OnClick(nullptr);
    EXPECT_EQ(requests[1].FileName, "Master data - Vehicles");
    EXPECT_EQ(requests[1].StartFolder, folder.string() + "/");
    EXPECT_EQ(RegReadString("ExcelExportFolder", ""), (FRoot.Path() / "missing").string() + "/")
        << "also after a failed write";
    EXPECT_EQ(dialogs.Messages, (std::vector<std::string>{LangText(2693), LangText(2692)}));

    // A remembered folder that does not exist is not offered; the dialog falls back to the
    // documents folder. The stored value itself stays as it is until an export names another.
    RegWriteString("ExcelExportFolder", "/mnt/qelm-absent/x/");
    form.setEnabled(false);
    form.Entry("FCmpDrvExportEntry")->OnClick(nullptr);
    EXPECT_EQ(requests.size(), 2u) << "a disabled window does nothing";
    form.setEnabled(true);
    typed.clear();
    SaveFileDialogHook = [&](const TSaveFileRequest& request, std::string&) {
        requests.push_back(request);
        return false;
    };
    form.Entry("FCmpDrvExportEntry")->OnClick(nullptr);
    EXPECT_EQ(requests.back().StartFolder, DocumentsFolder() + (DocumentsFolder().ends_with('/') ? "" : "/"));
    // A cancelled dialog does not write the setting, so even the absent folder is still stored.
    EXPECT_EQ(RegReadString("ExcelExportFolder", ""), "/mnt/qelm-absent/x/") << "cancelled: kept";
}

TEST_F(BranchPage, TheWorkbookHoldsOneRowPerEmployee) {
    THobixMainForm_2934& form = Loaded();
    Show(BranchA);
    TDialogAnswers dialogs;
    const std::string file = (FRoot.Path() / "staff.xlsx").string();
    SaveFileDialogHook = [&](const TSaveFileRequest&, std::string& name) {
        name = file;
        return true;
    };
    // Unlike in the test before, the runner builds the real workbook, which is then read back from
    // disk.
    ExportBranchMasterDataRunner = [](const std::string& id, bool drivers, const std::string& file) {
        TCompanyListExportData data = TCompanyListExportData::CreateForBranch(id);
        return drivers ? data.ExportDrivers(file) : data.ExportVehicles(file);
    };
    form.Entry("FCmpDrvExportEntry")->OnClick(nullptr);
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{LangText(2693)});
    const std::vector<test::TReadSheet> sheets = test::ReadWorkbook(file);
    ASSERT_EQ(sheets.size(), 1u);
    std::vector<std::string> surnames;
    for (int i = 0; i < Employees()->GetItemCount(); ++i)
        surnames.push_back(Employees()->GetItem(i)->Texts()[0]);
    int rows = 0;
    // Counts the cells whose whole text equals a listed surname; the comparison adds 1 or 0. The
    // total equals the number of rows as long as a surname stands in one cell of its row.
    for (const auto& [ref, cell] : sheets[0].Cells)
        rows += std::count(surnames.begin(), surnames.end(), cell.Text) > 0;
    EXPECT_EQ(rows, 3) << "one row for each of the three employees";
}

// ExportDialogCanClose corrects the name in place and asks only when a file of the corrected name
// exists. "staff.txt" becomes "staff.xlsx", which is there, so it asks; No returns false and Yes
// returns true.
TEST_F(BranchPage, AnExistingWorkbookIsOverwrittenOnlyAfterYes) {
    Loaded();
    TDialogAnswers dialogs;
    const fs::path existing = FRoot.Path() / "staff.xlsx";
    std::ofstream(existing) << "old";
    std::string name = (FRoot.Path() / "staff.txt").string();
    dialogs.Answers = {false, true};
    EXPECT_FALSE(Page().ExportDialogCanClose(name)) << "No keeps the dialog open";
    EXPECT_EQ(name, existing.string());
    EXPECT_TRUE(Page().ExportDialogCanClose(name));
    // No file of this name exists under the export's extension, so it passes without a question,
    // and the list below stays at two.
    std::string fresh = (FRoot.Path() / "new.xls").string();
    EXPECT_TRUE(Page().ExportDialogCanClose(fresh));
    EXPECT_EQ(dialogs.Questions,
              std::vector<std::string>(2, "File " + existing.string() +
                                              " already exists.|Do you want to overwrite?"));
    EXPECT_EQ(dialogs.NoFocused, (std::vector<bool>{true, true}));
}

TEST_F(BranchPage, ActivitiesJumpToTheRecordsPageOrRefuseManualEntries) {
    THobixMainForm_2934& form = Loaded();
    // Page 2 of the main tabs is the branch page; 0 leads to the drivers and 1 to the vehicles.
    // Starting on 2 makes the refused jump visible as an unchanged page.
    Child<TXeltMainTabsHeader>("FMainTabsHeader")->SetActivePage(2);
    Show(BranchA);
    TDialogAnswers dialogs;
    SelectRow(Employees(), Manual);
    form.Entry("FCmpDrvActivitiesEntry")->OnClick(nullptr);
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{LangText(2699) + "|" + LangText(2700) + "|" +
                                                         LangText(2701) + "|" + LangText(2702)});
    EXPECT_EQ(Notebook("_MainNotebook"), 2);

    SelectRow(Employees(), test::ListDriverKey(3));
    form.Entry("FCmpDrvActivitiesEntry")->OnClick(nullptr);
    EXPECT_EQ(Notebook("_MainNotebook"), 0);
    EXPECT_EQ(Notebook("_DriverListNotebook"), 0);
    EXPECT_EQ(List("FActiveDriverListView")->SelectedKey(), test::ListDriverKey(3));
    EXPECT_EQ(Notebook("_DriverDetailsNotebook"), 1);

    Child<TXeltMainTabsHeader>("FMainTabsHeader")->SetActivePage(2);
    Show(BranchC);
    SelectRow(Vehicles(), test::ListVehicleKey(2));
    form.Entry("FCmpVehActivitiesEntry")->OnClick(nullptr);
    EXPECT_EQ(Notebook("_MainNotebook"), 1);
    // The vehicle list has a page for active and one for inactive records; the jump must turn to
    // the second before it can select the row.
    EXPECT_EQ(Notebook("_VehicleListNotebook"), 1) << "an inactive vehicle";
    EXPECT_EQ(List("FInactiveVehicleListView")->SelectedKey(), test::ListVehicleKey(2));
    EXPECT_EQ(Notebook("_VehicleDetailsNotebook"), 1);
}

TEST_F(BranchPage, AttestationsOfADriverWithoutAnyShowTheHintFromTheEntryAndTheCaptionBar) {
    THobixMainForm_2934& form = Loaded();
    Show(BranchA);
    TDialogAnswers dialogs;
    SelectRow(Employees(), test::ListDriverKey(0));
    form.Entry("FCmpDrvAttestsEntry")->OnClick(nullptr);
    // Calls the caption bar's handler directly for driver 3 while driver 0 is selected on the
    // branch page, so the driver passed in counts and not the selection.
    Child<TDriverDetailsCaptionBar>("FDriverCaptionBar")
        ->OnAttestationsClick(DriversTable->Find(test::ListDriverKey(3)));
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>(2, LangText(2216) + "|" + LangText(2219)))
        << "the driver caption bar asks the same";
}

TEST_F(BranchPage, TheAttestationListOpensOnceAndReportsADeletion) {
    THobixMainForm_2934& form = Loaded();
    const std::string key = test::ListDriverKey(0);
    auto attestation = std::make_unique<TAttestData>(key);
    attestation->PeriodFrom = Date() - 3;
    attestation->PeriodTo = Date() - 2;
    AttestsTable->Add(key, std::move(attestation));
    // Makes this driver the one on show in the driver view, as the reload flag checked at the end
    // concerns the shown driver. The next lines return to the branch page.
    form.GoToDriver(key);
    Child<TXeltMainTabsHeader>("FMainTabsHeader")->SetActivePage(2);
    Show(BranchA);
    SelectRow(Employees(), key);
    TMainLoopState& state = form.Loop().StateForTests();
    // Cleared after the jump, which may have set it, so that the value at the end comes from the
    // deletion.
    state.FReloadDriverPending = false;
    TDialogAnswers dialogs;
    dialogs.Answers = {true};
    // Doubles as a marker: -1 means the timer has not yet found the list, and a value from 0 up
    // ends its work.
    int lists = -1;
    QTimer look;
    // The entry does not return while the list is open, so everything done with the open list has
    // to run from this timer.
    QObject::connect(&look, &QTimer::timeout, [&] {
        TAttestListForm* list = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = dynamic_cast<TAttestListForm*>(window); shown && shown->isVisible())
                list = shown;
        if (!list || lists >= 0)
            return;
        form.Entry("FCmpDrvAttestsEntry")->OnClick(nullptr);
        // Counts the visible attestation lists after the second request; 1 means no further one
        // was opened.
        lists = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            lists += dynamic_cast<TAttestListForm*>(window) != nullptr && window->isVisible();
        list->ListView->SetItemIndex(0);
        // Deleting raises a question, which TDialogAnswers answers with the Yes queued above. The
        // close then lets the entry's call return.
        list->DeleteButtonClick();
        list->CloseButtonClick();
    });
    look.start(10);
    form.Entry("FCmpDrvAttestsEntry")->OnClick(nullptr);
    EXPECT_EQ(lists, 1) << "a second request while it is open does nothing";
    EXPECT_EQ(AttestsTable->CountFor(key), 0);
    EXPECT_TRUE(state.FReloadDriverPending) << "the shown driver is evaluated again";
}

// New records of an import and where they go, through the main loop's tail.
TEST_F(BranchPage, NewRecordsOfAnImportGoToABranchAsTheSettingsSay) {
    // The first case shows that the first-branch flag goes before asking. With one branch there is
    // nothing to choose, so it is taken without a question, and with no branch the record stays
    // without one even though asking is on.
    const struct {
        const char* Name;
        int Branches;
        bool FirstBranch;
        bool Ask;
        std::string Expected; // the branch the record gets; "first row" or empty for none
        int Questions;
    } cases[] = {
        {"after the wizard", 3, true, true, "first row", 0},
        {"one branch", 1, false, true, BranchA, 0},
        {"not asked", 3, false, false, "", 0},
        {"several branches", 3, false, true, BranchB, 1},
        {"no branch", 0, false, true, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs a form and tables of its own, so the fixture is taken down and set up
        // again inside the test, before the data folder is changed.
        TearDown();
        SetUp();
        // Each case on an archive of its own.
        Settings->DataFolder1 = (FRoot.Path() / c.Name).string() + "/";
        THobixMainForm_2934& form = Loaded(c.Branches);
        // Below three branches the extra records are not written, so the new driver has to be
        // added here; with three it is already in the archive.
        if (c.Branches < 3)
            DriversTable->Add(std::make_unique<TDriverData>(Loose1))
                ->SetIdentity("Loose", "Lia", 21000, "de");
        Settings->ShowAskAssign = c.Ask;
        TMainLoopState& state = form.Loop().StateForTests();
        int questions = 0;
        ExecuteAskAssignRunner = [&](QWidget*, const std::vector<std::string>& drivers,
                                     const std::vector<std::string>&, const TAssignEvents& events) {
            ++questions;
            bool again = false;
            // A second request while the question is open must neither ask again nor assign the
            // record, as the count of questions checks below.
            form.BranchPage().AssignNewRecords(drivers, {}, again, true);
            events.BeginUpdate();
            TDriverData& driver = *DriversTable->Find(drivers[0]);
            // The record gets its branch before DriverAssigned reports it, and both happen between
            // BeginUpdate and EndUpdate, the order the page's handlers are given.
            driver.SetCompany(BranchB);
            events.DriverAssigned(driver);
            events.EndUpdate();
            return true;
        };
        state.FNewDriverKeys = {Loose1};
        state.FAssignToFirstBranch = c.FirstBranch;
        TickUntilAssigned(form);
        // "First" means the top row of the branch list in its present order, not the lowest id.
        const std::string expected = c.Expected == "first row" ? Branches()->GetItem(0)->Key : c.Expected;
        EXPECT_EQ(DriversTable->Find(Loose1)->CompanyId(), expected);
        EXPECT_EQ(questions, c.Questions) << "asked once, a second request while open does nothing";
        EXPECT_FALSE(state.FAssignToFirstBranch);
        // The keys are used up in each case, also where nothing was assigned, so the next turn of
        // the loop does not take them up again.
        EXPECT_TRUE(state.FNewDriverKeys.empty());
        EXPECT_TRUE(state.FNewVehicleKeys.empty());
    }
}

TEST_F(BranchPage, RecordsAssignedToAnotherBranchGetNoRowInTheShownOne) {
    THobixMainForm_2934& form = Loaded();
    // No column bits, so this sorts by column 0 upwards and fixes which branch is on top. The
    // branch shown is then chosen to be a different one.
    Branches()->SetSort(soUp);
    const std::string first = Branches()->GetItem(0)->Key;
    const std::string other = first == BranchB ? BranchA : BranchB;
    Show(other);
    const int rows = Employees()->GetItemCount();
    TMainLoopState& state = form.Loop().StateForTests();
    state.FNewDriverKeys = {Loose1};
    state.FNewVehicleKeys = {LooseVehicle};
    state.FAssignToFirstBranch = true;
    TickUntilAssigned(form);
    ASSERT_EQ(DriversTable->Find(Loose1)->CompanyId(), first);
    EXPECT_EQ(Employees()->GetItemCount(), rows);
    EXPECT_EQ(RowOf(Vehicles(), LooseVehicle), -1);

    ExecuteAskAssignRunner = [&](QWidget*, const std::vector<std::string>& drivers,
                                 const std::vector<std::string>&, const TAssignEvents& events) {
        events.BeginUpdate();
        TDriverData& driver = *DriversTable->Find(drivers[0]);
        driver.SetCompany(first);
        events.DriverAssigned(driver);
        // Checked right after the record is reported, while the update is still open, so a row
        // added too early is seen as well.
        EXPECT_EQ(RowOf(Employees(), drivers[0]), -1) << "assigned to the branch not on show";
        events.EndUpdate();
        return true;
    };
    // The first pass used up the first-branch flag, so this driver goes through the question
    // instead.
    state.FNewDriverKeys = {Loose2};
    TickUntilAssigned(form);
    EXPECT_EQ(DriversTable->Find(Loose2)->CompanyId(), first);
    EXPECT_EQ(RowOf(Employees(), Loose2), -1);
    // Shows that the driver was withheld only because its branch was not on show.
    Show(first);
    EXPECT_GE(RowOf(Employees(), Loose2), 0);
}

TEST_F(BranchPage, ResettingTheDaysAsksFirstAndWritesTheDownloadAsNow) {
    THobixMainForm_2934& form = Loaded();
    TDialogAnswers dialogs;
    const std::string key = test::ListDriverKey(4);
    TKuvoListView* drivers = List("FActiveDriverListView");
    SelectRow(drivers, key);
    const std::string before = FileText(DriverFile(key));
    dialogs.Answers = {false};
    form.Entry("FDrvArchivedEntry")->OnClick(nullptr);
    EXPECT_EQ(FileText(DriverFile(key)), before);
    dialogs.Answers = {true};
    bool answeredAtOnce = true;
    // A second question asked while the first is open must come back as No without appearing, so
    // Questions below holds two entries and not three.
    dialogs.WhileAsking = [&] { answeredAtOnce &= !form.AskYesNo("second", false); };
    form.ResetDaysSinceDownload();
    EXPECT_EQ(Row("FActiveDriverListView", key)->Texts()[2], "0");
    // Times count in days, so 0.01 allows about 14 minutes between the reset and this check.
    EXPECT_NEAR(DriversTable->Find(key)->LastDownload, Now(), 0.01);
    EXPECT_NE(FileText(DriverFile(key)), before);
    EXPECT_TRUE(answeredAtOnce) << "a question while another is open answers No at once";
    EXPECT_EQ(dialogs.Questions, std::vector<std::string>(2, LangText(3568)));
    EXPECT_EQ(dialogs.NoFocused, (std::vector<bool>{true, true}));
}

// A driver last downloaded 30 days ago is due; set archived now, the status bar counts it no more.
TEST_F(BranchPage, SettingADriverArchivedNowRecountsTheDownloadsDue) {
    THobixMainForm_2934& form = Loaded();
    TDialogAnswers dialogs;
    const std::string key = test::ListDriverKey(4);
    // Set directly on the record, so the status bar has to be recounted before its figure is taken
    // as the starting point.
    DriversTable->Find(key)->LastDownload = int(Date()) - 30;
    form.UpdateStatusBarCounts();
    const TXeltStatusBar& bar = *form.StatusBar();
    const int due = bar.DriversCount();
    ASSERT_GT(due, 0);
    SelectRow(List("FActiveDriverListView"), key);
    dialogs.Answers = {true};
    form.ResetDaysSinceDownload();
    EXPECT_EQ(bar.DriversCount(), due - 1);
    // The bar must also agree with a fresh count over the table, not just have gone down by one.
    EXPECT_EQ(bar.DriversCount(), DriversTable->CountDownloadsDue(Settings->CRemindAfter));
}

TEST_F(BranchPage, PrintItemsAskTheBranchPrinterForTheirListKind) {
    Loaded();
    std::vector<std::pair<int, std::string>> asked;
    int previews = 0;
    // Notes what is asked for and returns a builder that makes no pages, so nothing is laid out or
    // printed.
    CompanyListPagesRunner = [&](int kind, const std::string& id) {
        asked.emplace_back(kind, id);
        return TPageBuilder([](TPrintPreview&) {});
    };
    RunPrintFormRunner = [&](QWidget*, const TPrintRequest& request) {
        // Counts a preview only if the request carries a page builder, which shows that the
        // builder from the runner above reached the print form.
        previews += request.BuildPages ? 1 : 0;
        return true;
    };
    const char* const items[] = {"CmpPrintDrvBirthdayMenuItem", "CmpPrintDrvListMenuItem",
                                 "CmpPrintVehListMenuItem",     "CmpPrintDrvStammMenuItem",
                                 "CmpPrintVehStammAllMenuItem", "CmpPrintVehStammSelectedMenuItem",
                                 "CmpPrintDrvLicenseMenuItem"};
    Show(BranchA);
    SelectRow(Vehicles(), test::ListVehicleKey(0));
    for (const char* item : items)
        test::MenuItem(Form(), item)->OnClick();
    using TAsk = std::pair<int, std::string>;
    // Six of the items pass the branch id. The one for the selected vehicle passes that vehicle's
    // key instead, which is why a vehicle row is selected beforehand.
    EXPECT_EQ(asked, (std::vector<TAsk>{{0, BranchA},
                                        {1, BranchA},
                                        {2, BranchA},
                                        {3, BranchA},
                                        {4, BranchA},
                                        {6, test::ListVehicleKey(0)},
                                        {7, BranchA}}));
    EXPECT_EQ(previews, 7);

    // Without a selected branch, or the one vehicle without its row, nothing prints.
    asked.clear();
    Vehicles()->SetItemIndex(-1);
    test::MenuItem(Form(), "CmpPrintVehStammSelectedMenuItem")->OnClick();
    Branches()->SetItemIndex(-1);
    test::MenuItem(Form(), "CmpPrintDrvListMenuItem")->OnClick();
    EXPECT_TRUE(asked.empty());
}

TEST_F(BranchPage, CreatedEmployeesAndVehiclesJoinTheBranchSelected) {
    Loaded();
    Show(BranchA);
    const std::string employee = "013_MANUAL00000005";
    const TCompanyData* preset = nullptr;
    // A new record arrives with a null driver and the shown branch as preset. The runner puts that
    // branch into the record itself, and the page has to store it, list it and select it.
    ExecuteEditDriverRunner = [&](QWidget*, TDriverData* driver, const TCompanyData* branch,
                                  std::unique_ptr<TDriverData>& created) {
        EXPECT_EQ(driver, nullptr) << "a new record";
        preset = branch;
        created = std::make_unique<TDriverData>(employee);
        created->Loading = true;
        created->SetIdentity("Neu", "Nora", 25000, "de");
        created->Manual = 1;
        created->SetCompany(branch->Id);
        created->Loading = false;
        return true;
    };
    test::MenuItem(Form(), "CmpAddNewDriverMenuItem")->OnClick();
    // Compared by address: the editor must be given the table's own branch, not a copy.
    ASSERT_EQ(preset, CompanyTable->Find(BranchA));
    ASSERT_NE(DriversTable->Find(employee), nullptr);
    EXPECT_TRUE(fs::exists(DriverFile(employee)));
    EXPECT_TRUE(CompanyTable->Find(BranchA)->DriverKeys.Contains(employee));
    EXPECT_EQ(Employees()->SelectedKey(), employee);
    EXPECT_EQ(Employees()->GetItem(Employees()->GetItemIndex())->Color(), ManualBranchRowColor);

    const std::string vehicle = test::ListVehicleKey(80);
    ExecuteEditVehicleRunner = [&](QWidget*, TVehicleData*, const TCompanyData* branch,
                                   std::unique_ptr<TVehicleData>& created) {
        created = std::make_unique<TVehicleData>(vehicle);
        created->Loading = true;
        created->Nation = 0x0D;
        // The same registration NewVehicle would give number 80, so that key and registration fit
        // together.
        created->Registration = "BR 180";
        created->Manual = true;
        created->SetCompany(branch->Id);
        created->Loading = false;
        return true;
    };
    test::MenuItem(Form(), "CmpAddNewVehicleMenuItem")->OnClick();
    ASSERT_NE(VehiclesTable->Find(vehicle), nullptr);
    EXPECT_TRUE(fs::exists(VehicleFile(vehicle)));
    EXPECT_TRUE(CompanyTable->Find(BranchA)->VehicleKeys.Contains(vehicle));
    EXPECT_EQ(Vehicles()->SelectedKey(), vehicle);

    // A cancelled editor adds nothing.
    const int rows = Employees()->GetItemCount();
    ExecuteEditDriverRunner = [](QWidget*, TDriverData*, const TCompanyData*, std::unique_ptr<TDriverData>&) {
        return false;
    };
    test::MenuItem(Form(), "CmpAddNewDriverMenuItem")->OnClick();
    EXPECT_EQ(Employees()->GetItemCount(), rows);
}

TEST_F(BranchPage, EditedEmployeesLeaveTheListOrHaveTheirRowRewritten) {
    Loaded();
    Show(BranchA);
    const std::string moved = test::ListDriverKey(0), changed = test::ListDriverKey(3);
    std::string toBranch;
    int edits = 0;
    // Changes the record in place, as the editor does with an existing employee. While toBranch is
    // empty the branch is left alone, so the first edit rewrites the row and the second, with
    // BranchB set, removes it.
    ExecuteEditDriverRunner = [&](QWidget*, TDriverData* driver, const TCompanyData*,
                                  std::unique_ptr<TDriverData>&) {
        ++edits;
        if (!toBranch.empty())
            driver->SetCompany(toBranch);
        driver->Status = 1;
        driver->SetBirthDate(EncodeDate(1980, 5, 1));
        return true;
    };
    SelectRow(Employees(), changed);
    Form().Entry("FCmpDrvEditEntry")->OnClick(nullptr);
    // Looked up after the edit, because the row from before may have been replaced.
    const TListViewItem* row = Row("FCompanyDriversListView", changed);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Texts()[4], LangText(2665));
    EXPECT_EQ(row->Texts()[6], "01.05.1980");

    toBranch = BranchB;
    const int before = CompanyTable->Find(BranchA)->DriverCount();
    const int index = RowOf(Employees(), moved);
    Employees()->SetItemIndex(index);
    // Calls the list's double-click handler with the item and its index, as the list itself would.
    Employees()->OnDblClickItem(Employees(), Employees()->GetItem(index), index);
    EXPECT_EQ(edits, 2) << "the double click edits too";
    EXPECT_EQ(RowOf(Employees(), moved), -1);
    // The branch's own count must follow the move, not just the rows on show.
    EXPECT_EQ(CompanyTable->Find(BranchA)->DriverCount(), before - 1);

    ExecuteEditVehicleRunner = [&](QWidget*, TVehicleData* vehicle, const TCompanyData*,
                                   std::unique_ptr<TVehicleData>&) {
        vehicle->Brand = "Atlas 40";
        return true;
    };
    SelectRow(Vehicles(), test::ListVehicleKey(0));
    Form().Entry("FCmpVehEditEntry")->OnClick(nullptr);
    EXPECT_EQ(Row("FCompanyVehiclesListView", test::ListVehicleKey(0))->Texts()[2], "Atlas 40");
}

} // namespace
} // namespace qelm
