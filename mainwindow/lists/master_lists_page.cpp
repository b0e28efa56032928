/*
 * Builds and runs the left-hand lists of drivers, vehicles and branches, with their caption bars,
 * search boxes and tabs. LayDownLeftPanel must have run for the three kinds before Build, which
 * places controls in the panels it stored. Drivers and vehicles have an active and an inactive
 * list on two notebook pages; branches have a single list. Selecting a row, turning a page or
 * typing a search ends in calls to the host, which shows details and the no-data panel. The kind
 * numbers 0, 1 and 2 serve as panel index, caption bar kind and main page number alike.
 */
#include "mainwindow/lists/master_lists_page.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/skin_colors.h"
#include "controls/xp_ex_action_menu.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/common/form_panels.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/frame/main_entry_specs.h"
#include "platform/ui/align.h"
#include "startup/languages.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace qelm {

namespace {

constexpr int LeftPanelWidth = 185;
constexpr int LeftPanelLimit = 500;
constexpr int ListCaptionHeight = 68;
constexpr int TabsHeight = 24;
constexpr int ToolBarHeight = 22;

// Indexed by the numeric value of TMasterList, so the order must match that enum and the FPanels
// index.
const char* const Prefixes[] = {"Driver", "Vehicle", "Company"};

template <class T> T* Aligned(T* control, const char* name) {
    control->setObjectName(name);
    SetAlign(control, alClient);
    return control;
}

// Compares keys from the top and returns -1 when none matches. Rows hidden by a filter are found
// too, which SelectRow relies on.
int RowOf(TKuvoListView* list, const std::string& key) {
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (list->GetItem(i)->Key == key)
            return i;
    return -1;
}

void FocusIfShown(TDataListCaptionBar* bar) {
    QWidget* window = bar->window();
    if (window->isEnabled() && window->isVisible())
        bar->SetFocus();
}

} // namespace

TMasterListsPage::TMasterListsPage(QWidget* window, TMasterListsHost& host)
    : QObject(window), FWindow(window), FHost(host) {
    setObjectName("MasterListsPage");
}

// Lays the caption strip, the tab strip and the list area of one kind, and stores the panels for
// the later build steps. The object names are put together from the kind's prefix, for example
// "DriverCaptionPanel".
QWidget* TMasterListsPage::LayDownLeftPanel(QWidget* mainPage, TMasterList list) {
    const int kind = int(list);
    const std::string p = Prefixes[kind];
    auto name = [&p](const std::string& suffix) { return p + suffix; };
    QWidget* left = LayPanel(mainPage, name("LeftPanel"), alLeft, LeftPanelWidth);
    FillBackground(left, SkinBackColor);
    TPanels& panels = FPanels[kind];
    panels.Caption = LayPanel(left, name("CaptionPanel"), alTop, ListCaptionHeight);
    panels.Tabs = LayPanel(left, name("PageControlPanel"), alTop, TabsHeight);
    (kind == 0 ? F.DriverPanel : kind == 1 ? F.VehiclePanel : F.BranchPanel) = left;
    // Branches have no inactive records to show, so they get one tool bar and one list area
    // directly on the panel, without a notebook.
    if (list == TMasterList::Branches) {
        panels.ActiveToolBar = LayPanel(left, name("ActiveToolBarPanel"), alTop, ToolBarHeight);
        panels.Active = LayPanel(left, name("ActiveListPanel"), alClient);
        return left;
    }
    auto* notebook = Aligned(new TZeqNotebook(left), name("ListNotebook").insert(0, "_").c_str());
    (kind == 0 ? F.DriverNotebook : F.VehicleNotebook) = notebook;
    // The order sets the page numbers: active becomes page 0 and inactive page 1, which the tests
    // for the inactive page and the tab strip's indexes depend on.
    for (const char* state : {"Active", "Inactive"}) {
        QWidget* tab = notebook->AddPage(name(std::string(state) + "ListTab").c_str());
        const bool active = std::string(state) == "Active";
        (active ? panels.ActiveToolBar : panels.InactiveToolBar) =
            LayPanel(tab, name(std::string(state) + "ToolBarPanel"), alTop, ToolBarHeight);
        (active ? panels.Active : panels.Inactive) = tab;
    }
    return left;
}

QWidget* TMasterListsPage::ToolBarPanel(TMasterList list, bool active) const {
    const TPanels& panels = FPanels[int(list)];
    return active ? panels.ActiveToolBar : panels.InactiveToolBar;
}

void TMasterListsPage::LimitSplitter(TZeqSplitter* splitter) {
    // Too large a size is cut to the limit rather than refused, so the panel stops at the edge:
    // dragging to 620 gives 500, while 300 stays 300.
    splitter->OnCanResize = [](TZeqSplitter*, int& size, bool& accept) {
        size = std::min(size, LeftPanelLimit);
        accept = true;
    };
}

// The order matters: wiring dereferences the lists, and the tab handlers reach the lists and
// caption bars, so these are created first.
void TMasterListsPage::Build() {
    BuildLists();
    BuildCaptionBars();
    BuildTabs();
    WireLists();
    WireChoosers();
}

void TMasterListsPage::BuildLists() {
    // One row per list: parent panel, object name, caption text ids, the index of the column
    // sorted by number, and the control member that receives the list.
    struct TListSpec {
        QWidget* Parent;
        const char* Field;
        std::initializer_list<int> Captions;
        int SortData;
        TKuvoListView* TMasterListControls::*Slot;
    };
    // The sort index must name the column where FillDriverRow and FillVehicleRow attach the day
    // count: 2 for drivers, 1 for vehicles.
    const TListSpec lists[] = {
        {FPanels[0].Active,
         "FActiveDriverListView",
         {1309, 1310, 1311, 2748},
         2,
         &TMasterListControls::ActiveDrivers},
        {FPanels[0].Inactive,
         "FInactiveDriverListView",
         {1309, 1310, 1311},
         2,
         &TMasterListControls::InactiveDrivers},
        {FPanels[1].Active,
         "FActiveVehicleListView",
         {1356, 1311, 2748},
         1,
         &TMasterListControls::ActiveVehicles},
        {FPanels[1].Inactive,
         "FInactiveVehicleListView",
         {1356, 1311},
         1,
         &TMasterListControls::InactiveVehicles},
        // Branches have no days column: every column sorts by its text.
        {FPanels[2].Active, "FActiveCompanyListView", {3275, 1644, 1642}, -1, &TMasterListControls::Branches},
    };
    for (const TListSpec& spec : lists) {
        TKuvoListView* list = F.*spec.Slot = Aligned(new TKuvoListView(spec.Parent, 0), spec.Field);
        for (int caption : spec.Captions)
            list->AddSection(LangText(caption), 100);
        list->SetNumericSort(spec.SortData >= 0);
        // Marks the days column to sort by its attached number; as text, "10" would come before
        // "9". The -1 of the branches skips this, as it is no valid section index.
        if (spec.SortData >= 0)
            list->GetSection(spec.SortData)->SortData = true;
    }
}

void TMasterListsPage::BuildCaptionBars() {
    const char* names[] = {"FDriverListCaptionBar", "FVehicleListCaptionBar", "FCompanyListCaptionBar"};
    TDataListCaptionBar** bars[] = {&F.DriverBar, &F.VehicleBar, &F.BranchBar};
    for (int kind = 0; kind < 3; ++kind) {
        TDataListCaptionBar* bar = *bars[kind] =
            Aligned(new TDataListCaptionBar(FPanels[kind].Caption), names[kind]);
        bar->SetListKind(kind);
        // `bar` is captured by value, so the handler keeps its own bar after the loop has moved
        // on.
        bar->OnSearchChanged = [this, bar](const std::string& text) { OnSearchChanged(bar, text); };
    }
}

void TMasterListsPage::BuildTabs() {
    const char* names[] = {"FDriverListTabs", "FVehicleListTabs", "FCompanyListTabs"};
    TXeltPageControlTabsHeader** tabs[] = {&F.DriverTabs, &F.VehicleTabs, &F.BranchTabs};
    for (int kind = 0; kind < 3; ++kind) {
        TXeltPageControlTabsHeader* header = *tabs[kind] =
            Aligned(new TXeltPageControlTabsHeader(FPanels[kind].Tabs), names[kind]);
        header->AddTab(LangText(2535));
        // Branches stop after one tab: there is no notebook for a second tab to turn.
        if (kind == 2)
            continue;
        header->AddTab(LangText(2536));
        TZeqNotebook* notebook = kind == 0 ? F.DriverNotebook : F.VehicleNotebook;
        header->OnPageChanged = [this, notebook, kind](int index) { ListTabChanged(notebook, kind, index); };
    }
    // Counts and details follow the notebook's page, not the tab strip, so a page turned by other
    // means updates them as well.
    F.DriverNotebook->OnPageChanged = [this](TZeqNotebook*) { DriverListPageChanged(); };
    F.VehicleNotebook->OnPageChanged = [this](TZeqNotebook*) { VehicleListPageChanged(); };
}

void TMasterListsPage::WireLists() {
    for (TKuvoListView* list : {F.ActiveDrivers, F.InactiveDrivers}) {
        // Fixed at wiring time: a row's colour depends on the list it stands in, not on the page
        // shown at the moment.
        const bool active = list == F.ActiveDrivers;
        list->OnSelectItem = [this, list](QObject*, TListViewItem*, int index) {
            OnDriverSelected(list, index);
        };
        list->OnGetItemFontColor = [this, active](QObject*, TListViewItem* item, TColor& color, int) {
            DriverRowColor(item, color, active);
        };
    }
    for (TKuvoListView* list : {F.ActiveVehicles, F.InactiveVehicles}) {
        const bool active = list == F.ActiveVehicles;
        list->OnSelectItem = [this, list](QObject*, TListViewItem*, int index) {
            OnVehicleSelected(list, index);
        };
        list->OnGetItemFontColor = [this, active](QObject*, TListViewItem* item, TColor& color, int) {
            VehicleRowColor(item, color, active);
        };
    }
    F.Branches->OnSelectItem = [this](QObject*, TListViewItem* item, int) { OnBranchSelected(item); };
    F.ActiveDrivers->OnDblClickItem = [this](QObject*, TListViewItem*, int) {
        if (!InactiveDriversShown())
            FHost.EditSelectedDriver();
    };
    F.ActiveVehicles->OnDblClickItem = [this](QObject*, TListViewItem*, int) {
        if (!InactiveVehiclesShown())
            FHost.EditSelectedVehicle();
    };
    F.Branches->OnDblClickItem = [this](QObject*, TListViewItem* item, int) {
        // A double click can arrive without a row, and then there is no branch to edit.
        if (item)
            FHost.EditSelectedBranch();
    };
}

std::array<TKuvoListView*, 5> TMasterListsPage::Lists() const {
    return {F.ActiveDrivers, F.InactiveDrivers, F.ActiveVehicles, F.InactiveVehicles, F.Branches};
}

std::array<TDataListCaptionBar*, 3> TMasterListsPage::CaptionBars() const {
    return {F.DriverBar, F.VehicleBar, F.BranchBar};
}

std::array<TXeltPageControlTabsHeader*, 3> TMasterListsPage::Tabs() const {
    return {F.DriverTabs, F.VehicleTabs, F.BranchTabs};
}

TKuvoListView* TMasterListsPage::ShownDriverList() const {
    return InactiveDriversShown() ? F.InactiveDrivers : F.ActiveDrivers;
}

TKuvoListView* TMasterListsPage::ShownVehicleList() const {
    return InactiveVehiclesShown() ? F.InactiveVehicles : F.ActiveVehicles;
}

bool TMasterListsPage::InactiveDriversShown() const {
    return F.DriverNotebook->GetPageIndex() == 1;
}

bool TMasterListsPage::InactiveVehiclesShown() const {
    return F.VehicleNotebook->GetPageIndex() == 1;
}

std::string TMasterListsPage::SelectedDriverKey() const {
    return ShownDriverList()->SelectedKey();
}

std::string TMasterListsPage::SelectedVehicleKey() const {
    return ShownVehicleList()->SelectedKey();
}

std::string TMasterListsPage::SelectedBranchId() const {
    return F.Branches->SelectedKey();
}

// The tab strip turns the notebook; the list of the tab shown takes the focus on its own page.
void TMasterListsPage::ListTabChanged(TZeqNotebook* notebook, int mainPage, int index) {
    // The notebook turns even while another main page is showing; just the focus is withheld, so
    // it does not jump to a list the user is not looking at.
    notebook->SetPageIndex(index);
    if (FHost.MainPage() != mainPage || !notebook->currentWidget())
        return;
    (mainPage == 0 ? ShownDriverList() : ShownVehicleList())->setFocus();
}

// The box's text set from here reports no change, so the lists are shown whole again here.
bool TMasterListsPage::SelectRow(TKuvoListView* list, TDataListCaptionBar* bar, const std::string& key) {
    // Looks for the row among hidden ones too. A key without a row returns false before the search
    // box or the selection is touched.
    const int index = RowOf(list, key);
    if (index < 0)
        return false;
    // A row hidden by the search cannot be shown as selected, so the search is cleared first. A
    // row already visible leaves the user's search as it is.
    if (!list->GetItem(index)->Visible()) {
        bar->SetSearchText("");
        ApplySearch(bar, "");
    }
    // The index is looked up again, so it does not depend on the rows keeping their places while
    // the filter was cleared.
    list->SetItemIndex(RowOf(list, key));
    list->ScrollToSelected();
    return true;
}

// Returns false for a key that is unknown, has no row, or is asked for before the table exists;
// the main page and tab then stay as they were.
bool TMasterListsPage::GoToDriver(const std::string& key) {
    const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    if (!driver)
        return false;
    const bool active = driver->Active();
    // The row is selected before its tab is shown. If its list is on the hidden page,
    // OnDriverSelected ignores the selection, and DriverListPageChanged picks up the new key when
    // the notebook turns.
    if (!SelectRow(active ? F.ActiveDrivers : F.InactiveDrivers, F.DriverBar, key))
        return false;
    FHost.ShowMainPage(0);
    F.DriverTabs->SetActivePage(active ? 0 : 1);
    TestTrace("driver selected");
    return true;
}

bool TMasterListsPage::GoToVehicle(const std::string& key) {
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    if (!vehicle)
        return false;
    const bool active = vehicle->Active();
    if (!SelectRow(active ? F.ActiveVehicles : F.InactiveVehicles, F.VehicleBar, key))
        return false;
    FHost.ShowMainPage(1);
    F.VehicleTabs->SetActivePage(active ? 0 : 1);
    return true;
}

bool TMasterListsPage::GoToBranch(const std::string& id) {
    if (!SelectRow(F.Branches, F.BranchBar, id))
        return false;
    FHost.ShowMainPage(2);
    return true;
}

void TMasterListsPage::OnDriverSelected(TKuvoListView* list, int index) {
    // Both lists report here, but just the shown one may change the details. Otherwise a selection
    // change on the hidden page would replace the driver on view.
    if (InactiveDriversShown() != (list == F.InactiveDrivers))
        return;
    // A negative index means the selection was cleared; the empty key tells the host that no
    // driver is selected.
    FHost.ShowDriverDetails(index >= 0 ? list->GetItem(index)->Key : std::string());
    // The list takes the focus just when its main page is showing and takes input, and no search
    // is running.
    if (FHost.MainPage() == 0 && FHost.MainPageTakesInput() && !FSearching)
        list->setFocus();
}

void TMasterListsPage::OnVehicleSelected(TKuvoListView* list, int index) {
    if (InactiveVehiclesShown() != (list == F.InactiveVehicles))
        return;
    FHost.ShowVehicleDetails(index >= 0 ? list->GetItem(index)->Key : std::string());
    if (FHost.MainPage() == 1 && FHost.MainPageTakesInput() && !FSearching)
        list->setFocus();
}

// "x" stands for no branch: no branch has that id.
void TMasterListsPage::OnBranchSelected(TListViewItem* item) {
    FHost.ShowBranchDetails(item ? item->Key : "x");
    if (FHost.MainPage() == 2 && FHost.MainPageTakesInput() && !FSearching)
        F.Branches->setFocus();
}

// A filter that hides the selected row clears the selection; the list must not take the focus
// from the box then, or the next key would miss it.
void TMasterListsPage::OnSearchChanged(TDataListCaptionBar* bar, const std::string& text) {
    {
        // The inner block ends the searching state before the focus returns to the box, and the
        // earlier value is restored even if the filter throws.
        const QScopedValueRollback searching(FSearching, true);
        ApplySearch(bar, text);
    }
    FocusIfShown(bar);
}

void TMasterListsPage::ApplySearch(TDataListCaptionBar* bar, const std::string& text) {
    if (bar == F.BranchBar) {
        F.Branches->ApplyFilter(text);
        CountsOfShownList(bar, F.Branches);
        return;
    }
    // The active and inactive lists are both filtered, so turning the tab keeps the same search.
    // The counts come from the shown list alone.
    const bool drivers = bar == F.DriverBar;
    (drivers ? F.ActiveDrivers : F.ActiveVehicles)->ApplyFilter(text);
    (drivers ? F.InactiveDrivers : F.InactiveVehicles)->ApplyFilter(text);
    CountsOfShownList(bar, drivers ? ShownDriverList() : ShownVehicleList());
    FHost.UpdateNoDataPanel();
}

void TMasterListsPage::DriverListPageChanged() {
    TKuvoListView* list = ShownDriverList();
    CountsOfShownList(F.DriverBar, list);
    // Details are requested again just when the key differs, so turning the page or refreshing the
    // counts does not reload a driver already on view.
    if (const std::string key = list->SelectedKey(); key != FHost.ShownDriverKey())
        FHost.ShowDriverDetails(key);
    FHost.UpdateNoDataPanel();
}

void TMasterListsPage::VehicleListPageChanged() {
    TKuvoListView* list = ShownVehicleList();
    CountsOfShownList(F.VehicleBar, list);
    if (const std::string key = list->SelectedKey(); key != FHost.ShownVehicleKey())
        FHost.ShowVehicleDetails(key);
    FHost.UpdateNoDataPanel();
}

// Does more than count: the two page handlers also bring the details and the no-data panel in line
// with the shown lists.
void TMasterListsPage::RefreshCounts() {
    DriverListPageChanged();
    VehicleListPageChanged();
    CountsOfShownList(F.BranchBar, F.Branches);
}

void TMasterListsPage::CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list) {
    // The first number leaves out rows hidden by the search, the second includes them: a search
    // matching 3 of 40 rows gives 3 and 40.
    bar->SetShownCount(list->GetVisibleCount());
    bar->SetTotalCount(list->GetItemCount());
}

TNoDataListState TMasterListsPage::NoDataState(bool vehicles) const {
    TNoDataListState state;
    state.Vehicles = vehicles;
    // Row counts cover both lists and include filtered rows, whereas VisibleRows below counts the
    // shown list after filtering. This lets an empty list be told apart from one whose rows the
    // search hides.
    state.ActiveRows = (vehicles ? F.ActiveVehicles : F.ActiveDrivers)->GetItemCount();
    state.InactiveRows = (vehicles ? F.InactiveVehicles : F.InactiveDrivers)->GetItemCount();
    state.InactiveTab = vehicles ? InactiveVehiclesShown() : InactiveDriversShown();
    TKuvoListView* shown = vehicles ? ShownVehicleList() : ShownDriverList();
    state.VisibleRows = shown->GetVisibleCount();
    const std::string key = shown->SelectedKey();
    state.HasSelection = !key.empty();
    if (vehicles) {
        const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr;
        // A selection with no record in the table, or a table not yet created, counts as having no
        // data. Vehicles are judged by their unit files, drivers by their card data.
        state.SelectionHasData = vehicle && !vehicle->VehicleUnitFiles.empty();
    } else {
        const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
        state.SelectionHasData = driver && driver->HasCardData();
    }
    return state;
}

} // namespace qelm
