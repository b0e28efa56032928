/*
 * Drives the branch page through the entries, menu items and list views it is wired to, and checks
 * what it asks of its window. The fixture is that window: it implements the page's interface, and
 * the calls for popups, prints, editors and messages are written as short strings into FAsked, in
 * call order. SetUp fills the tables with one branch, one employee and one vehicle, builds and
 * wires the page, then shows the branch. The tests then fire the handlers directly and compare
 * FAsked, the rows or the stored settings.
 */
#include "archive/company_table.h"
#include "archive/data_provider.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/menu_entry_s.h"
#include "chrome/section.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/lists/branch_page.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

#include <QWidget>
#include <filesystem>
#include <memory>

namespace qelm {
namespace {

const std::string Branch = "FM000001", DriverKey = "013_DF000000000001", VehicleKey = "WDB0000000001";

// The page alone over its own lists, entries and items, on a window that notes the menus it is to
// open, the lists it is to print and the editors it is to run; the branch shows one employee and
// one vehicle.
class BranchPageCommands : public test::TConfigSandbox, private TBranchPageUi {
protected:
    // The order matters: the base class comes first because the data folder is built from FRoot,
    // the tables are filled before the page shows anything, and the commands are wired before a
    // branch is shown, since showing it switches entries on and off.
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (FRoot.Path() / "archive").string() + "/";
        CompanyTable = std::make_unique<TCompanyTable>();
        DriversTable = std::make_unique<TDriversTable>();
        VehiclesTable = std::make_unique<TVehiclesTable>();
        CompanyTable->Add(std::make_unique<TCompanyData>(Branch));
        // The table takes ownership and hands back the stored record, so the reference stays
        // usable after the unique_ptr has been moved in.
        TDriverData& driver = *DriversTable->Add(std::make_unique<TDriverData>(DriverKey));
        driver.SetActive(1);
        driver.SetCompany(Branch);
        TVehicleData& vehicle = *VehiclesTable->Add(std::make_unique<TVehicleData>(VehicleKey));
        vehicle.SetCompany(Branch);

        // The interface is a private base, so the conversion to it is only allowed inside this
        // class. The cast is therefore made here and not left to make_unique, which could not do
        // it.
        FPage = std::make_unique<TBranchPage>(
            static_cast<TBranchPageUi&>(*this), TBranchPageLists{FBranches, FDrivers, FVehicles, FBranchesBar, FCaptionBar,
                                    {&FAddDriver, {&FEditDriver}, {}, {}},
                                    {&FAddVehicle, {&FEditVehicle}, {}, {}}});
        // The tests address entries and items by index, so this is the key to them: FEntries 1 and
        // 2 edit and delete the branch, FItems 4 and 5 print list kinds 1 and 7 for the branch,
        // and FItems 6 prints the sheet of the selected vehicle.
        FPage->WireCommands({.NewBranch = &FEntries[0],
                             .EditBranch = &FEntries[1],
                             .DeleteBranch = &FEntries[2],
                             .AddDriver = {&FAddDriver, &FAddDriverMenu},
                             .PrintDrivers = {&FPrintDrivers, &FPrintDriversMenu},
                             .AddVehicle = {&FAddVehicle, &FAddVehicleMenu},
                             .PrintVehicles = {&FPrintVehicles, &FPrintVehiclesMenu},
                             .EditDriver = &FEditDriver,
                             .RemoveDriver = &FEntries[3],
                             .ExportDrivers = &FEntries[4],
                             .DriverActivities = &FEntries[5],
                             .DriverAttestations = &FEntries[6],
                             .EditVehicle = &FEditVehicle,
                             .RemoveVehicle = &FEntries[7],
                             .ExportVehicles = &FEntries[8],
                             .VehicleActivities = &FEntries[9],
                             .AddExistingDriver = &FItems[0],
                             .AddNewDriver = &FItems[1],
                             .AddExistingVehicle = &FItems[2],
                             .AddNewVehicle = &FItems[3],
                             .BranchLists = {{&FItems[4], 1}, {&FItems[5], 7}},
                             .SelectedVehicleSheet = &FItems[6]});
        // The branch row is made by hand and selected, because the print items take the branch
        // from the selected row. Showing the branch is a separate call, which fills the employee
        // and vehicle lists.
        FBranches->AddItem()->Key = Branch;
        FBranches->SetItemIndex(0);
        FPage->ShowBranch(Branch);
    }
    // Reverse order of SetUp: the page goes first, while the tables and settings it works with
    // still exist, and the sandbox last.
    void TearDown() override {
        FPage.reset();
        VehiclesTable.reset();
        DriversTable.reset();
        CompanyTable.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    QWidget* Owner() override { return &FWindow; }
    bool AskYesNo(const std::string&, bool) override { return false; }
    void ShowError(const std::string& text) override { Note("error " + text); }
    void ShowInfo(const std::string& text) override { Note("info " + text); }
    void DialogClosed() override {}
    void DriverBranchChanged(TDriverData&) override {}
    void VehicleBranchChanged(TVehicleData&) override {}
    void RefreshDriverBranchColumns() override {}
    void RefreshVehicleBranchColumns() override {}
    void RenameBranchInRows(const std::string&, const std::string&) override {}
    void ResetAllViews() override {}
    void ShowDriverActivities(TDriverData&) override {}
    void ShowVehicleActivities(TVehicleData&) override {}
    void ShowDriverAttestations(TDriverData&) override {}
    void ShowBranch(const std::string&) override {}
    bool WindowEnabled() override { return true; }
    // The comma runs Note first and then returns false, so the call is noted and no editor opens.
    // EditVehicle does the same.
    bool EditDriver(TDriverData& driver) override { return Note("edit " + driver.Key), false; }
    bool EditVehicle(TVehicleData& vehicle) override { return Note("edit " + vehicle.Key), false; }
    std::unique_ptr<TDriverData> NewDriver(const TCompanyData&) override { return nullptr; }
    std::unique_ptr<TVehicleData> NewVehicle(const TCompanyData&) override { return nullptr; }
    void DriverCountsChanged() override {}
    // Notes the menu's object name and the entry's name, for example "add drivers under add
    // driver", so a menu opened under the wrong entry shows up in the comparison.
    void PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) override {
        Note(menu->objectName().toStdString() + " under " + entry->Name);
    }
    void PrintBranchList(int listKind, const std::string& id) override {
        Note("print " + std::to_string(listKind) + " " + id);
    }
    void Note(const std::string& what) { FAsked.push_back(what); }

    TXPExActionMenu* Menu(const char* name) {
        auto* menu = new TXPExActionMenu(&FWindow);
        menu->setObjectName(name);
        return menu;
    }

    // Has to stay ahead of the lists, bars and menus: members are initialised in declaration
    // order, and those below are created with this window's address. It is also destroyed after
    // them.
    QWidget FWindow;
    TKuvoListView* FBranches = new TKuvoListView(&FWindow, 0);
    TKuvoListView* FDrivers = new TKuvoListView(&FWindow, 0);
    TKuvoListView* FVehicles = new TKuvoListView(&FWindow, 0);
    TDataListCaptionBar* FBranchesBar = new TDataListCaptionBar(&FWindow);
    TCompanyDetailsCaptionBar* FCaptionBar = new TCompanyDetailsCaptionBar(&FWindow);
    TMenuEntryS FAddDriver{""}, FPrintDrivers{""}, FAddVehicle{""}, FPrintVehicles{""};
    TEntryS FEditDriver{""}, FEditVehicle{""};
    TEntryS FEntries[10] = {TEntryS(""), TEntryS(""), TEntryS(""), TEntryS(""), TEntryS(""),
                            TEntryS(""), TEntryS(""), TEntryS(""), TEntryS(""), TEntryS("")};
    TMenuItem FItems[7];
    TXPExActionMenu& FAddDriverMenu = *Menu("add drivers");
    TXPExActionMenu& FPrintDriversMenu = *Menu("print drivers");
    TXPExActionMenu& FAddVehicleMenu = *Menu("add vehicles");
    TXPExActionMenu& FPrintVehiclesMenu = *Menu("print vehicles");
    std::unique_ptr<TBranchPage> FPage;
    std::vector<std::string> FAsked;
};

TEST_F(BranchPageCommands, TheShownBranchEnablesItsCommandsAndFillsItsLists) {
    EXPECT_EQ(FCaptionBar->Company(), CompanyTable->Find(Branch));
    EXPECT_TRUE(FEntries[1].Enabled());
    EXPECT_TRUE(FEntries[2].Enabled());
    ASSERT_EQ(FDrivers->GetItemCount(), 1);
    EXPECT_EQ(FDrivers->GetItem(0)->Key, DriverKey);
    ASSERT_EQ(FVehicles->GetItemCount(), 1);
    EXPECT_EQ(FVehicles->GetItem(0)->Key, VehicleKey);

    // A key that matches no branch acts as "no branch": the caption loses its company, edit and
    // delete go off, and both lists are emptied.
    FPage->ShowBranch("x");
    EXPECT_EQ(FCaptionBar->Company(), nullptr);
    EXPECT_FALSE(FEntries[1].Enabled());
    EXPECT_FALSE(FEntries[2].Enabled());
    EXPECT_EQ(FDrivers->GetItemCount(), 0);
    EXPECT_EQ(FVehicles->GetItemCount(), 0);
}

// The stored branches come back in place of the shown ones, the first selected; the employee and
// vehicle lists wait for it.
TEST_F(BranchPageCommands, ReloadingTheBranchesRereadsTheTableAndSelectsTheFirst) {
    TXeltDataProvider provider;
    // SetUp only named the data folder; it is created here so that Save has somewhere to write.
    std::filesystem::create_directories(Settings->DataPath());
    for (const char* id : {"FM000002", "FM000003"})
        CompanyTable->Add(std::make_unique<TCompanyData>(id));
    ASSERT_TRUE(CompanyTable->Save());
    // Added after Save, so this branch exists in memory only. Its absence from the rows below
    // proves that the reload reads the file and does not reuse the table's contents.
    CompanyTable->Add(std::make_unique<TCompanyData>("FM000009"));
    // The rows come from this handler, one for each branch the provider reports, so it must be set
    // before the reload.
    provider.OnCompanyAdded = [this](TCompanyData& branch) { FBranches->AddItem()->Key = branch.Id; };
    // Clears the selection made in SetUp, so that index 0 afterwards can only come from the
    // reload.
    FBranches->SetItemIndex(-1);

    EXPECT_EQ(FPage->ReloadBranches(provider), 2);
    ASSERT_EQ(FBranches->GetItemCount(), 2);
    EXPECT_EQ(FBranches->GetItem(0)->Key + " " + FBranches->GetItem(1)->Key, "FM000002 FM000003");
    EXPECT_EQ(FBranches->GetItemIndex(), 0);
    // Both lists held one row after SetUp, so the reload has emptied them and not filled them
    // again.
    EXPECT_EQ(FDrivers->GetItemCount(), 0);
    EXPECT_EQ(FVehicles->GetItemCount(), 0);

    // Without a stored branch nothing is selected.
    std::filesystem::remove(CompanyTable->CmpFile);
    EXPECT_EQ(FPage->ReloadBranches(provider), 0);
    EXPECT_EQ(FBranches->GetItemCount(), 0);
}

// The employee and vehicle lists keep their sort orders and column widths under the names they
// always had; a width beyond 500 reads as the column's default.
TEST_F(BranchPageCommands, TheListsSortOrdersAndColumnWidthsAreKeptBetweenRuns) {
    // The columns must exist before the looks are loaded, as the widths are applied to them. The
    // starting width of 60 is not among the expected values, so a width that was never applied
    // fails the test.
    for (int column = 0; column < 11; ++column)
        FDrivers->AddSection("column", 60);
    for (int column = 0; column < 7; ++column)
        FVehicles->AddSection("column", 60);
    // Shown is a function and not a value because the same case is set up before the load and read
    // after it.
    struct TCase {
        const char* Value;
        int Stored;
        std::function<int()> Shown;
        int Expected;
    };
    // Stored names count columns from 1 and sections from 0, so ColWidth2 is GetSection(1). A
    // width of 900 or -1 falls back to that column's default, here 150 and 80, while 44 and 210
    // are taken as stored.
    const TCase cases[] = {
        {"CompanyDriversListSortParam", 3, [this] { return int(FDrivers->SortState()); }, 3},
        {"CompanyVehiclesListSortParam", 0, [this] { return int(FVehicles->SortState()); }, 0},
        {"CompanyDriversColWidth2", 900, [this] { return FDrivers->GetSection(1)->Width(); }, 150},
        {"CompanyDriversColWidth11", 44, [this] { return FDrivers->GetSection(10)->Width(); }, 44},
        {"CompanyVehiclesColWidth1", 210, [this] { return FVehicles->GetSection(0)->Width(); }, 210},
        {"CompanyVehiclesColWidth7", -1, [this] { return FVehicles->GetSection(6)->Width(); }, 80},
    };
    for (const TCase& c : cases)
        RegWriteInteger(c.Value, c.Stored);
    FPage->LoadListLooks();
    for (const TCase& c : cases)
        EXPECT_EQ(c.Shown(), c.Expected) << c.Value;
    // With the values deleted, whatever is read back below was written by SaveListLooks. It saves
    // the widths in use, so column 2 comes back as 150 and not as the 900 stored at first. The
    // fallback of -100 matches no expected value, so a value that was not saved is noticed.
    for (const TCase& c : cases)
        RegDeleteValue(c.Value);
    FPage->SaveListLooks();
    for (const TCase& c : cases)
        EXPECT_EQ(RegReadInteger(c.Value, -100), c.Expected) << c.Value;
}

TEST_F(BranchPageCommands, AMenuEntryOpensItsOwnMenuUnderItselfByClickAndByArrow) {
    // The fixture creates the entries with empty names; they need distinct ones here because the
    // notes identify an entry by its name.
    FAddDriver.Name = "add driver";
    FPrintDrivers.Name = "print driver";
    FAddVehicle.Name = "add vehicle";
    FPrintVehicles.Name = "print vehicle";
    // Each entry fires twice, once as a click and once as its arrow, and both must open the same
    // menu, hence the pairs of equal notes.
    for (TMenuEntryS* entry : {&FAddDriver, &FPrintDrivers, &FAddVehicle, &FPrintVehicles}) {
        entry->OnClick(entry);
        entry->OnDropDown(entry);
    }
    EXPECT_EQ(FAsked, (std::vector<std::string>{
                          "add drivers under add driver", "add drivers under add driver",
                          "print drivers under print driver", "print drivers under print driver",
                          "add vehicles under add vehicle", "add vehicles under add vehicle",
                          "print vehicles under print vehicle", "print vehicles under print vehicle"}));
}

TEST_F(BranchPageCommands, PrintItemsPrintTheSelectedBranchOrItsSelectedVehicle) {
    // Filling the list selects no row, and the sheet item needs a selected vehicle.
    FVehicles->SetItemIndex(0);
    for (TMenuItem* item : {&FItems[4], &FItems[5], &FItems[6]})
        item->OnClick();
    // Kinds 1 and 7 are the numbers paired with the items in SetUp and go with the branch id; the
    // sheet item prints kind 6 with the vehicle's key.
    EXPECT_EQ(FAsked, (std::vector<std::string>{"print 1 " + Branch, "print 7 " + Branch, "print 6 " + VehicleKey}));

    // Without the vehicle's row, or without a branch, nothing prints.
    FAsked.clear();
    FVehicles->SetItemIndex(-1);
    FItems[6].OnClick();
    // The vehicle is selected again, so in this second half the missing branch alone keeps both
    // items from printing.
    FVehicles->SetItemIndex(0);
    FBranches->SetItemIndex(-1);
    for (TMenuItem* item : {&FItems[4], &FItems[6]})
        item->OnClick();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(FAsked.empty()) << FAsked.front();
}

TEST_F(BranchPageCommands, TheSelectedRowEnablesItsEditEntryWhichLikeADoubleClickOpensItsEditor) {
    // The employee is listed but not selected yet, so its edit entry is still off. An unknown key
    // in the next step leaves the selection at -1.
    EXPECT_FALSE(FEditDriver.Enabled());
    FPage->SelectDriverRow("013_NOT_LISTED");
    EXPECT_EQ(FDrivers->GetItemIndex(), -1);
    FPage->SelectDriverRow(DriverKey);
    FPage->SelectVehicleRow(VehicleKey);
    EXPECT_TRUE(FEditDriver.Enabled());
    EXPECT_TRUE(FEditVehicle.Enabled());
    // The entry's click and the row's double click are separate handlers that must both reach the
    // window's EditDriver with the same record, so its key is noted twice. The vehicle pair works
    // alike.
    FEditDriver.OnClick(&FEditDriver);
    FDrivers->OnDblClickItem(FDrivers, FDrivers->GetItem(0), 0);
    FEditVehicle.OnClick(&FEditVehicle);
    FVehicles->OnDblClickItem(FVehicles, FVehicles->GetItem(0), 0);
    EXPECT_EQ(FAsked, (std::vector<std::string>{"edit " + DriverKey, "edit " + DriverKey, "edit " + VehicleKey,
                                                "edit " + VehicleKey}));
}

} // namespace
} // namespace qelm
