// The window's own look between runs alone: its widgets on a bare window, the pages' own looks
// noted in the order the window calls them; the branch lists keep theirs as the branch page does.
#include "mainwindow/frame/main_window_settings.h"

#include "chrome/kuvo_list_view.h"
#include "chrome/section.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_pages/activity_colors.h"
#include "mainwindow/lists/branch_page.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "tests/support/config_sandbox.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace qelm {
namespace {

// Plain pointers to the two branch lists; copying the struct, as TNotedPagesLook does, shares the
// widgets and hands over no ownership.
struct TBranchLists {
    TKuvoListView* Drivers;
    TKuvoListView* Vehicles;
};

// Stands in for the real pages: each call adds one line to Calls, so a test compares the whole
// order with one vector. The branch lists are really loaded and saved, because their widths and
// sort state are checked on the widgets and in the store.
class TNotedPagesLook final : public TMainWindowPagesLook {
public:
    explicit TNotedPagesLook(const TBranchLists& branch) : FBranch(branch) {}

    // The width goes into the note, so Load(1000) must show up as "load lists 1000" and not merely
    // as a call.
    void LoadListSettings(int windowWidth) override {
        Calls.push_back("load lists " + std::to_string(windowWidth));
    }
    void SaveListSettings() override { Calls.push_back("save lists"); }
    void LoadBranchLists() override {
        Calls.push_back("load branch lists");
        LoadBranchListLooks(*FBranch.Drivers, *FBranch.Vehicles);
    }
    void SaveBranchLists() override {
        Calls.push_back("save branch lists");
        SaveBranchListLooks(*FBranch.Drivers, *FBranch.Vehicles);
    }
    void LoadColumnSets() override { Calls.push_back("load column sets"); }
    void SaveColumnSets() override { Calls.push_back("save column sets"); }
    void LoadActivityPages() override { Calls.push_back("load activity pages"); }
    void SaveActivityPages() override { Calls.push_back("save activity pages"); }
    void SetPalette(const TColorPalette& palette) override {
        Calls.push_back("palette");
        Palette = palette;
    }

    std::vector<std::string> Calls;
    TColorPalette Palette{};

private:
    TBranchLists FBranch;
};

class MainWindowSettings : public test::TConfigSandbox {
protected:
    // DriveColor is a global that Load changes, for example to 0x112233; without the reset it
    // would carry over into the next test of the same process.
    void TearDown() override {
        SetDefaultColors();
        TConfigSandbox::TearDown();
    }

    static TZeqNotebook* Notebook(QWidget* owner, int pages) {
        auto* notebook = new TZeqNotebook(owner);
        for (int i = 0; i < pages; ++i)
            notebook->AddPage("page");
        return notebook;
    }
    static TXeltPageControlTabsHeader* Tabs(QWidget* owner, int tabs) {
        auto* header = new TXeltPageControlTabsHeader(owner);
        for (int i = 0; i < tabs; ++i)
            header->AddTab("tab " + std::to_string(i));
        return header;
    }
    // Each column starts 60 wide, a width none of the expected values has, so 150, 80 or 190 after
    // a load can't be left over from the creation.
    static TKuvoListView* List(QWidget* owner, int columns) {
        auto* list = new TKuvoListView(owner, 0);
        for (int i = 0; i < columns; ++i)
            list->AddSection("column " + std::to_string(i), 60);
        return list;
    }
    // The company tabs turn their notebook as the window wires them.
    TMainWindowLookControls Controls() {
        TMainWindowLookControls c{.StatusBar = new TXeltStatusBar(&FWindow),
                                  .MainTabs = new TXeltMainTabsHeader(&FWindow),
                                  .MainNotebook = Notebook(&FWindow, 4),
                                  .CompanyNotebook = Notebook(&FWindow, 2),
                                  .DriverTabs = Tabs(&FWindow, 5),
                                  .VehicleTabs = Tabs(&FWindow, 3),
                                  .CompanyTabs = Tabs(&FWindow, 2),
                                  .DriverMasterData = new TXeltMasterDataList(&FWindow),
                                  .VehicleMasterData = new TXeltMasterDataList(&FWindow)};
        // The notebook pointer is captured by value; a reference to the local c could dangle once
        // this function has returned.
        c.CompanyTabs->OnPageChanged = [notebook = c.CompanyNotebook](int page) {
            notebook->SetPageIndex(page);
        };
        return c;
    }

    // The declaration order matters: Controls() and List() need FWindow built, FPages copies
    // FBranch, and FSettings takes F, FColors and FPages. Destruction runs backwards, so FSettings
    // goes first and the window last.
    QWidget FWindow;
    TMainWindowLookControls F = Controls();
    TBranchLists FBranch{List(&FWindow, 11), List(&FWindow, 7)};
    TActivityColors FColors{nullptr};
    TNotedPagesLook FPages{FBranch};
    TMainWindowSettings FSettings{F, FColors, FPages};
};

// No value is written before Load, so what the widgets show here are the fallbacks of the loading
// code.
TEST_F(MainWindowSettings, NothingStoredGivesTheDefaultsAndThePagesLoadInTheirOrder) {
    FSettings.Load(1000);
    EXPECT_EQ(FPages.Calls, (std::vector<std::string>{"load lists 1000", "load branch lists",
                                                      "load activity pages", "palette", "load column sets"}));
    EXPECT_EQ(FPages.Palette, DefaultColorPalette);
    EXPECT_TRUE(F.StatusBar->Expanded());
    EXPECT_EQ(F.MainNotebook->GetPageIndex(), 0);
    EXPECT_EQ(F.DriverTabs->GetActivePage(), 3);
    EXPECT_EQ(FBranch.Drivers->SortState(), 1u);
    EXPECT_EQ(FBranch.Drivers->GetSection(0)->Width(), 150);
    EXPECT_EQ(FBranch.Drivers->GetSection(10)->Width(), 80);
    EXPECT_EQ(FBranch.Vehicles->GetSection(0)->Width(), 190);
    EXPECT_EQ(DriveColor, DefaultDriveColor);
}

// One table drives the round trip: store the values, load, compare the widgets, delete the values,
// save, compare the store. A stored value out of range must be shown as the fallback and then
// saved as that fallback.
TEST_F(MainWindowSettings, StoredValuesAreShownWithinTheirRangesAndSavedAsShown) {
    struct TCase {
        const char* Value;
        int Stored;
        // A callable, since the table is built before Load and the value has to be read after it.
        std::function<int()> Shown;
        int Expected;
    };
    const auto width = [](TKuvoListView* list, int column) {
        return [list, column] { return list->GetSection(column)->Width(); };
    };
    // DriversPage 9 has no tab among five and gives 3; width 900 gives the fallback 150 and isn't
    // cut to some upper limit. The stored names count columns from 1, so CompanyVehiclesColWidth7
    // is section 6.
    const TCase cases[] = {
        {"MaximizedStatusBar", 0, [this] { return int(F.StatusBar->Expanded()); }, 0},
        {"MainPage", 3, [this] { return F.MainNotebook->GetPageIndex(); }, 3},
        {"CompanyPage", 1, [this] { return F.CompanyNotebook->GetPageIndex(); }, 1},
        {"DriversPage", 9, [this] { return F.DriverTabs->GetActivePage(); }, 3},
        {"VehiclesPage", 2, [this] { return F.VehicleTabs->GetActivePage(); }, 2},
        {"CompanyDriversListSortParam", 2, [this] { return int(FBranch.Drivers->SortState()); }, 2},
        {"CompanyVehiclesListSortParam", 5, [this] { return int(FBranch.Vehicles->SortState()); }, 5},
        {"CompanyDriversColWidth1", 900, width(FBranch.Drivers, 0), 150},
        {"CompanyVehiclesColWidth7", 120, width(FBranch.Vehicles, 6), 120},
        {"DriveColor", 0x112233, [] { return int(DriveColor); }, 0x112233},
        {"DriverColorB", 0x445566, [this] { return int(FPages.Palette[1]); }, 0x445566},
    };
    for (const TCase& c : cases)
        RegWriteInteger(c.Value, c.Stored);
    FSettings.Load(1000);
    for (const TCase& c : cases)
        EXPECT_EQ(c.Shown(), c.Expected) << c.Value;
    // Without the deletion the check below would pass on the values stored above: MainPage would
    // still read 3 even if Save wrote nothing.
    for (const TCase& c : cases)
        RegDeleteValue(c.Value);
    FPages.Calls.clear();
    FSettings.Save();
    EXPECT_EQ(FPages.Calls,
              (std::vector<std::string>{"save lists", "save branch lists", "save activity pages"}));
    // No case expects -100, so a value that Save left out fails here.
    for (const TCase& c : cases)
        EXPECT_EQ(RegReadInteger(c.Value, -100), c.Expected) << c.Value;
    EXPECT_EQ(RegReadString("DrvMasterState", "none"), "none") << "the groups go with the placement";
}

TEST_F(MainWindowSettings, TheListLayoutIsWrittenWithThePlacement) {
    // The two strings differ, so a mix-up of the driver and vehicle lists would show.
    RegWriteString("DrvMasterState", "+-+");
    RegWriteString("VehMasterState", "-+");
    FSettings.Load(1000);
    EXPECT_EQ(F.DriverMasterData->GroupStates(), "+-+");
    // Deleted so that the strings read below can only come from SaveListLayout.
    RegDeleteValue("DrvMasterState");
    RegDeleteValue("VehMasterState");
    FPages.Calls.clear();
    FSettings.SaveListLayout();
    EXPECT_EQ(RegReadString("DrvMasterState", ""), "+-+");
    EXPECT_EQ(RegReadString("VehMasterState", ""), "-+");
    EXPECT_EQ(FPages.Calls, std::vector<std::string>{"save column sets"});
}

} // namespace
} // namespace qelm
