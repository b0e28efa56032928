/*
 * Drives the driver, vehicle and branch lists through their real controls and checks what they
 * show and what they ask of the window. Records travel from the generated archive through the data
 * provider's callbacks into the page's rows; selections, double clicks and jumps travel back out
 * to a recording host that stands for the window. The tests mostly fire the controls' handlers
 * directly instead of sending mouse or key events. Load must run before a test looks at rows,
 * because the fixture's set-up builds only empty lists. Expected counts and keys depend on the
 * make-up of the generated archive.
 */
#include "mainwindow/lists/master_lists_page.h"

#include "archive/company_table.h"
#include "archive/data_provider.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_types.h"
#include "chrome/section.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"

#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace qelm {
namespace {

const std::string Downloaded = test::ListDriverKey(0); // today
const std::string NeverArchived = test::ListDriverKey(1);
// Shares the first branch with driver 0, so renaming that branch has to reach two driver rows.
const std::string SecondOfFirstBranch = test::ListDriverKey(3);
// The last of the six drivers and the only inactive one, which is why the tabs hold five rows and
// one row.
const std::string Inactive = test::ListDriverKey(5);
const std::string Manual = test::ListDriverKey(99);
const std::string FirstVehicle = test::ListVehicleKey(0);

// Notes what the lists ask of the window.
class TRecordingHost : public TMasterListsHost {
public:
    // Also keeps the key as the one shown, so ShownDriverKey answers the page as a window would
    // that had followed the request.
    void ShowDriverDetails(const std::string& key) override { DriverDetails.push_back(key), Shown = key; }
    void ShowVehicleDetails(const std::string& key) override { VehicleDetails.push_back(key); }
    void ShowBranchDetails(const std::string& id) override { BranchDetails.push_back(id); }
    void EditSelectedDriver() override { ++DriverEdits; }
    void EditSelectedVehicle() override { ++VehicleEdits; }
    void EditSelectedBranch() override { ++BranchEdits; }
    std::string ShownDriverKey() override { return Shown; }
    std::string ShownVehicleKey() override { return {}; }
    void DriverDataChanged(const std::string& key) override { ChangedDrivers.push_back(key); }
    void VehicleDataChanged(const std::string& key) override { ChangedVehicles.push_back(key); }
    // With unlessQueued set, a key already noted is dropped; without it the key is added again. A
    // single entry after two changes therefore shows that the page passed true.
    void DriverWithoutBranch(const std::string& key, bool unlessQueued) override {
        if (!unlessQueued || std::find(Unbranched.begin(), Unbranched.end(), key) == Unbranched.end())
            Unbranched.push_back(key);
    }
    void VehicleWithoutBranch(const std::string&, bool) override {}
    int MainPage() override { return Page; }
    bool MainPageTakesInput() override { return true; }
    // Only notes the number: 0 is the drivers' page, 1 the vehicles' and 2 the branches'.
    void ShowMainPage(int page) override { Page = page; }
    void UpdateNoDataPanel() override { ++NoDataUpdates; }

    std::vector<std::string> DriverDetails, VehicleDetails, BranchDetails, ChangedDrivers, ChangedVehicles,
        Unbranched;
    std::string Shown;
    int DriverEdits = 0, VehicleEdits = 0, BranchEdits = 0, NoDataUpdates = 0, Page = 0;
};

// The page on three bare main pages, no window around it; the generated archive (three
// branches, six drivers, three vehicles, a manual driver, the first branch coded "NL01") loaded
// through a data provider as the window's start-up does.
class MasterListsPage : public test::TMainFormSandbox {
protected:
    // Each list first gets its left panel on a page of its own, and Build runs once after all
    // three are laid down. The pages are children of FWindow, which deletes them.
    void SetUp() override {
        TMainFormSandbox::SetUp();
        FWindow.resize(1000, 700);
        for (TMasterList list : {TMasterList::Drivers, TMasterList::Vehicles, TMasterList::Branches}) {
            auto* page = new QWidget(&FWindow);
            page->resize(1000, 700);
            FPage.LayDownLeftPanel(page, list);
        }
        FPage.Build();
    }
    void TearDown() override {
        // The provider's callbacks point into this fixture, so it goes before the sandbox is taken
        // down.
        FProvider.reset();
        TMainFormSandbox::TearDown();
    }
    // Runs the start-up order: archive on disk, callbacks set, branches read, then drivers and
    // vehicles between BeginReload and EndReload. The callbacks must be in place before anything
    // is read, or records would arrive without getting a row.
    void Load() {
        Settings->CRemind = true;
        Settings->CRemindAfter = 21;
        test::WriteCodedListArchive();
        FProvider = std::make_unique<TXeltDataProvider>();
        FProvider->OnDriverAdded = [this](TDriverData& d) { FPage.DriverAdded(d); };
        FProvider->OnDriverChanged = [this](TDriverData& d) { FPage.DriverChanged(d); };
        FProvider->OnVehicleAdded = [this](TVehicleData& v) { FPage.VehicleAdded(v); };
        FProvider->OnVehicleChanged = [this](TVehicleData& v) { FPage.VehicleChanged(v); };
        FProvider->OnCompanyAdded = [this](TCompanyData& b) { FPage.BranchAdded(b); };
        // Branches come first because driver and vehicle rows show the branch's text, which has to
        // be known when the row is made.
        FProvider->ReloadCompanies();
        FPage.BeginReload();
        FProvider->LoadAll();
        FPage.EndReload();
    }
    const TMasterListControls& C() const { return FPage.Controls(); }
    // Returns null when no row has the key. The item belongs to the list, so look it up again
    // after a reload instead of keeping the pointer.
    static TListViewItem* Row(TKuvoListView* list, const std::string& key) {
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItem(i)->Key == key)
                return list->GetItem(i);
        return nullptr;
    }
    static TColor ColorOf(TKuvoListView* list, const std::string& key) {
        // An odd starting colour that no rule uses: getting it back means the handler left the
        // row's colour alone.
        TColor color = 0x123456;
        list->OnGetItemFontColor(nullptr, Row(list, key), color, 0);
        return color;
    }
    struct TMenuLine {
        std::string Caption;
        bool Checked;
        bool Enabled;
        // Lets a whole menu be compared with a list of expected lines in one check.
        bool operator==(const TMenuLine&) const = default;
    };
    // Reads the menu as it stands, so a column header must have been right-clicked first. The cast
    // relies on each action in it being a TMenuItem.
    std::vector<TMenuLine> MenuLines() const {
        std::vector<TMenuLine> lines;
        for (QAction* action : FPage.ColumnsMenu()->actions()) {
            const auto* item = static_cast<TMenuItem*>(action);
            lines.push_back({item->Caption(), item->Checked, item->isEnabled()});
        }
        return lines;
    }
    // Fetch the item anew after each right click, since the menu is rebuilt then and an earlier
    // pointer may be gone.
    TMenuItem* MenuItem(int index) const {
        return static_cast<TMenuItem*>(FPage.ColumnsMenu()->actions().at(index));
    }

    // The order of these members matters: the page is built from the window and the host, so both
    // stand before it and, as members go in reverse order, outlive it.
    QWidget FWindow;
    TRecordingHost FHost;
    TMasterListsPage FPage{&FWindow, FHost};
    std::unique_ptr<TXeltDataProvider> FProvider;
};

TEST_F(MasterListsPage, RowsShowDaysBranchesAndReminders) {
    Load();
    const int today = int(Date());
    EXPECT_EQ(C().ActiveDrivers->GetItemCount(), 5);
    EXPECT_EQ(C().InactiveDrivers->GetItemCount(), 1);
    EXPECT_NE(Row(C().InactiveDrivers, Inactive), nullptr);
    EXPECT_EQ(Row(C().ActiveDrivers, Manual), nullptr) << "manual drivers get no row";
    EXPECT_EQ(Row(C().InactiveDrivers, Manual), nullptr);

    // A driver row holds name, first name, days and branch, a vehicle row registration number,
    // days and branch. The days are therefore column 2 here, while the branch is column 3 for
    // drivers and 2 for vehicles.
    EXPECT_EQ(Row(C().ActiveDrivers, Downloaded)->Texts()[2], "0");
    const TListViewItem* never = Row(C().ActiveDrivers, NeverArchived);
    EXPECT_EQ(never->Texts()[2], LangText(1357));
    // Besides its text a cell carries a number to sort by. A last download of 0 makes that number
    // today - 0, larger than for any real date up to today.
    EXPECT_EQ(never->Texts().Objects(2), today) << "sorted as the oldest";

    // The records are changed in place, one on each side of the 21-day limit that Load sets.
    // Changing a record does not touch its row, so the days text is refreshed by a call of its
    // own.
    TDriverData& due = *DriversTable->Find(SecondOfFirstBranch);
    TDriverData& notYet = *DriversTable->Find(Downloaded);
    due.LastDownload = today - 21;
    notYet.LastDownload = today - 20;
    FPage.UpdateDriverDaysColumn(due);
    EXPECT_EQ(Row(C().ActiveDrivers, SecondOfFirstBranch)->Texts()[2], "21");
    // TColor keeps red in its lowest byte, so 0x0000D0 is a red. The driver at 20 days keeps the
    // starting colour.
    EXPECT_EQ(ColorOf(C().ActiveDrivers, SecondOfFirstBranch), TColor(0x0000D0));
    EXPECT_EQ(ColorOf(C().ActiveDrivers, Downloaded), TColor(0x123456));

    EXPECT_EQ(Row(C().ActiveDrivers, Downloaded)->Texts()[3], "NL01");
    EXPECT_EQ(Row(C().ActiveVehicles, FirstVehicle)->Texts()[2], "NL01")
        << "the same text from the first row on";
    // The search is in lower case while the code is "NL01", so the match must ignore case and look
    // at the branch column too.
    C().VehicleBar->OnSearchChanged("nl01");
    EXPECT_EQ(C().ActiveVehicles->GetVisibleCount(), 1) << "the code finds the vehicle";
    C().VehicleBar->OnSearchChanged("");

    FPage.RenameBranchInRows("NL01", "NL02");
    int renamed = 0;
    for (TKuvoListView* list :
         {C().ActiveDrivers, C().InactiveDrivers, C().ActiveVehicles, C().InactiveVehicles})
        for (int i = 0; i < list->GetItemCount(); ++i) {
            const TListViewTexts& texts = list->GetItem(i)->Texts();
            // The branch is the last column in all four lists, so counting from the end serves
            // rows of four and of three texts.
            const std::string& branch = texts[texts.Count() - 1];
            renamed += branch == "NL02";
            EXPECT_NE(branch, "NL01");
        }
    EXPECT_EQ(renamed, 3) << "two drivers and one vehicle of the first branch";
}

TEST_F(MasterListsPage, BranchRowsFollowTheTableWithoutDoubles) {
    Load();
    TKuvoListView* branches = C().Branches;
    ASSERT_EQ(branches->GetItemCount(), 3);
    branches->SetSort(soUp);
    // Uses the id of a branch that is already loaded. Adding it must update that row, so 3 rows
    // and the new FM000009 make 4, not 5.
    auto renamed = std::make_unique<TCompanyData>("FM000002");
    renamed->Name = "Aaron Freight";
    renamed->City = "Wels";
    CompanyTable->Add(std::move(renamed));
    auto added = std::make_unique<TCompanyData>("FM000009");
    added->Name = "Zenith Cargo";
    CompanyTable->Add(std::move(added));
    ASSERT_EQ(branches->GetItemCount(), 4) << "a branch stored again keeps its one row";
    // The new name has to move the row as well: "Aaron Freight" goes to the top and "Zenith Cargo"
    // to the bottom.
    EXPECT_EQ(branches->GetItem(0)->Texts()[0], "Aaron Freight") << "re-sorted by name";
    EXPECT_EQ(branches->GetItem(0)->Texts()[1], "Wels");
    EXPECT_EQ(branches->GetItem(3)->Key, "FM000009");
}

// A changed row hands its key to the window, which decides between reload and cache drop; a
// record without a branch is queued once however often it changes.
TEST_F(MasterListsPage, AChangedRowReachesTheWindowAndABranchlessDriverIsQueuedOnce) {
    Load();
    // Loading may already have reported changes, so the notes are emptied to leave only those of
    // the step under test.
    FHost.ChangedDrivers.clear();
    TDriverData& driver = *DriversTable->Find(SecondOfFirstBranch);
    // Fires the table's own event, so the change takes the way through the page's handler to the
    // host.
    DriversTable->OnDriverChanged(driver);
    EXPECT_EQ(FHost.ChangedDrivers, std::vector<std::string>{SecondOfFirstBranch});

    FHost.Unbranched.clear();
    driver.SetCompany("");
    driver.CardFiles.push_back({"C_20240101_0000_X_Y_000000000300.DDD", 45000});
    DriversTable->OnDriverChanged(driver);
    // The second, identical change must not queue the driver again.
    DriversTable->OnDriverChanged(driver);
    EXPECT_EQ(FHost.Unbranched, std::vector<std::string>{SecondOfFirstBranch});

    FHost.ChangedDrivers.clear();
    DriversTable->OnDriverChanged(*DriversTable->Find(Manual));
    EXPECT_TRUE(FHost.ChangedDrivers.empty()) << "a record without a row changes no details";
}

// Selections reach the details only from the list of the tab on screen; double clicks edit only
// from the active tab.
TEST_F(MasterListsPage, OnlyTheListOnScreenDrivesTheDetailsAndTheEditor) {
    Load();
    FHost.DriverDetails.clear();
    // The active tab is on screen, so a selection reported by the inactive list must not reach the
    // details.
    FPage.OnDriverSelected(C().InactiveDrivers, 0);
    EXPECT_TRUE(FHost.DriverDetails.empty());
    FPage.OnDriverSelected(C().ActiveDrivers, 1);
    EXPECT_EQ(FHost.DriverDetails, std::vector<std::string>{C().ActiveDrivers->GetItem(1)->Key});
    // An index of -1 means that nothing is selected and is passed on as an empty key, so the
    // details are cleared instead of keeping the last driver.
    FPage.OnDriverSelected(C().ActiveDrivers, -1);
    EXPECT_EQ(FHost.DriverDetails.back(), "") << "no row, no driver";

    C().ActiveDrivers->OnDblClickItem(nullptr, C().ActiveDrivers->GetItem(0), 0);
    EXPECT_EQ(FHost.DriverEdits, 1);
    // Changing the tab is enough to move the details: no row is clicked, yet the inactive list's
    // own selection is shown.
    C().DriverTabs->SetActivePage(1);
    ASSERT_TRUE(FPage.InactiveDriversShown());
    EXPECT_EQ(FPage.SelectedDriverKey(), Inactive) << "the tab's own selection";
    EXPECT_EQ(FHost.Shown, Inactive) << "the details follow the tab";
    // The same double click that opened the editor above is now ignored, because its list is no
    // longer on screen; the count stays at 1.
    C().ActiveDrivers->OnDblClickItem(nullptr, C().ActiveDrivers->GetItem(0), 0);
    EXPECT_EQ(FHost.DriverEdits, 1);

    // With no branch selected the page sends "x", not the empty key used for drivers. A double
    // click that hits no row must not open the editor.
    C().Branches->OnSelectItem(nullptr, nullptr, -1);
    EXPECT_EQ(FHost.BranchDetails.back(), "x") << "no branch has that id";
    C().Branches->OnDblClickItem(nullptr, nullptr, -1);
    EXPECT_EQ(FHost.BranchEdits, 0);
}

TEST_F(MasterListsPage, AJumpSelectsTheRowOnItsTabAndClearsAHidingSearch) {
    Load();
    // Starts on the vehicles' page, so the jump to a driver has to change the page as well as the
    // tab.
    FHost.Page = 1;
    // The text is put into the box and the handler is called by hand. One search filters both
    // driver tabs, so both end up without visible rows.
    C().DriverBar->SetSearchText("zzz");
    C().DriverBar->OnSearchChanged("zzz");
    EXPECT_EQ(C().ActiveDrivers->GetVisibleCount(), 0);
    EXPECT_EQ(C().InactiveDrivers->GetVisibleCount(), 0);
    EXPECT_GT(FHost.NoDataUpdates, 0);

    // The target is hidden in three ways: by the search, by the page and by the tab. The jump has
    // to undo all three before the row can be selected and its details shown.
    ASSERT_TRUE(FPage.GoToDriver(Inactive));
    EXPECT_TRUE(C().DriverBar->SearchText().empty());
    EXPECT_EQ(FHost.Page, 0);
    EXPECT_TRUE(FPage.InactiveDriversShown());
    EXPECT_EQ(FPage.SelectedDriverKey(), Inactive);
    EXPECT_EQ(FHost.Shown, Inactive);

    // A jump to a key without a row reports false, so the caller can tell that nothing was
    // selected.
    EXPECT_FALSE(FPage.GoToDriver(Manual)) << "a manual driver has no row";
    EXPECT_FALSE(FPage.GoToVehicle("no such vehicle"));
    ASSERT_TRUE(FPage.GoToVehicle(FirstVehicle));
    EXPECT_EQ(FHost.Page, 1);
    EXPECT_EQ(FPage.SelectedVehicleKey(), FirstVehicle);
    ASSERT_TRUE(FPage.GoToBranch("FM000002"));
    EXPECT_EQ(FHost.Page, 2);
    EXPECT_EQ(FPage.SelectedBranchId(), "FM000002");
}

TEST_F(MasterListsPage, TheColumnChooserOffersEveryColumnButTheFirstAndIsRebuiltEachTime) {
    Load();
    // No sets are stored yet, so the default ones apply, in which the drivers' and vehicles'
    // \"Branch\" column is hidden.
    FPage.LoadColumnSets();
    C().ActiveDrivers->OnColumnHeaderRightClick(nullptr);
    // The first column is listed as checked but disabled, since a row without its name could not
    // be told from the others.
    const std::vector<TMenuLine> drivers = {{"Name", true, false},
                                            {"First name(s)", true, true},
                                            {"Days since last archiving", true, true},
                                            {"Branch", false, true}};
    EXPECT_EQ(MenuLines(), drivers);
    EXPECT_EQ(FPage.ColumnsMenu()->objectName(), "ListColumnsPopupActionBar");

    // Menu positions equal column numbers, so item 3 switches the fourth column.
    MenuItem(3)->OnClick();
    EXPECT_TRUE(C().ActiveDrivers->GetSectionVisible(3)) << "\"Branch\" shows the fourth column";
    C().ActiveDrivers->OnColumnHeaderRightClick(nullptr);
    // A menu that was added to would have 8 items after the second right click.
    ASSERT_EQ(MenuLines().size(), 4u) << "rebuilt, not added to";
    EXPECT_TRUE(MenuLines()[3].Checked);
    MenuItem(3)->OnClick();
    EXPECT_FALSE(C().ActiveDrivers->GetSectionVisible(3));

    const struct {
        TKuvoListView* List;
        std::vector<TMenuLine> Lines;
    } others[] = {
        {C().ActiveVehicles,
         {{"Registration number", true, false},
          {"Days since last archiving", true, true},
          {"Branch", false, true}}},
        {C().Branches, {{"Name", true, false}, {"Town", true, true}, {"Street", false, true}}},
    };
    for (const auto& other : others) {
        other.List->OnColumnHeaderRightClick(nullptr);
        EXPECT_EQ(MenuLines(), other.Lines) << other.Lines[0].Caption;
    }
    MenuItem(2)->OnClick();
    EXPECT_TRUE(C().Branches->GetSectionVisible(2));
    // Item 2 was built for the branches' list, so the drivers' column must keep the state it had.
    EXPECT_FALSE(C().ActiveDrivers->GetSectionVisible(3))
        << "the click toggles the list the menu was built for";
}

// Stored value, what the page makes of it, and what it saves again under the same name.
TEST_F(MasterListsPage, ItsLookIsReadAndSavedUnderTheOldNames) {
    Load();
    // Values out of range are corrected when read, and the corrected value is what gets saved. A
    // panel is at least 150 wide and at most the window's 1000 less 100, so 950 becomes 900. A
    // column width of 600 or -4 falls back to 75, while 120 and 260 pass unchanged.
    const struct {
        const char* Name;
        int Stored;
        int Saved;
    } values[] = {
        {"DriverWidth", 20, 150},   // the narrowest panel
        {"VehicleWidth", 950, 900}, // the window's width less 100
        {"CompanyWidth", 260, 260},      {"DriverColWidth2", 120, 120},
        {"IVehiclesColWidth1", 600, 75}, // beyond 500: the default
        {"CompaniesColWidth2", -4, 75},  {"VehiclesListSortParam", 258, 258},
    };
    for (const auto& value : values)
        RegWriteInteger(value.Name, value.Stored);
    // One digit for each column, 1 for visible: "1111" shows all four driver columns, "101" hides
    // the branches' second one.
    RegWriteString("ADLVVC", "1111");
    RegWriteString("ACLVVC", "101");
    FPage.LoadSettings(1000);
    FPage.LoadColumnSets();
    EXPECT_TRUE(C().ActiveDrivers->GetSectionVisible(3));
    EXPECT_FALSE(C().Branches->GetSectionVisible(1));
    EXPECT_EQ(C().DriverPanel->width(), 150);

    // Overwrites each stored value with 1, so a value that SaveSettings left out would show up as
    // 1 below.
    for (const auto& value : values)
        RegWriteInteger(value.Name, 1);
    C().VehicleBar->SetSearchText("Brno");
    FPage.SaveSettings();
    FPage.SaveColumnSets();
    for (const auto& value : values)
        EXPECT_EQ(RegReadInteger(value.Name, 0), value.Saved) << value.Name;
    EXPECT_EQ(RegReadString("ADLVVC", ""), "1111");
    EXPECT_EQ(RegReadString("ACLVVC", ""), "101");
    // No vehicle set was stored before, so the default is written: two columns shown and the
    // branch hidden.
    EXPECT_EQ(RegReadString("AVLVVC", ""), "110") << "the default set";
    EXPECT_EQ(RegReadString("VehicleListSearchText", ""), "Brno");
}

TEST_F(MasterListsPage, TheListPanelsStopAt500Pixels) {
    TZeqSplitter splitter(nullptr);
    FPage.LimitSplitter(&splitter);
    for (auto [asked, given] : {std::pair{700, 500}, std::pair{500, 500}, std::pair{320, 320}}) {
        // The handler changes size in place, from 700 to 500 but not from 320. Since accept starts
        // out false, true can only come from the handler; a drag that goes too far is cut short,
        // not refused.
        int size = asked;
        bool accept = false;
        splitter.OnCanResize(&splitter, size, accept);
        EXPECT_EQ(size, given);
        EXPECT_TRUE(accept);
    }
}

// The reload of all master data empties the lists, refills them with the first rows selected and
// only then lets the no-data panel follow.
TEST_F(MasterListsPage, AReloadOfAllMasterDataUpdatesTheNoDataPanelOnceRefilled) {
    Load();
    // Loading has already caused updates, so only the difference from this count matters.
    const int updates = FHost.NoDataUpdates;
    FPage.BeginMasterDataReload();
    EXPECT_EQ(C().ActiveDrivers->GetItemCount(), 0);
    // While the lists are empty the panel must not be told, or it would report missing data in the
    // middle of a reload.
    EXPECT_EQ(FHost.NoDataUpdates, updates);
    FProvider->LoadAll();
    FPage.EndMasterDataReload();
    EXPECT_EQ(C().ActiveDrivers->GetItemCount(), 5);
    // The end of the reload selects the first row itself, and the panel then follows exactly once.
    EXPECT_EQ(C().ActiveDrivers->GetItemIndex(), 0);
    EXPECT_EQ(FHost.NoDataUpdates, updates + 1);
}

} // namespace
} // namespace qelm
