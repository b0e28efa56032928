#pragma once
// The main window's own controls as the layout lays them down and builds them on the bare window:
// panels, notebooks, bars, lists, toolbars with their entries, pop-up menus and the two floating
// panels. The pages' controls (master lists, activity pages) are the pages' own.

#include "mainwindow/frame/main_entry_specs.h"

#include <memory>

class QWidget;

namespace qelm {

class TCompanyDetailsCaptionBar;
class TDriverDetailsCaptionBar;
class TImageList;
class TKuvoListView;
class TKuvoTntMemo;
class TVehicleDetailsCaptionBar;
class TXeltMainMenu;
class TXeltMainTabsHeader;
class TXeltMasterDataList;
class TXeltMessageHeader;
class TXeltPageControlTabsHeader;
class TXeltStatusBar;
class TZeqBluePanel;
class TZeqLabel;
class TZeqMainTitlePanel;
class TZeqNotebook;
class TZeqProgressBar;

// The layout's notebooks, kept as they are laid down.
struct TFormNotebooks {
    TZeqNotebook* Main = nullptr;
    TZeqNotebook* DriverDetails = nullptr;
    TZeqNotebook* VehicleDetails = nullptr;
    TZeqNotebook* CompanyDetails = nullptr;
};

// The lists, tab strips and panels of the details pages, kept as they are laid down or built.
struct TFormLists {
    TKuvoListView* BranchDrivers = nullptr;
    TKuvoListView* BranchVehicles = nullptr;
    TKuvoListView* Messages = nullptr;
};

struct TFormDetailTabs {
    TXeltPageControlTabsHeader* Driver = nullptr;
    TXeltPageControlTabsHeader* Vehicle = nullptr;
    TXeltPageControlTabsHeader* Company = nullptr;
};

struct TFormDetailsPanels {
    QWidget* Caption = nullptr;
    QWidget* Tabs = nullptr;
};

struct TFormPanels {
    TFormDetailsPanels Driver;
    TFormDetailsPanels Vehicle;
    TFormDetailsPanels Company;
    QWidget* DriverOverview = nullptr;
    QWidget* VehicleOverview = nullptr;
    QWidget* BranchDrivers = nullptr;
    QWidget* BranchVehicles = nullptr;
    QWidget* MessageList = nullptr;
    QWidget* MessageHeader = nullptr;
    QWidget* Memo = nullptr;
};

// The names keep the window's field names, which its code and traces use.
struct TMainWindowControls {
    TMainWindowControls();
    ~TMainWindowControls();

    TFormNotebooks FNotebooks;
    TFormLists FLists;
    TFormDetailTabs FDetailTabs;
    TFormPanels FPanels;

    TZeqMainTitlePanel* FTitleBar = nullptr;
    QWidget* FTitlePanel = nullptr;
    QWidget* FStatusBarPanel = nullptr;
    TXeltMainTabsHeader* FMainTabsHeader = nullptr;
    TXeltMainMenu* FMainMenu = nullptr;
    TXeltStatusBar* FStatusBar = nullptr;
    TDriverDetailsCaptionBar* FDriverCaptionBar = nullptr;
    TVehicleDetailsCaptionBar* FVehicleCaptionBar = nullptr;
    TCompanyDetailsCaptionBar* FCompanyCaptionBar = nullptr;
    TXeltMasterDataList* FDriverMasterDataList = nullptr;
    TXeltMasterDataList* FVehicleMasterDataList = nullptr;
    TXeltMessageHeader* FMessageHeader = nullptr;
    TKuvoTntMemo* MsgMemo = nullptr;
    TMainToolBars FToolBars;
    TMainEntries FEntries;
    TMainMenus FMenus;
    TMainMenuItems FMenuItems;
    std::unique_ptr<TImageList> FActionImageList;

    // The progress panel of file work and the hint why a details side is empty.
    TZeqBluePanel* FInitPanel = nullptr;
    TZeqLabel* FInitCaptionLabel = nullptr;
    TZeqLabel* FInitProgressLabel = nullptr;
    TZeqProgressBar* FInitProgressBar = nullptr;
    TZeqBluePanel* FNoDataPanel = nullptr;
    TZeqLabel* FNoDataLabel = nullptr;
};

} // namespace qelm
