// The main window's controls laid down and built on a bare widget, without the window: each where
// the window's code and its tests look for it, under its name.
#include "mainwindow/frame/main_window_layout.h"

#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/section.h"
#include "chrome/tool_bar_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_message_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "controls/kuvo_tnt_memo.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_main_title_panel.h"
#include "controls/zeq_progress_bar.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "tests/mainwindow/frame/laid_down_window.h"

#include <QApplication>
#include <algorithm>
#include <memory>

namespace qelm {
namespace {

// Checks the structure of the freshly laid down window: which panel each control stands on, its
// object name, the number of tabs and pages, the entries and menu items, and the state in which
// lists and panels start. The base fixture supplies the form, the controls in C, the master lists
// and the activity pages. Most tests hold a table of expectations or walk the layout's own spec
// tables, and check each row in a loop. Only the status bar test shows the form, because it reads
// geometry.
class MainWindowLayout : public test::TLaidDownWindow {
protected:
    // Pages are taken by position, so the expectations built on this also fix the page order: page
    // 2 of the main notebook, for example, must be the one with the branch details.
    static QWidget* Page(TZeqNotebook* notebook, int index) { return notebook->widget(index); }
};

// A control on another panel than the window's code reaches it through would show on the wrong
// page or not at all; the names are what the traces and the window's tests find them by.
TEST_F(MainWindowLayout, EveryControlStandsOnItsPanelUnderItsName) {
    const TFormNotebooks& n = C.FNotebooks;
    // The details panels are reached as the parent of their caption panel; rows of their own then
    // check that parent's name and its place on the main notebook. A null Name marks the two
    // activity pages, of which only the parent is checked.
    const struct {
        QWidget* Control;
        QWidget* Parent;
        const char* Name;
    } cases[] = {
        {C.FTitleBar, &FForm, "TitleBar"},
        {C.FTitlePanel, C.FTitleBar, "TitlePanel"},
        {C.FMainTabsHeader, C.FTitlePanel, "FMainTabsHeader"},
        {C.FMainMenu, C.FTitlePanel, "FMainMenu"},
        {C.FStatusBarPanel, &FForm, "StatusBarPanel"},
        {C.FStatusBar, C.FStatusBarPanel, "FStatusBar"},
        {n.Main, &FForm, "_MainNotebook"},
        {n.DriverDetails, C.FPanels.Driver.Caption->parentWidget(), "_DriverDetailsNotebook"},
        {n.VehicleDetails, C.FPanels.Vehicle.Caption->parentWidget(), "_VehicleDetailsNotebook"},
        {n.CompanyDetails, C.FPanels.Company.Caption->parentWidget(), "_CompanyDetailsNotebook"},
        {C.FPanels.Driver.Caption->parentWidget(), Page(n.Main, 0), "DriverDetailsPanel"},
        {C.FPanels.Vehicle.Caption->parentWidget(), Page(n.Main, 1), "VehicleDetailsPanel"},
        {C.FPanels.Company.Caption->parentWidget(), Page(n.Main, 2), "CompanyDetailsPanel"},
        {C.FPanels.Driver.Tabs, C.FPanels.Driver.Caption->parentWidget(), "DriverDetailsPageControlPanel"},
        {C.FDetailTabs.Driver, C.FPanels.Driver.Tabs, "FDriverDetailsTabs"},
        {C.FDetailTabs.Vehicle, C.FPanels.Vehicle.Tabs, "FVehicleDetailsTabs"},
        {C.FDetailTabs.Company, C.FPanels.Company.Tabs, "FCompanyDetailsTabs"},
        {C.FDriverCaptionBar, C.FPanels.Driver.Caption, "FDriverCaptionBar"},
        {C.FVehicleCaptionBar, C.FPanels.Vehicle.Caption, "FVehicleCaptionBar"},
        {C.FCompanyCaptionBar, C.FPanels.Company.Caption, "FCompanyCaptionBar"},
        {C.FDriverMasterDataList, Page(n.DriverDetails, 0), "FDriverMasterDataList"},
        {C.FVehicleMasterDataList, Page(n.VehicleDetails, 0), "FVehicleMasterDataList"},
        {FPages.Driver, Page(n.DriverDetails, 1), nullptr},
        {FPages.Vehicle, Page(n.VehicleDetails, 1), nullptr},
        {C.FLists.BranchDrivers, Page(n.CompanyDetails, 0), "FCompanyDriversListView"},
        {C.FLists.BranchVehicles, Page(n.CompanyDetails, 1), "FCompanyVehiclesListView"},
        {C.FPanels.MessageList, Page(n.DriverDetails, 4), "MessageListPanel"},
        {C.FLists.Messages, C.FPanels.MessageList, "FMessageListView"},
        {C.FMessageHeader, C.FPanels.MessageHeader, "FMessageHeader"},
        {C.MsgMemo, C.FPanels.Memo, "MsgMemo"},
        {C.FInitPanel, &FForm, "InitPanel"},
        {C.FInitCaptionLabel, C.FInitPanel, "InitCaptionLabel"},
        {C.FInitProgressLabel, C.FInitPanel, "InitProgressLabel"},
        {C.FInitProgressBar, C.FInitPanel, "InitProgressBar"},
        {C.FNoDataPanel, &FForm, "NoDataPanel"},
        {C.FNoDataLabel, C.FNoDataPanel, "NoDataLabel"},
    };
    for (const auto& c : cases) {
        const std::string name = c.Name ? c.Name : "activity page";
        // Has to stop the test here, as the next lines dereference the control.
        ASSERT_NE(c.Control, nullptr) << name;
        // This compares the direct parent, so a control that sits one panel deeper than expected
        // fails too.
        EXPECT_EQ(c.Control->parentWidget(), c.Parent) << name;
        if (c.Name) {
            EXPECT_EQ(c.Control->objectName().toStdString(), name);
        }
    }
    // These four panels are the notebook pages themselves, not panels placed on them, so what is
    // put on such a panel lies directly on the page.
    EXPECT_EQ(C.FPanels.DriverOverview, Page(n.DriverDetails, 0));
    EXPECT_EQ(C.FPanels.VehicleOverview, Page(n.VehicleDetails, 0));
    EXPECT_EQ(C.FPanels.BranchDrivers, Page(n.CompanyDetails, 0));
    EXPECT_EQ(C.FPanels.BranchVehicles, Page(n.CompanyDetails, 1));
    // The memo and the message header must be siblings; which panel holds them both is left open.
    EXPECT_EQ(C.FPanels.Memo->parentWidget(), C.FPanels.MessageHeader->parentWidget());
}

// The window switches a notebook's page by the index of the tab clicked above it; the calendar,
// the main notebook's last page, has no tab.
TEST_F(MainWindowLayout, EveryTabStripHasATabForEachPageOfItsNotebook) {
    const TFormNotebooks& n = C.FNotebooks;
    // Pages and tabs are counted apart because of the main notebook: its tabs 0 to 2 match pages 0
    // to 2, and page 3 is left without one.
    const struct {
        TZeqNotebook* Notebook;
        TXeltTabsHeader* Tabs;
        int Pages;
        int TabCount;
    } cases[] = {
        {n.Main, C.FMainTabsHeader, 4, 3},
        {n.DriverDetails, C.FDetailTabs.Driver, 5, 5},
        {n.VehicleDetails, C.FDetailTabs.Vehicle, 3, 3},
        {n.CompanyDetails, C.FDetailTabs.Company, 2, 2},
    };
    for (const auto& c : cases) {
        const std::string name = c.Notebook->objectName().toStdString();
        EXPECT_EQ(c.Notebook->count(), c.Pages) << name;
        EXPECT_EQ(c.Tabs->TabCount(), c.TabCount) << name;
        // Starts as false, so a true below can only have been set by the handler.
        bool can = false;
        // Asks about the last tab by its index counted from 0, which is 4 for the five tabs of the
        // driver details.
        c.Tabs->OnCanChangePage(c.TabCount - 1, can);
        EXPECT_TRUE(can) << name << ": every tab may be chosen";
    }
}

TEST_F(MainWindowLayout, EveryEntryLiesOnItsToolBarAndEveryItemInItsMenu) {
    // Walks the layout's own table, in which Slot is a pointer to the member that holds the bar; a
    // toolbar added to the table is checked without a change here.
    for (const TMainToolBarSpec& spec : MainToolBars) {
        const TMainToolBar& bar = C.FToolBars.*spec.Slot;
        ASSERT_NE(bar.Bar, nullptr) << spec.Field;
        // The bar and its panel are stored side by side, and this makes sure that the two belong
        // together.
        EXPECT_EQ(bar.Bar->parentWidget(), bar.Panel) << spec.Field;
        EXPECT_EQ(bar.Bar->objectName().toStdString(), spec.Field);
    }
    for (const TMainEntrySpec& spec : MainEntries) {
        // The entry is owned by C.FEntries, while the toolbar lists plain pointers; the test
        // compares addresses, not names.
        TEntryS* entry = (C.FEntries.*spec.Slot).get();
        ASSERT_NE(entry, nullptr) << spec.Field;
        EXPECT_EQ(entry->Name, spec.Field);
        const std::vector<TEntryS*>& onBar = (C.FToolBars.*spec.ToolBar).Bar->Entries();
        // Exactly one: 0 means the entry never reached its toolbar, 2 that it was added twice.
        EXPECT_EQ(std::count(onBar.begin(), onBar.end(), entry), 1) << spec.Field;
        // The starting state comes from the table as well, so an entry may rightly begin disabled.
        EXPECT_EQ(entry->Enabled(), spec.Enabled) << spec.Field;
        // All entries share the one image list held in C.
        EXPECT_EQ(entry->ImageList, C.FActionImageList.get()) << spec.Field;
    }
    for (const TMainMenuSpec& spec : MainMenus) {
        // The table has a line for each item, so a menu with several items is looked up and
        // checked again for each of them.
        TXPExActionMenu* menu = C.FMenus.*spec.MenuSlot;
        TMenuItem* item = C.FMenuItems.*spec.Slot;
        ASSERT_NE(item, nullptr) << spec.Item;
        EXPECT_EQ(menu->parentWidget(), &FForm) << spec.Menu;
        EXPECT_EQ(menu->objectName().toStdString(), spec.Menu);
        EXPECT_EQ(item->objectName().toStdString(), spec.Item);
        // Having the right name is not enough: an item that was created but never added to its
        // menu would not show up there.
        EXPECT_TRUE(menu->actions().contains(item)) << spec.Item;
    }
    EXPECT_FALSE(C.FMenuItems.DrvDisableSelected->isEnabled()) << "until a driver is selected";
    EXPECT_FALSE(C.FMenuItems.VehDisableSelected->isEnabled());
    // Unlike the two items above, this one works without a selection, so it is enabled from the
    // start.
    EXPECT_TRUE(C.FMenuItems.DrvDisableAllImplicite->isEnabled());
}

// The master lists lay the toolbar panels of their tabs down, each on a panel of its own.
TEST_F(MainWindowLayout, TheListsToolBarsLieOnTheListsPanels) {
    const TMasterListControls& m = FMasters.Controls();
    // Both driver toolbars belong to one list panel and both vehicle toolbars to another; the
    // branch list has a single toolbar.
    const struct {
        const TMainToolBar& Bar;
        QWidget* ListPanel;
    } cases[] = {
        {C.FToolBars.DriverActive, m.DriverPanel},   {C.FToolBars.DriverInactive, m.DriverPanel},
        {C.FToolBars.VehicleActive, m.VehiclePanel}, {C.FToolBars.VehicleInactive, m.VehiclePanel},
        {C.FToolBars.Company, m.BranchPanel},
    };
    // An ancestor at any depth will do here, since the bar sits on a toolbar panel that itself
    // lies somewhere within the list's panel.
    for (const auto& c : cases)
        EXPECT_TRUE(c.ListPanel->isAncestorOf(c.Bar.Bar)) << c.Bar.Bar->objectName().toStdString();
    // The loop above would also pass with both bars on one panel, so the two tabs are checked for
    // panels of their own.
    EXPECT_NE(C.FToolBars.DriverActive.Panel, C.FToolBars.DriverInactive.Panel);
    EXPECT_NE(C.FToolBars.VehicleActive.Panel, C.FToolBars.VehicleInactive.Panel);
}

TEST_F(MainWindowLayout, TheStatusBarFoldsItsPanelAndTheNotebookFollows) {
    // The form is shown and its events are handled first, so that the sizes are settled before
    // they are read.
    FForm.show();
    QApplication::processEvents();
    EXPECT_EQ(C.FTitleBar->geometry(), QRect(0, 0, 1280, 60));
    // The notebook fills what the title bar (60) and the status bar (54) leave of the 800: 686
    // pixels, from y 60 to the status bar's top at 746.
    EXPECT_EQ(C.FNotebooks.Main->geometry(), QRect(0, 60, 1280, 800 - 60 - 54));
    // QRect::right() is the last column inside the rectangle, so 1279 means the menu ends flush
    // with the window's width of 1280.
    EXPECT_EQ(C.FMainMenu->geometry().right(), 1279);
    // Calls the handler directly in place of a click. The geometry is read straight afterwards
    // without handling events, so the handler itself must move both the panel and the notebook.
    C.FStatusBar->OnMinimizeClicked();
    EXPECT_EQ(C.FStatusBarPanel->geometry(), QRect(0, 800 - 28, 1280, 28));
    // Folding the status bar from 54 to 28 gives the notebook 26 pixels more, 712 instead of 686.
    EXPECT_EQ(C.FNotebooks.Main->geometry(), QRect(0, 60, 1280, 800 - 60 - 28));
    // Unfolding must restore the exact starting geometry, with no pixels lost on the way.
    C.FStatusBar->OnMaximizeClicked();
    EXPECT_EQ(C.FStatusBarPanel->geometry(), QRect(0, 800 - 54, 1280, 54));
    EXPECT_EQ(C.FNotebooks.Main->geometry(), QRect(0, 60, 1280, 800 - 60 - 54));
}

TEST_F(MainWindowLayout, ListsAndMemoStartAsTheWindowNeedsThem) {
    EXPECT_EQ(C.FLists.Messages->SortState(), (1u << 8) | soDown);
    // The section counts 3, 11 and 7 match the column texts listed in the captions test, so a new
    // column has to be added in both places.
    EXPECT_EQ(C.FLists.Messages->GetSectionCount(), 3);
    EXPECT_EQ(C.FLists.BranchDrivers->GetSectionCount(), 11);
    EXPECT_EQ(C.FLists.BranchVehicles->GetSectionCount(), 7);
    EXPECT_EQ(C.FLists.BranchVehicles->GetSection(0)->Width(), 190);
    // The form is not shown in this test, so isVisible() would be false for every control.
    // isHidden() tells a child that was hidden explicitly from one that merely waits for its
    // window.
    EXPECT_TRUE(C.MsgMemo->isHidden());
    EXPECT_TRUE(C.FInitPanel->isHidden());
    EXPECT_TRUE(C.FNoDataPanel->isHidden());
}

} // namespace
} // namespace qelm
