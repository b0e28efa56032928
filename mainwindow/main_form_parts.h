/*
 * Gathers the window's working state in one object that the window reaches through FParts, so the
 * window's own files share it and other code doesn't see it. The wiring methods defined in those
 * files first create a window-side helper and then the controller that works through it. From then
 * on, clicks on the entries, menus and caption bars run the controllers. Raw pointers start null
 * and are filled while the window is built, so wiring has to wait until the controls and
 * controllers it dereferences exist.
 */
#pragma once
// The main window's controls, parts and state, for the window's own files (main_form_*.cpp): the
// window's header shows none of them.

#include "controls/title_drag.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_entry_specs.h"
#include "platform/ui/timer.h"
#include "platform/ui/wheel_steps.h"

#include <memory>
#include <set>
#include <string>

namespace qelm {

// Forward declarations suffice for the pointers below, but a unique_ptr needs the complete type
// where it is destroyed. A file that creates or destroys a TParts must therefore include the real
// headers of the types held that way.
class TActivityHint;
class TCardArchiveUi;
class TCompanyDetailsCaptionBar;
class TCreateTokenForm;
class TDataListCaptionBar;
class TDeviceControllerUi;
class TDownloadVantorFilesThread;
class TDriverDetailsCaptionBar;
class TFileSystemMonitorThread;
class TImageList;
class TImportControllerUi;
class TInstanceServer;
class TKuvoListView;
class TKuvoTntMemo;
class TMessageFilesMonitorThread;
class TNewsHandler;
class TSaveFailureNotice;
class TVehicleDetailsCaptionBar;
class TXeltDataProvider;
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

// These pointers own nothing. They stay null until the strips are built, so code that may run
// earlier has to test them.
struct TFormDetailTabs {
    TXeltPageControlTabsHeader* Driver = nullptr;
    TXeltPageControlTabsHeader* Vehicle = nullptr;
    TXeltPageControlTabsHeader* Company = nullptr;
};

// One caption panel and one tab panel, grouped so that TFormPanels can repeat the pair for driver,
// vehicle and company.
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

// Members are destroyed in reverse order of declaration. A helper such as FRecordWindow stands
// before the controller that holds a reference to it, here FRecords, so the controller goes first.
// Keep that order when adding a pair.
struct THobixMainForm_2934::TParts {
    TFormNotebooks FNotebooks;
    // Masters() dereferences this without a test, and the photo and record wiring pass it on by
    // reference, so the page has to exist before either.
    TMasterListsPage* FMasterLists = nullptr;
    TFormLists FLists;
    TFormDetailTabs FDetailTabs;
    TFormPanels FPanels;
    std::unique_ptr<TInstanceServer> FInstanceServer;
    std::string FTempFolder;
    std::unique_ptr<TSendingUi> FSendingWindow;
    // The record commands' window and the reminders are both handed this object by reference, so
    // it must be made before they are wired. Being declared earlier, it also outlives them.
    std::unique_ptr<TSendingController> FSending;
    std::unique_ptr<TCardArchiveUi> FCardArchiveWindow;
    std::unique_ptr<TDeviceControllerUi> FDeviceWindow;
    std::unique_ptr<TDeviceController> FDevices;
    TSaveFailureNotice* FSaveFailureNotice = nullptr;
    std::unique_ptr<TBranchPageUi> FBranchWindow;
    std::unique_ptr<TBranchPage> FBranchPage;
    std::unique_ptr<TRecordCommandsUi> FRecordWindow;
    std::unique_ptr<TRecordCommands> FRecords;
    std::unique_ptr<TMessageTabUi> FMessageWindow;
    // The reminders' callback tests this for null before it reports written driver messages, so
    // reminders may be wired while there is no message tab.
    std::unique_ptr<TMessageTab> FMessageTab;
    std::unique_ptr<TRemindersUi> FReminderWindow;
    std::unique_ptr<TReminders> FReminders;
    // Made in the same call as the two reminder objects. WriteDriverCheckFiles uses it without a
    // test and so depends on WireReminders having run.
    std::unique_ptr<TLicenceChecks> FLicenceChecks;
    std::unique_ptr<TImportControllerUi> FImportWindow;
    std::unique_ptr<TImportController> FImports;
    std::unique_ptr<TSignatureChecksUi> FSignatureWindow;
    std::unique_ptr<TSignatureChecks> FSignatures;
    std::unique_ptr<TRecordPhotosUi> FPhotoWindow;
    std::unique_ptr<TRecordPhotos> FPhotos;
    std::unique_ptr<TDetailCommandsUi> FDetailWindow;
    std::unique_ptr<TDetailCommands> FDetails;
    std::unique_ptr<TCommentCommandsUi> FCommentWindow;
    std::unique_ptr<TCommentCommands> FComments;
    std::unique_ptr<TMainLoopTasks> FLoopTasks;
    // Has to be set before WireRecordCommands and WireReminders, since both dereference it at
    // once.
    std::unique_ptr<TMainLoop> FLoop;
    TTimer FEventTimer;
    TTimer FCallsTimer;
    TTitleDrag FBareAreaDrag;
    TWheelSteps FWheelSteps;
    bool FWindowReady = false;
    bool FFirstActivation = true;
    bool FFirstShow = true;
    bool FClosing = false;
    bool FDataReady = false;
    bool FStartUpDone = false;
    TCreateTokenForm* FTokenForm = nullptr; // while the token window runs
    std::string FProgramFolder;

    TZeqMainTitlePanel* FTitleBar = nullptr;
    QWidget* FTitlePanel = nullptr;
    QWidget* FStatusBarPanel = nullptr;
    TXeltMainTabsHeader* FMainTabsHeader = nullptr;
    TXeltMainMenu* FMainMenu = nullptr;
    TXeltStatusBar* FStatusBar = nullptr;
    // The wiring hands the caption bars to the photo and record controllers and sets their click
    // handlers directly, so a bar that is still null at that moment would be dereferenced.
    TDriverDetailsCaptionBar* FDriverCaptionBar = nullptr;
    TVehicleDetailsCaptionBar* FVehicleCaptionBar = nullptr;
    TCompanyDetailsCaptionBar* FCompanyCaptionBar = nullptr;
    TXeltMasterDataList* FDriverMasterDataList = nullptr;
    TXeltMasterDataList* FVehicleMasterDataList = nullptr;
    TXeltMessageHeader* FMessageHeader = nullptr;
    TKuvoTntMemo* MsgMemo = nullptr;
    TMainToolBars FToolBars;
    // Owns the tool entries through smart pointers. The controllers and menus receive raw pointers
    // from it, which stay good as long as the entry is neither replaced nor destroyed.
    TMainEntries FEntries;
    TMainMenus FMenus;
    TMainMenuItems FMenuItems;
    std::unique_ptr<TImageList> FActionImageList;
    std::set<std::string> FRunningDialogs;

    std::unique_ptr<TXeltDataProvider> FDataProvider;
    std::unique_ptr<TNewsHandler> FNewsHandler;
    std::unique_ptr<TMessageFilesMonitorThread> FMessageFilesMonitor;
    std::unique_ptr<TFileSystemMonitorThread> FFileSystemMonitor;
    std::unique_ptr<TDownloadVantorFilesThread> FRemoteDownload;

    TZeqBluePanel* FInitPanel = nullptr;
    TZeqLabel* FInitCaptionLabel = nullptr;
    TZeqLabel* FInitProgressLabel = nullptr;
    TZeqProgressBar* FInitProgressBar = nullptr;
    TZeqBluePanel* FNoDataPanel = nullptr;
    TZeqLabel* FNoDataLabel = nullptr;
    int FNoDataKind = 0;

    // The activity pages and the one hint panel of their views.
    std::unique_ptr<TActivityHint> FActivityHint;
    TVehicleActivityPage* FVehiclePage = nullptr;
    TDriverActivityPage* FDriverPage = nullptr;
    // The colours of the colour lists' rows by position.
    TColorPalette FColorPalette = DefaultColorPalette;
    // One menu serves three report entries: those of the activity view, the shifts and the
    // remaining times.
    TXPExActionMenu* FDriverReportMenu = nullptr;
    bool FSelectingBaseFolder = false;
};

// Defined inline because several source files include this header. It must not be called before
// FMasterLists is set, and the reference it returns points into that page.
inline const TMasterListControls& THobixMainForm_2934::Masters() const {
    return FParts->FMasterLists->Controls();
}

// Like Masters(), this has no null test, so the vehicle page must have been built.
inline const TVehicleActivityControls& THobixMainForm_2934::VehicleViews() const {
    return FParts->FVehiclePage->Controls();
}

// Needs the driver page to exist; the report menu's wiring calls it to find the page's Report
// entry.
inline const TDriverActivityControls& THobixMainForm_2934::DriverViews() const {
    return FParts->FDriverPage->Controls();
}

} // namespace qelm
