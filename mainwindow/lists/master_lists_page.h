#pragma once
// The left-hand lists of the driver, vehicle and branch pages: the active and inactive lists with
// their tab strips, the caption bars with their search, the rows the data provider's events add
// and change, the jumps to a record, the column chooser of the active lists and their look
// between runs. The lists stand on three main pages, so the page is the owner of three left panels
// rather than one widget on screen; the details beside them belong to the window.

#include "mainwindow/frame/no_data_kind.h"
#include "mainwindow/lists/record_selection.h"
#include "platform/ui/color.h"

#include <QObject>
#include <array>
#include <string>

class QWidget;

namespace qelm {

class TCompanyData;
class TDataListCaptionBar;
class TDriverData;
class TKuvoListView;
class TListViewItem;
class TVehicleData;
class TXPExActionMenu;
class TXeltPageControlTabsHeader;
class TZeqNotebook;
class TZeqSplitter;

// What the lists ask of the window around them.
class TMasterListsHost {
public:
    virtual ~TMasterListsHost() = default;
    // The details beside a list follow its selection; an empty key shows none.
    virtual void ShowDriverDetails(const std::string& key) = 0;
    virtual void ShowVehicleDetails(const std::string& key) = 0;
    virtual void ShowBranchDetails(const std::string& id) = 0;
    // A double click in an active list.
    virtual void EditSelectedDriver() = 0;
    virtual void EditSelectedVehicle() = 0;
    virtual void EditSelectedBranch() = 0;
    // The keys the details pages show, empty for none.
    virtual std::string ShownDriverKey() = 0;
    virtual std::string ShownVehicleKey() = 0;
    // A record's row changed: the shown record reloads later, another leaves the cache.
    virtual void DriverDataChanged(const std::string& key) = 0;
    virtual void VehicleDataChanged(const std::string& key) = 0;
    // An active record with data and no branch; `unlessQueued` keeps a key from being queued twice.
    virtual void DriverWithoutBranch(const std::string& key, bool unlessQueued) = 0;
    virtual void VehicleWithoutBranch(const std::string& key, bool unlessQueued) = 0;
    // The main page on screen (0 drivers, 1 vehicles, 2 branches, 3 calendar) and whether it
    // takes input now.
    virtual int MainPage() = 0;
    virtual bool MainPageTakesInput() = 0;
    virtual void ShowMainPage(int page) = 0;
    virtual void UpdateNoDataPanel() = 0;
};

enum class TMasterList { Drivers, Vehicles, Branches };

// The page's controls, typed; the window reads them, the page alone creates them.
struct TMasterListControls {
    TKuvoListView* ActiveDrivers = nullptr;
    TKuvoListView* InactiveDrivers = nullptr;
    TKuvoListView* ActiveVehicles = nullptr;
    TKuvoListView* InactiveVehicles = nullptr;
    TKuvoListView* Branches = nullptr;
    TDataListCaptionBar* DriverBar = nullptr;
    TDataListCaptionBar* VehicleBar = nullptr;
    TDataListCaptionBar* BranchBar = nullptr;
    TXeltPageControlTabsHeader* DriverTabs = nullptr;
    TXeltPageControlTabsHeader* VehicleTabs = nullptr;
    TXeltPageControlTabsHeader* BranchTabs = nullptr;
    // The active and inactive tabs of the driver and vehicle lists.
    TZeqNotebook* DriverNotebook = nullptr;
    TZeqNotebook* VehicleNotebook = nullptr;
    QWidget* DriverPanel = nullptr;
    QWidget* VehiclePanel = nullptr;
    QWidget* BranchPanel = nullptr;
};

class TMasterListsPage : public QObject, public TRecordSelection {
    Q_OBJECT
public:
    // The window holds the column chooser's menu.
    TMasterListsPage(QWidget* window, TMasterListsHost& host);

    // The left panel of a main page with its caption, tab and tool bar panels; laid down before
    // the page's splitter, which it then limits.
    QWidget* LayDownLeftPanel(QWidget* mainPage, TMasterList list);
    void LimitSplitter(TZeqSplitter* splitter);
    // The panel laid down for the toolbar of the list's active or inactive tab (a branch list
    // has only the active one).
    QWidget* ToolBarPanel(TMasterList list, bool active) const;
    // The lists, tab strips and caption bars on the laid panels, wired; after the layout.
    void Build();
    const TMasterListControls& Controls() const { return F; }
    std::array<TKuvoListView*, 5> Lists() const;
    std::array<TDataListCaptionBar*, 3> CaptionBars() const;
    std::array<TXeltPageControlTabsHeader*, 3> Tabs() const;

    // The list of the tab on screen.
    TKuvoListView* ShownDriverList() const;
    TKuvoListView* ShownVehicleList() const;
    bool InactiveDriversShown() const override;
    bool InactiveVehiclesShown() const override;
    // The selected key of the list on screen, empty for none.
    std::string SelectedDriverKey() const override;
    std::string SelectedVehicleKey() const override;
    std::string SelectedBranchId() const;

    // Selects the record's row on its tab and brings its page forward, clearing a search that
    // hides it; false when the record has no row.
    bool GoToDriver(const std::string& key);
    bool GoToVehicle(const std::string& key);
    bool GoToBranch(const std::string& id);

    // A selection in the list of the tab not shown comes from code and is left alone.
    void OnDriverSelected(TKuvoListView* list, int index);
    void OnVehicleSelected(TKuvoListView* list, int index);
    void OnBranchSelected(TListViewItem* item);
    void OnSearchChanged(TDataListCaptionBar* bar, const std::string& text);
    void DriverListPageChanged();
    void VehicleListPageChanged();
    // The shown and total counts of every caption bar.
    void RefreshCounts();
    static void CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list);
    // What the no-data panel of the driver (or vehicle) page depends on; DetailsTab stays unset.
    TNoDataListState NoDataState(bool vehicles) const;

    // The data provider's events. A manual record has no row.
    void DriverAdded(TDriverData& driver);
    void DriverChanged(TDriverData& driver);
    void VehicleAdded(TVehicleData& vehicle);
    void VehicleChanged(TVehicleData& vehicle);
    void BranchAdded(TCompanyData& branch);
    // The row alone; false for a manual record.
    bool AddDriverRow(TDriverData& driver);
    bool AddVehicleRow(TVehicleData& vehicle);
    void UpdateDriverDaysColumn(TDriverData& driver);
    void UpdateDriverBranchColumn(TDriverData& driver);
    void UpdateVehicleBranchColumn(TVehicleData& vehicle);
    void RefreshDriverBranchColumns();
    void RefreshVehicleBranchColumns();
    void RenameBranchInRows(const std::string& oldText, const std::string& newText);
    // The driver and vehicle lists emptied and held for a reload, then let go with the first
    // rows selected.
    void BeginReload();
    void EndReload();
    // The reload of all master data: traced and emptied, then let go with the no-data panel
    // following the lists.
    void BeginMasterDataReload();
    void EndMasterDataReload();

    // The column chooser: one menu refilled at each right-click on an active list's header.
    void ShowDriverColumnsMenu();
    void ShowVehicleColumnsMenu();
    void ShowCompanyColumnsMenu();
    void DriverColumnItemClick(int column);
    void VehicleColumnItemClick(int column);
    void CompanyColumnItemClick(int column);
    TXPExActionMenu* ColumnsMenu() const { return FColumnsMenu; }

    // Panel widths, column widths, sort orders and search texts; the window's width bounds the
    // panels.
    void LoadSettings(int windowWidth);
    void SaveSettings() const;
    // The visible columns, written with the window placement.
    void LoadColumnSets();
    void SaveColumnSets() const;

private:
    void BuildLists();
    void BuildCaptionBars();
    void BuildTabs();
    void WireLists();
    void WireChoosers();
    void ListTabChanged(TZeqNotebook* notebook, int mainPage, int index);
    // Selects the keyed row of the list, first clearing a search that hides it; false without one.
    bool SelectRow(TKuvoListView* list, TDataListCaptionBar* bar, const std::string& key);
    // The lists filtered by the bar's text, with its counts and the no-data panel following.
    void ApplySearch(TDataListCaptionBar* bar, const std::string& text);
    void ShowColumnsMenu(TKuvoListView* list, void (TMasterListsPage::*click)(int));
    static void ToggleColumn(TKuvoListView* list, int column);
    TKuvoListView* DriverListOf(const TDriverData& driver) const;
    TKuvoListView* VehicleListOf(const TVehicleData& vehicle) const;
    void DriverRowColor(const TListViewItem* item, TColor& color, bool active) const;
    void VehicleRowColor(const TListViewItem* item, TColor& color, bool active) const;

    QWidget* FWindow;
    TMasterListsHost& FHost;
    TMasterListControls F;
    // The panels laid down for the lists, caption bars and tab strips.
    struct TPanels {
        QWidget* Caption = nullptr;
        QWidget* Tabs = nullptr;
        QWidget* Active = nullptr;
        QWidget* Inactive = nullptr;
        QWidget* ActiveToolBar = nullptr;
        QWidget* InactiveToolBar = nullptr;
    };
    std::array<TPanels, 3> FPanels;
    TXPExActionMenu* FColumnsMenu = nullptr;
    // A search is being applied to the lists.
    bool FSearching = false;
};

} // namespace qelm
