#pragma once
// The main window. Its construction lays down the form, builds the run-time objects and resets
// the main loop; a second start finds it by its class name through the instance socket and hands
// over a file or brings it forward. The builder, the loop's tasks, the services, the settings and
// the language each live in a file of their own (main_form_*.cpp).

#include "archive/archived_file.h"
#include "dialogs/interval_choice.h"
#include "dialogs/options_opener.h"
#include "mainwindow/activity_view_rules.h"
#include "mainwindow/branch_page.h"
#include "mainwindow/color_list_rows.h"
#include "mainwindow/comment_commands.h"
#include "mainwindow/detail_commands.h"
#include "mainwindow/driver_activity_page.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/main_loop.h"
#include "mainwindow/master_lists_page.h"
#include "mainwindow/message_tab.h"
#include "mainwindow/record_commands.h"
#include "mainwindow/record_photos.h"
#include "mainwindow/reminders.h"
#include "mainwindow/sending_controller.h"
#include "mainwindow/signature_checks.h"
#include "mainwindow/vehicle_activity_page.h"
#include "platform/ui/color.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_messages.h"
#include "reports/page_builder.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

struct TFormDetailsPanels;
class TDeviceController;
class TImage;
struct TInstanceMessage;
class TZeqNotebook;
class TXeltStatusBar;
class TPCSCCard;
class TXeltMasterDataList;
class TXeltMessageHeader;
class TEntryS;
class TKuvoListView;
class TMenuItem;
class TKuvoTntMemo;
class TDriverData;
class TVehicleData;
class TZeqBluePanel;
class TImportController;
class TXPExActionMenu;
struct TShownDriver;
enum class TDriverReportCommand;
class TMenuEntryS;
class TDriverEventData;
class TVehicleEventData;
struct TSpeedDay;
class TAttestData;

inline constexpr const char* MainWindowClassName = "THobixMainForm_2934";

class THobixMainForm_2934 : public QWidget,
                            private TVehicleActivityPageHost,
                            private TDriverActivityPageHost,
                            private TOptionsOpener,
                            private TMasterListsHost {
    Q_OBJECT
public:
    explicit THobixMainForm_2934(QWidget* parent = nullptr);
    ~THobixMainForm_2934() override;

    // Before the message loop: refuses a system that is too old, restores the placement and
    // marks the window ready for WM_SHOWINSTANCE.
    void StartUp();
    bool WindowReady() const;
    // The first-run wizard over the window; on Finish "Configured" is written and the lists follow.
    bool RunConfigWizard();

    void WMShowInstance(TMessage& message);
    void WMQuitInstance(TMessage& message);
    // lParam points to a TCopyDataStruct holding a zero-terminated path.
    void WMCopyData(TMessage& message);

    // The files handed over by a second start or on the command line, and the tick from which
    // the main loop imports them.
    const std::vector<std::string>& PendingImportFiles() const;
    std::uint32_t ImportDueTick() const;

    void RestoreWindowPlacement();
    void SaveWindowPlacement();
    void TitleBarMaximizeClicked();
    void TitleBarRestoreClicked();
    void TitleBarDblClick();

    void EventTimerTimer();
    TMainLoop& Loop();
    TTimer& EventTimer();
    TDeviceController& Devices();

    // The toolbar entry, menu item or list of that name, for tests; nullptr for an unknown name.
    TEntryS* Entry(const std::string& field) const;
    TMenuItem* MenuItem(const std::string& name) const;
    TKuvoListView* ListView(const std::string& field) const;
    TXeltMessageHeader* MessageHeader() const;
    TKuvoTntMemo* MessageMemo() const;
    TMessageTab& MessageTab();

    bool IsAnyDialogOpen();
    void CloseAllDialogs(bool withBoxes);
    void ClearAllData();
    void SetMonitoredFolders();
    void ApplySettings(bool withFolders);
    void UpdateStatusBarTexts();
    void ApplyMainWindowLanguage();
    void LoadMainWindowSettings();
    // Runs the wheel turn as the window routes it; true when a control took it.
    bool FormMouseWheel(Qt::KeyboardModifiers shift, int wheelDelta, QPoint mousePos);
    // True when the key was handled.
    bool FormShortCut(int key, Qt::KeyboardModifiers modifiers);
    void ImportHandedOverFiles(const std::vector<std::string>& files);
    bool Closing() const;

    // Sending of new archive files and of composed mails, delegated to the sending controller
    // (main_form_sending.cpp). The file commands queue the files for mail and send the queue at
    // once; true when the SMTP send went through.
    bool MailCardFiles(const std::vector<std::string>& files);
    bool MailVehicleFiles(const std::vector<std::string>& files);
    void SendMail(const std::vector<std::string>& recipients, const std::string& subject,
                  const std::vector<std::string>& bodyLines);
    // The reminders and lists of what is due (reminders.h).
    bool ShowCardDownloadReminder();
    bool ShowVehicleDownloadReminder();
    void ShowCardDownloadReminderNow();
    void ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                     const std::vector<std::string>& bodyLines);
    const std::string& TempFolder() const;
    TSendingController& Sending();

    // The commands of the main menu, the status bar and the title bar. A command whose window is
    // open already does nothing; ShowOptions then returns false.
    bool ShowOptions(int startPage) override;
    void ExportCommand();
    void ReportCommand();
    void UpdateCommand();
    void ToggleCalculator();
    void ShowAbout();
    void StartStatistics();
    void OpenSynchronisation();
    void ReloadMasterData();
    void ShowHelpTopic();
    // The help page of the main page and details tab on screen; empty for the start page.
    std::string CurrentHelpTopic() const;
    void ImportFilesByHand();
    void ImportFiles(const std::vector<std::string>& files, bool fromDownloadKey);
    // The imports from watched folders, chosen files and download keys (import_controller.h).
    TImportController& Imports();
    void VehicleUsageOptionsPaintBoxClick();

    // Pages, search and jumps.
    void MainNotebookPageChanged();
    void GoToDriver(const std::string& key);
    void GoToVehicle(const std::string& key);
    void GoToBranch(const std::string& id, const std::string& driverKey, const std::string& vehicleKey);

    // The master lists of the three pages (master_lists_page.h).
    TMasterListsPage& MasterLists();
    std::string BranchName(const std::string& id) const override;
    void RefreshListPages();
    void UpdateStatusBarCounts();

    // Details of the selected record.
    void ShowDriverDetails(const std::string& key, bool reload);
    // Data of the record changed outside the details pages (detail_commands.h).
    void DriverDataChanged(const std::string& key) override;
    void VehicleDataChanged(const std::string& key) override;
    void ShowVehicleDetails(const std::string& key, bool reload);
    void ShowBranchDetails(const std::string& id) override;
    void ReloadSelectedDriverDetails();
    void ReloadSelectedVehicleDetails();
    void EditSelectedDriver() override;
    void EditSelectedVehicle() override;
    void EditSelectedBranch() override;

    // Progress and no-data panels.
    void ShowProgressPanel(const std::string& caption);
    void HideProgressPanel();
    void ShowNoDataPanel(int kind);
    void HideNoDataPanel();
    void UpdateNoDataPanel() override;
    int NoDataKind() const;
    TZeqBluePanel* InitPanel() const;
    TZeqBluePanel* NoDataPanel() const;

    // Vehicle views: refill from the shown vehicle, the period and the menu check marks.
    void ShowVehicleViews(TVehicleData* vehicle);
    void RefreshVehicleLogList(TVehicleData* vehicle);
    void RefreshVehicleUseList(TVehicleData* vehicle);
    void RefreshVehicleCalList(TVehicleData* vehicle);
    void RefreshVehicleSpeedList(TVehicleData* vehicle);
    void AddSpeedDay(const TSpeedDay& day);
    void VehicleExpandClicked();
    void VehicleCollapseClicked();
    void VehicleZoomInClicked();
    void VehicleZoomOutClicked();
    void SpeedHeightDropDown();
    void SpeedLimitDropDown();
    // The break limit the vehicle calendar counts as use: 15, 30, 45, 60 by the first ticked item, else 0.
    int VehicleUsageBreakLimit() const;

    // Interval bars, detail levels and splitters.
    void VehicleIntervalClicked();
    void VehicleShowAllClicked();
    void DriverIntervalChanged();
    void VehicleIntervalChanged();
    void DriverHighClicked();
    void DriverMediumClicked();
    void DriverLowClicked();
    void VehicleHighClicked();
    void VehicleMediumClicked();
    void VehicleLowClicked();
    void VehicleViewOptionsClicked();
    TIntervalChoice& DriverInterval();
    TIntervalChoice& VehicleInterval();

    // The comments of the activity views' log entries (comment_commands.h).
    bool AddDriverComment(TDriverEventData& entry);
    bool EditDriverComment(TDriverEventData& entry);
    bool DeleteDriverComment(TDriverEventData& entry);
    bool AddVehicleComment(TVehicleEventData& entry);
    void EditVehicleComment(TVehicleEventData& entry);
    void DeleteVehicleComment(TVehicleEventData& entry);

    // Record commands of the driver and vehicle lists (record_commands.h).
    bool EditDriver(TDriverData* driver);
    void DeactivateDrivers(bool withoutData, int days);
    void ReactivateDriver();
    void DeleteDriver();
    bool EditVehicle(TVehicleData* vehicle);
    void DeactivateVehicles(bool withoutData);
    void ReactivateVehicle();
    void DeleteVehicle();

    // The driver page's report drop-down.
    void WireDriverReportMenu();
    TShownDriver ShownDriverForReports();
    void RunDriverReport(TDriverReportCommand command);
    void PrintRecentInfringements();
    void DriverAttestationReportClick();

    // Speed diagram commands.
    void ShowSpeedReadout(const std::string& text, int x, int y);
    void HideSpeedReadout();
    void SpeedZoomChanged(int step);
    void SpeedZoomInClick();
    void SpeedZoomOutClick();
    void SpeedFitClick();
    void VehicleSpeedScrollBoxResize();

    void FillVehicleDriverColors(const TVehicleData* vehicle);

    // The activity hint panel and the driver view commands. X and Y are in the view's coordinates.
    void ShowActivityHint(QWidget* scrollBox, int x, int y, const std::string& hint);
    void ShowRemTimesHint(QWidget* scrollBox, int x, int yBelow, int yAbove, const std::string& hint);
    void HideActivityHint();
    void ExpandDriverActivities();
    void ShowCollapseMenu();
    void GoToDriverDay(int day);
    void GoToVehicleDay(int day);

    // Driver views: refill from the shown driver, the period and the menu check marks.
    void ShowDriverViews(TDriverData* driver);
    void RefreshDriverLogList(TDriverData* driver);
    void RefreshDriverShiftList(TDriverData* driver);
    // The attestation list's OnAttestDeleted.
    void DriverAttestsChanged(const std::string& driverKey, const TAttestData* attest);
    // The remaining-times list's caption of a row code.
    void RemTimesCodeText(const std::string& code, std::string& text);
    void PrintRemainingTimes();

    // The card read's bar at that position; a hidden panel gets the reading caption.
    void ShowCardReadProgress(int position);

    TXeltStatusBar* StatusBar() const;

    // Signature checks of archived and chosen files (signature_checks.h).
    TSignatureChecks& Signatures();
    void CheckDriverSignatures(bool all);
    void CheckFileSignatures(const std::vector<std::string>& paths);
    void FindVehiclesOfSelectedDriver();
    void FindDriversOfSelectedVehicle();
    // The branch page's lists and commands (main_form_branch_page.cpp).
    TBranchPage& BranchPage();
    // The question box over the window while it is visible; true for Yes.
    bool AskYesNo(const std::string& text, bool defaultNo);
    void ResetDaysSinceDownload();

    // Licence checks exchanged with the terminal through the message folder (licence_checks.h).
    TLicenceChecks& LicenceChecks();
    void WriteDriverCheckFiles(const std::string& driverId);
    void MessageFolderChanged();
    bool RunLicenceCheckReminder();
    void ShowLicenseCheckReminderNow();
    // The driver's check history, once at a time; a confirmed check shows at once.
    void ShowLicenceChecks(TDriverData* driver);
    // The update check and what it needs of the window (main_form_update_check.cpp).
    void RunUpdateCheck();
    // Stores the session's settings and ends the program for the installer.
    [[noreturn]] void EndForInstaller();
    // Opens the update page and the pages the check names in place of the browser, for tests.
    std::function<bool(const std::string&)> UpdateLinkOpener;
    // Licence tokens (main_form_create_token.cpp): the token window for the selected driver of the
    // driver or branch page, asking first when the driver has a token already.
    void CreateToken();
    bool IsDriversToken(const std::string& driverKey, const std::string& uid) const;
    // The token's tag becomes the driver's (and no other driver's), with today's check.
    bool AssignTokenToDriver(const std::string& driverKey, const std::string& uid);

    // The records' photos and mail links (record_photos.h).
    TRecordPhotos& Photos();
    void ShowEnlargedPhoto();
    void HideEnlargedPhoto();
    void LoadPhoto(TImage* image, const std::string& key) { TRecordPhotos::LoadPhoto(image, key); }
    TXeltMasterDataList* DriverMasterDataList() const;
    TXeltMasterDataList* VehicleMasterDataList() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend void SaveMainWindowSettings();
    // The signature and deactivation menus and the caption bars' links (main_form_record_menus.cpp).
    void WireRecordMenus();
    void WireCaptionBarLinks();

    // The design-time form, laid down in code.
    void LayDownForm();
    QWidget* LayDownListPage(QWidget* page, TMasterList list, TFormDetailsPanels& panels);
    void LayDownDriverDetails(QWidget* details);
    void LayDownVehicleDetails(QWidget* details);
    void LayDownCompanyDetails(QWidget* details);

    void BuildMainWindow();
    void BuildTitleBar();
    void BuildStatusBar();
    void BuildDetailPages();
    void BuildCompanyLists();
    void BuildMessagePage();
    void BuildToolBarEntries();
    // The activity pages' controls, the one hint panel of their views and their menu items.
    void BuildActivityViews();
    void WireDetailCommands();
    // The period dialog over the choice, one at a time; true when confirmed with a change.
    bool EditIntervalChoice(TIntervalChoice& choice);
    void PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry);
    void BuildPopupMenus();
    // Every list of the window, in the order the clearing of the data has always taken.
    std::array<TKuvoListView*, 8> AllLists() const;
    void CreateServices();
    void CreateMonitors();
    bool StartUpQuitRequested();
    void ResetLoop();
    void FreeMainWindow();
    void WireMessageList();
    void LoadDriverMessages(const std::string& key);
    void ClearMessageList();
    // Runs a window's entry unless a window of that class is open; false when it did not run.
    bool RunDialogCommand(const std::string& className, const std::function<void()>& run);
    bool ActiveListsEmpty() const;

    void FormActivate();
    void FormResize();
    QRect MaximizedBounds() const;
    // True where a press drags the window: the form's own area that no child covers.
    bool WMNCHitTest(QPoint pos) const;
    std::intptr_t InstanceMessage(const TInstanceMessage& message);
    void Dispatch(TMessage& message);
    void TitleBarPanelResize();
    void TitlePanelDblClick();
    void MainTabsPageChanged(int index);
    void DetailsTabsChanged(TZeqNotebook* notebook, int index);
    void StatusBarDataPathClicked();
    // The application's messages before they reach their control: wheel turns and keys of this
    // window. True when handled.
    bool AppMessage(QObject* watched, QEvent* event);
    bool WheelOver(QWidget* control, Qt::KeyboardModifiers shift, int wheelDelta, QPoint mousePos);
    bool MoveSelection(int key);
    TKuvoListView* ShownList(const TZeqNotebook* notebook, TKuvoListView* active,
                             TKuvoListView* inactive) const;
    void ApplyTabCaptions();
    void ApplyColumnCaptions();
    void ApplyEntryCaptions();
    void ApplyMenuCaptions();
    void ApplyActivityPageCaptions();
    void RefreshActivityViews();
    void RewriteNeverArchivedRows();
    void SaveListLayout();
    void LoadPages();
    void LoadActivityColors();
    void LoadPalette();
    void SaveActivityColors() const;
    void SavePalette() const;

    void WireProviderEvents();
    void WireNotebooks();
    void BuildPanels();
    void CenterPanel(QWidget* panel);
    void WireRecordCommands();
    void LoadStarted();
    void LoadProgress(int value, int stage);
    void LoadFinished();
    void SetDriverEntries(TDriverData* driver, bool inactiveTab);
    void SetVehicleEntries(TVehicleData* vehicle, bool inactiveTab);
    int NoDataKindOfPage(int page);
    // The window side of the card archiving: progress, questions and boxes.
    class TCardArchiveWindow;
    void RefreshCardDriver(const TCardArchiveResult& card);
    // The detail caches' load events: progress panel and rejected files.
    void WireDetailLoading();
    void DetailLoadStarted(int captionText);
    void DetailLoadProgress(int percent);
    void DetailLoadFinished();
    void DetailFilesRejected(const std::vector<std::string>& files);
    void WireViewPrinting();
    void RunPrintPreview(const TPageBuilder& pages, std::uint8_t orientation);
    // A branch printout of the kind through the print preview, portrait: the branch id for kinds
    // 0-4 and 7, the driver key for 5, the vehicle key for 6; nothing without an id.
    void PrintBranchList(int listKind, const std::string& id);
    void WirePhotoPanel();
    // TVehicleActivityPageHost and TDriverActivityPageHost.
    bool EditVehicleInterval(TIntervalChoice& choice) override;
    TVehicleData* SelectedVehicle() override;
    TVehicleData* ShownVehicle() override;
    bool InactiveVehiclesShown() override;
    void VehicleViewsRefilled() override;
    void ShowVehicleActivitiesTab() override;
    bool EditDriverInterval(TIntervalChoice& choice) override;
    TDriverData* SelectedDriver() override;
    TDriverData* ShownDriver() const override;
    bool InactiveDriversShown() override;
    void DriverViewsRefilled() override;
    void RemainingTimesComputed() override;
    void ShowDriverActivitiesTab() override;
    void PrintView(int level, bool canPrint, const TViewPages& pages) override;
    void PrintPages(const TViewPages& pages, std::uint8_t orientation) override;
    void ChooseListColor(int row, TColorPalette& listPalette, TColor& color) override;
    void ShowSelectionTip() override;

    // The steps the loop decides on (main_form_loop.cpp); those the loop alone asks for are the
    // adapter's own.
    class TLoopTasks;
    std::unique_ptr<TMainLoopTasks> MakeLoopTasks();
    int ReloadCompanies();
    bool EnsureDataFolders();
    bool DataFolderDriveMissing();
    bool SelectBaseFolder();
    void Halt();
    void RefreshBranchNames();
    void EnsureBranchExists();
    void MailPendingFiles();
    void UploadPendingFiles();
    void PrintCardOverview(const std::string& driverKey, double readTime);
    void LoadAll();
    void StartBackupCopies();
    void UpdateAnniversariesCount();
    void UpdateDueDatesCount();
    void ShowLicenseCheckReminder();
    bool HandleOutdatedFiles(int mode, bool selfEmployedDriver);
    bool SmartCardServiceAvailable();
    void RefreshDriverMessages();
    void AssignNewRecordsToBranch();
    void CheckForUpdate();
    bool ImportFolder1Task();
    bool ImportFolder2Task();
    bool ImportRemoteDownloadFolder();
    bool RescanCardFilesTask(const std::string& driverKey);
    bool RescanVuFilesTask();
    bool RefreshImportFolder();
    bool RefreshImportFolder2();
    void ReadLicenseCheckResults();
    void ScanKeys();
    bool DrivePresent(const std::string& drive);
    void KeyDriveGone(const std::string& drive);
    std::string KeyDrive();
    void HideIdleActivityHint();
    void ProcessMessages();
    TCardArchiveResult ArchiveInsertedCard(const std::string& reader);
    bool RemainingTimesLive();
    void RecalcRemainingTimes();
    // TMasterListsHost; the main page and the shown keys serve the loop too.
    int MainPage() override;
    void ShowDriverDetails(const std::string& key) override { ShowDriverDetails(key, false); }
    void ShowVehicleDetails(const std::string& key) override { ShowVehicleDetails(key, false); }
    void DriverWithoutBranch(const std::string& key, bool unlessQueued) override;
    void VehicleWithoutBranch(const std::string& key, bool unlessQueued) override;
    bool MainPageTakesInput() override;
    void ShowMainPage(int page) override;
    std::string ShownDriverKey() override;
    std::string ShownVehicleKey() override;

    TDriverData* TokenTargetDriver() const;
    std::vector<std::string> ReaderNames() const;
    // A token on a reader: the check of its driver, or, in the token window, its preparation.
    void HandleTokenCard(const std::string& reader, const std::string& atr, TPCSCCard& card);
    void ReadToken(TPCSCCard& card);
    void WriteToken(TPCSCCard& card, const std::string& uid, bool hasKey);
    // The open token window follows the readers and shows a card error.
    void TokenReadersChanged();
    void TokenCardFailed();
    // The progress panel with the caption of that number and "Please wait.".
    void ShowWaitingPanel(int caption);

    // The window side of the sends: questions, messages and the progress panel.
    class TSendingWindow;
    std::unique_ptr<TSendingUi> MakeSendingWindow();
    const TMasterListControls& Masters() const;
    class TDeviceWindow;
    void CreateDevices();
    class TBranchWindow;
    void WireBranchPage();
    void JumpToDriverActivities(TDriverData& driver);
    void JumpToVehicleActivities(TVehicleData& vehicle);
    void WireBranchPrinting();
    // The command families, each over the window side it talks to.
    class TRecordWindow;
    class TMessageWindow;
    class TReminderWindow;
    void WireReminders();
    class TImportWindow;
    void WireImports();
    class TSignatureWindow;
    void WireSignatureChecks();
    class TPhotoWindow;
    class TDetailWindow;
    class TCommentWindow;
    const TVehicleActivityControls& VehicleViews() const;
    const TDriverActivityControls& DriverViews() const;

    // The window's controls, parts and state (main_form_parts.h).
    struct TParts;
    std::unique_ptr<TParts> FParts;
};

// The main window once the program entry has created it.
extern THobixMainForm_2934* HobixMainForm;

// Saves every setting, the current language and the main window's own values.
void SaveMainWindowSettings();

} // namespace qelm
