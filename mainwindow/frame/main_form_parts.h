#pragma once
// The main window's controls, parts, state and helpers, for the window's own files
// (main_form_*.cpp): the window's header shows none of them.

#include "archive/archived_file.h"
#include "controls/title_drag.h"
#include "dialogs/options_opener.h"
#include "mainwindow/activity_pages/activity_colors.h"
#include "mainwindow/activity_pages/activity_pages_host.h"
#include "mainwindow/activity_pages/activity_view_rules.h"
#include "mainwindow/activity_pages/color_list_rows.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/driver_report_menu.h"
#include "mainwindow/activity_pages/interval_dialog.h"
#include "mainwindow/activity_pages/selection_tip.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/activity_pages/view_printer.h"
#include "mainwindow/card_archiving/card_driver_refresh.h"
#include "mainwindow/commands/licences/licence_tokens.h"
#include "mainwindow/commands/licences/reminders.h"
#include "mainwindow/commands/main/help_topics.h"
#include "mainwindow/commands/main/main_commands.h"
#include "mainwindow/commands/messages/comment_commands.h"
#include "mainwindow/commands/records/detail_commands.h"
#include "mainwindow/commands/records/record_commands.h"
#include "mainwindow/common/main_window_services.h"
#include "mainwindow/common/window_boxes.h"
#include "mainwindow/details/detail_load_window.h"
#include "mainwindow/details/detail_pages_wiring.h"
#include "mainwindow/details/details_reload.h"
#include "mainwindow/frame/floating_panels.h"
#include "mainwindow/frame/form_placement.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_entry_specs.h"
#include "mainwindow/frame/main_window_captions.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/frame/main_window_input.h"
#include "mainwindow/frame/main_window_layout.h"
#include "mainwindow/lists/master_load_window.h"
#include "mainwindow/loop/data_folders.h"
#include "mainwindow/loop/main_services.h"
#include "platform/ui/color.h"
#include "platform/ui/timer.h"
#include "reports/page_builder.h"

#include <array>
#include <memory>
#include <set>
#include <string>

namespace qelm {

class TActivityHint;
class TCardArchiveUi;
class TDeviceControllerUi;
struct TInstanceMessage;
class TImportControllerUi;
class TInstanceServer;
class TKuvoListView;
class TSaveFailureNotice;
class TDamagedFilesNotice;
class TZeqNotebook;

// The window's helpers beside its controls: laying down and building the form, wiring, captions,
// the loop's steps and the hosts its pages and dialogs call back through.
struct THobixMainForm_2934::TParts final : TMainWindowControls,
                                           TActivityPagesWindow,
                                           TMainServices,
                                           TOptionsOpener,
                                           TMasterListsHost,
                                           TWindowPages {
    explicit TParts(THobixMainForm_2934& form);
    ~TParts() override;

    THobixMainForm_2934& Form;

    // The caption bars' links (main_form_record_menus.cpp).
    void WireCaptionBars();

    // The design-time form, laid down in code; the built controls wired to the window.
    void LayDownForm();
    void BuildMainWindow();
    void WireTitleBar();
    void WireStatusBar();
    void WireDetailPages();
    // The activity pages' controls, the one hint panel of their views and their menu items.
    void BuildActivityViews();
    void WireDetailCommands();
    // Every list of the window, in the order the clearing of the data has always taken.
    std::array<TKuvoListView*, 8> AllLists() const;
    void CreateServices();
    // Posts to the window's queue, from any thread.
    TPostMessageProc PostToForm();
    void CreateMonitors();
    bool StartUpQuitRequested();
    void ResetLoop();
    void FreeMainWindow();
    void WireMessageList();
    void LoadDriverMessages(const std::string& key);
    void ClearMessageList();
    // Runs a window's entry unless a window of that class is open; false when it did not run.
    bool RunDialogCommand(const std::string& className, const std::function<void()>& run);
    void CreateCommands();

    void FormActivate();
    void FormResize();
    // True where a press drags the window: the form's own area that no child covers.
    bool WMNCHitTest(QPoint pos) const;
    std::intptr_t InstanceMessage(const TInstanceMessage& message);
    void Dispatch(TMessage& message);
    void TitleBarPanelResize();
    void TitlePanelDblClick();
    void MainTabsPageChanged(int index);
    void DetailsTabsChanged(TZeqNotebook* notebook, int index);
    void StatusBarDataPathClicked();
    // The notebooks whose pages in front choose the help topic.
    THelpPages HelpPages() const;
    // The routing of wheel turns and keys over the window's lists (main_form_input.cpp).
    class TInputWindow;
    void CreateInput();
    void ApplyActivityPageCaptions();
    void RefreshActivityViews();
    // The window's look between runs over the pages' own (main_form_settings.cpp).
    class TPagesLook;
    void CreateWindowSettings();

    void WireProviderEvents();
    void WireNotebooks();
    void CenterPanel(QWidget* panel);
    void WireRecordCommands();
    void WireDetailEntries();
    void WireDetailLoading();
    void WireViewPrinting();
    void PrintBranchList(int listKind, const std::string& id) { FViewPrinter->PrintBranchList(listKind, id); }
    void WirePhotoPanel();
    void MainNotebookPageChanged();
    // The branch page's tools follow the branch details' page in front.
    void BranchToolsChanged();
    void ReloadMasterData();
    void WireDriverReportMenu();
    TShownDriver ShownDriverForReports() { return FDriverReports->ShownDriver(); }
    // The activity pages' host, before the pages are laid down.
    void CreateActivityPagesHost();
    // TActivityPagesWindow.
    void ChooseListColor(int row, TColorPalette& listPalette, TColor& color) override {
        FActivityColors.Choose(row, listPalette, color);
    }
    void ShowSelectionTip() override { qelm::ShowSelectionTip(&Form); }

    // The steps the loop decides on (main_form_loop.cpp); those the loop alone asks for are the
    // adapter's own. Making them makes the records' details reload they use.
    class TLoopTasks;
    std::unique_ptr<TMainLoopTasks> MakeLoopTasks();
    void CreateDataFolders();
    bool EnsureDataFolders();
    void Halt();
    void RefreshBranchNames();
    void EnsureBranchExists();
    void MailPendingFiles();
    void UploadPendingFiles();
    void PrintCardOverview(const std::string& driverKey, double readTime);
    void StartBackupCopies();
    void UpdateAnniversariesCount();
    void UpdateDueDatesCount();
    void RefreshDriverMessages();
    void AssignNewRecordsToBranch();
    void CheckForUpdate();
    void HideIdleActivityHint();
    TCardArchiveResult ArchiveInsertedCard(const std::string& reader);
    bool RemainingTimesLive();
    void RecalcRemainingTimes();
    // TMasterListsHost; the main page and the shown keys serve the loop too. The hosts' calls that
    // tests make on the form go to the form's own operations.
    bool ShowOptions(int startPage) override { return Form.ShowOptions(startPage); }
    std::string BranchName(const std::string& id) const override { return Form.BranchName(id); }
    void DriverDataChanged(const std::string& key) override { Form.DriverDataChanged(key); }
    void VehicleDataChanged(const std::string& key) override { Form.VehicleDataChanged(key); }
    void ShowBranchDetails(const std::string& id) override { Form.ShowBranchDetails(id); }
    void EditSelectedDriver() override { Form.EditSelectedDriver(); }
    void EditSelectedVehicle() override { Form.EditSelectedVehicle(); }
    void EditSelectedBranch() override { Form.EditSelectedBranch(); }
    void UpdateNoDataPanel() override { Form.UpdateNoDataPanel(); }
    int MainPage() override;
    void ShowDriverDetails(const std::string& key) override { Form.ShowDriverDetails(key, false); }
    void ShowVehicleDetails(const std::string& key) override { Form.ShowVehicleDetails(key, false); }
    void DriverWithoutBranch(const std::string& key, bool unlessQueued) override;
    void VehicleWithoutBranch(const std::string& key, bool unlessQueued) override;
    bool MainPageTakesInput() override;
    void ShowMainPage(int page) override;
    std::string ShownDriverKey() override;
    std::string ShownVehicleKey() override;

    void WireLicenceTokens();

    // TWindowPages, with the boxes and the panels the window sides of the controllers share.
    TMainWindowServices Services() { return {FBoxes, FFloatingPanels, *this}; }
    void GoToDriver(const std::string& key) override { Form.GoToDriver(key); }
    void GoToVehicle(const std::string& key) override { Form.GoToVehicle(key); }
    void RefreshListPages() override { Form.RefreshListPages(); }
    void UpdateStatusBarCounts() override { Form.UpdateStatusBarCounts(); }

    std::unique_ptr<TSendingUi> MakeSendingWindow();
    const TMasterListControls& Masters() const;
    void CreateDevices();
    void WireBranchPage();
    void WireReminders();
    void WireImports();
    void WireSignatureChecks();
    const TVehicleActivityControls& VehicleViews() const;
    const TDriverActivityControls& DriverViews() const;
    // The lists' and the activity views' state for the no-data panel of the driver or vehicle page.
    TNoDataListState NoDataState(bool vehicles) const;

    TWidgetBoxes FBoxes{Form};
    TFormPlacement FPlacement{Form, [this] { FormResize(); }};
    TMainWindowLayout FLayout{Form, *this};
    TMainWindowCaptions FCaptions{*this};
    TFloatingPanels FFloatingPanels{
        Form, *this, [this](bool vehicles) { return NoDataState(vehicles); },
        [this] { return FLoop->State().ListsLoaded ? std::optional(MainPage()) : std::nullopt; }};
    TMasterListsPage* FMasterLists = nullptr;
    std::unique_ptr<TInstanceServer> FInstanceServer;
    std::string FTempFolder;
    std::unique_ptr<TSendingUi> FSendingWindow;
    std::unique_ptr<TSendingController> FSending;
    std::unique_ptr<TCardArchiveUi> FCardArchiveWindow;
    std::unique_ptr<TCardDriverRefresh> FCardDriverRefresh;
    std::unique_ptr<TDeviceControllerUi> FDeviceWindow;
    std::unique_ptr<TDeviceController> FDevices;
    TSaveFailureNotice* FSaveFailureNotice = nullptr;
    TDamagedFilesNotice* FDamagedFilesNotice = nullptr;
    std::unique_ptr<TBranchPageUi> FBranchWindow;
    std::unique_ptr<TBranchPage> FBranchPage;
    std::unique_ptr<TRecordCommandsUi> FRecordWindow;
    std::unique_ptr<TRecordCommands> FRecords;
    std::unique_ptr<TMessageTabUi> FMessageWindow;
    std::unique_ptr<TMessageTab> FMessageTab;
    std::unique_ptr<TRemindersUi> FReminderWindow;
    std::unique_ptr<TReminders> FReminders;
    std::unique_ptr<TLicenceChecks> FLicenceChecks;
    std::unique_ptr<TLicenceTokensUi> FTokenWindow;
    std::unique_ptr<TLicenceTokens> FTokens;
    std::unique_ptr<TImportControllerUi> FImportWindow;
    std::unique_ptr<TImportController> FImports;
    std::unique_ptr<TSignatureChecksUi> FSignatureWindow;
    std::unique_ptr<TSignatureChecks> FSignatures;
    std::unique_ptr<TRecordPhotosUi> FPhotoWindow;
    std::unique_ptr<TRecordPhotos> FPhotos;
    std::unique_ptr<TDetailPagesWiring> FDetailPages;
    std::unique_ptr<TDetailCommandsUi> FDetailWindow;
    std::unique_ptr<TDetailCommands> FDetails;
    std::unique_ptr<TCommentCommandsUi> FCommentWindow;
    std::unique_ptr<TCommentCommands> FComments;
    std::unique_ptr<TMainCommandsUi> FCommandWindow;
    std::unique_ptr<TMainCommands> FCommands;
    std::unique_ptr<TDetailsReload> FDetailsReload;
    std::unique_ptr<TMainLoopTasks> FLoopTasks;
    std::unique_ptr<TMainLoop> FLoop;
    TTimer FEventTimer;
    TTimer FCallsTimer;
    TTitleDrag FBareAreaDrag;
    std::unique_ptr<TMainWindowInputHost> FInputWindow;
    std::unique_ptr<TMainWindowInput> FInput;
    std::unique_ptr<TMainWindowPagesLook> FPagesLook;
    std::unique_ptr<TMainWindowSettings> FWindowSettings;
    bool FWindowReady = false;
    bool FFirstActivation = true;
    bool FFirstShow = true;
    bool FClosing = false;
    bool FDataReady = false;
    bool FStartUpDone = false;
    std::string FProgramFolder;

    std::unique_ptr<TMasterLoading> FMasterLoading;
    std::unique_ptr<TDataFoldersUi> FDataFoldersWindow;
    std::unique_ptr<TDataFolders> FDataFolders;

    // The activity pages, their host and the one hint panel of their views.
    std::unique_ptr<TViewPrinter> FViewPrinter;
    std::unique_ptr<TIntervalDialog> FIntervalDialog;
    std::unique_ptr<TActivityPagesHost> FPagesHost;
    std::unique_ptr<TDetailLoading> FDetailLoading;
    std::unique_ptr<TActivityHint> FActivityHint;
    TVehicleActivityPage* FVehiclePage = nullptr;
    TDriverActivityPage* FDriverPage = nullptr;
    // The activity colours and the colour lists' palette of both pages.
    TActivityColors FActivityColors{&Form};
    std::unique_ptr<TDriverReportMenu> FDriverReports;
};

inline const TMasterListControls& THobixMainForm_2934::TParts::Masters() const {
    return FMasterLists->Controls();
}

inline const TVehicleActivityControls& THobixMainForm_2934::TParts::VehicleViews() const {
    return FVehiclePage->Controls();
}

inline const TDriverActivityControls& THobixMainForm_2934::TParts::DriverViews() const {
    return FDriverPage->Controls();
}

} // namespace qelm
