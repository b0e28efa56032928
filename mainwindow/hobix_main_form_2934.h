#pragma once
// The main window. Its construction lays down the form, builds the run-time objects and resets
// the main loop; a second start finds it by its class name through the instance socket and hands
// over a file or brings it forward. The builder, the loop's tasks, the services, the settings and
// the language each live in a file of their own (main_form_*.cpp).

#include "acquisition/signature_check.h"
#include "archive/archived_file.h"
#include "dialogs/interval_choice.h"
#include "mainwindow/activity_view_rules.h"
#include "mainwindow/branch_page.h"
#include "mainwindow/color_list_rows.h"
#include "mainwindow/main_loop.h"
#include "mainwindow/main_window_hooks.h"
#include "mainwindow/sending_controller.h"
#include "mainwindow/vehicle_activity_page.h"
#include "platform/ui/color.h"
#include "platform/ui/timer.h"
#include "platform/ui/wheel_steps.h"
#include "platform/ui/window_messages.h"

#include <QWidget>

class QLabel;
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace qelm {

class TInstanceServer;
class TImage;
class TPhotoPanel;
struct TInstanceMessage;
class TZeqMainTitlePanel;
class TZeqNotebook;
class TZeqSplitter;
class TXeltMainTabsHeader;
class TXeltMainMenu;
class TXeltStatusBar;
class TXeltPageControlTabsHeader;
class TDataListCaptionBar;
class TDriverDetailsCaptionBar;
class TVehicleDetailsCaptionBar;
class TCompanyDetailsCaptionBar;
class TXeltMasterDataList;
class TXeltMessageHeader;
class TToolBarS;
class TEntryS;
class TKuvoListView;
class TListViewItem;
class TMenuItem;
class TImageList;
class TXeltDataProvider;
class TXeltEventList;
class TPCSC;
class TPCSCCard;
class TPCSCReader;
class TArchiveFile;
class TDownLoadKey;
class TComponentUSB;
class TMessageFilesMonitorThread;
class TFileSystemMonitorThread;
class TDownloadVantorFilesThread;
class TNewsHandler;
class TKuvoTntMemo;
struct TDriverMessage;
class TUsageColorStrip;
class TCompanyData;
class TDriverData;
class TVehicleData;
class TVehicleDetailsData;
class TDriverDetailsData;
class TZeqBluePanel;
class TZeqLabel;
class TZeqProgressBar;
class TCopyBackupFilesThread;
class TXPExActionMenu;
struct TShownDriver;
enum class TDriverReportCommand;
class TSaveFailureNotice;
class TScrollBox;
class TXeltLogListHeader;
class TDrvLogList;
class TDrvUseList;
class TDrvCalList;
class TDrvShiftList;
class TDrvRemTimesList;
class TVehLogList;
class TVehUseList;
class TVehCalList;
class TXeltSpeedLineal;
class TXeltSpeedList;
class TFovuPanel;
class TXeltXLabel;
class TXeltOptionsList;
class TXeltColorList;
class TIntervalPanel;
class TRadioEntry;
class TEntryLabel;
class TMenuEntryS;
class TDriverEventData;
class TVehicleEventData;
struct TViewMenuItemSpec;
struct TSpeedDay;
struct TMainEntrySpec;
struct TImportCounts;
struct TKindedFile;
struct TFolderImportHooks;
struct TDriverRefill;
struct TDriverViews;
struct TDriverSectionItem;
class TAttestData;

inline constexpr const char* MainWindowClassName = "THobixMainForm_2934";

class THobixMainForm_2934 : public QWidget, private TMainLoopTasks, private TVehicleActivityPageHost {
    Q_OBJECT
public:
    explicit THobixMainForm_2934(QWidget* parent = nullptr);
    ~THobixMainForm_2934() override;

    // Before the message loop: refuses a system that is too old, restores the placement and
    // marks the window ready for WM_SHOWINSTANCE.
    void StartUp();
    bool WindowReady() const { return FWindowReady; }
    // The first-run wizard over the window; on Finish "Configured" is written and the lists follow.
    bool RunConfigWizard() override;

    void WMShowInstance(TMessage& message);
    void WMQuitInstance(TMessage& message);
    // lParam points to a TCopyDataStruct holding a zero-terminated path.
    void WMCopyData(TMessage& message);

    // The files handed over by a second start or on the command line, and the tick from which
    // the main loop imports them.
    const std::vector<std::string>& PendingImportFiles() const { return FLoop->State().FPendingImportFiles; }
    std::uint32_t ImportDueTick() const { return FLoop->State().FImportDueTick; }

    void RestoreWindowPlacement();
    void SaveWindowPlacement();
    void TitleBarMaximizeClicked();
    void TitleBarRestoreClicked();
    void TitleBarDblClick();

    void EventTimerTimer();
    TMainLoop& Loop() { return *FLoop; }
    TTimer& EventTimer() { return FEventTimer; }
    TXeltEventList* EventList() const { return FEventList.get(); }

    // The toolbar entry or menu item of that field name; nullptr for an unknown name.
    TEntryS* Entry(const std::string& field) const;
    TMenuItem* MenuItem(const std::string& name) const;
    TKuvoListView* ListView(const std::string& field) const;
    TXeltMessageHeader* MessageHeader() const { return FMessageHeader; }
    TKuvoTntMemo* MessageMemo() const { return MsgMemo; }
    // The time new driver messages are named and dated by.
    std::function<double()> MessageClock;

    bool IsAnyDialogOpen() override;
    void CloseAllDialogs(bool withBoxes) override;
    void ClearAllData() override;
    void SetCardState(int state);
    void SetMonitoredFolders() override;
    void ApplySettings(bool withFolders);
    void UpdateStatusBarTexts();
    void ApplyMainWindowLanguage();
    void LoadMainWindowSettings();
    // Runs the wheel turn as the window routes it; true when a control took it.
    bool FormMouseWheel(Qt::KeyboardModifiers shift, int wheelDelta, QPoint mousePos);
    // True when the key was handled.
    bool FormShortCut(int key, Qt::KeyboardModifiers modifiers);
    void ImportHandedOverFiles() override;
    bool Closing() const { return FClosing; }

    // Sending of new archive files and of composed mails, delegated to the sending controller
    // (main_form_sending.cpp). The file commands queue the files for mail and send the queue at
    // once; true when the SMTP send went through.
    bool MailCardFiles(const std::vector<std::string>& files);
    bool MailVehicleFiles(const std::vector<std::string>& files);
    void SendMail(const std::vector<std::string>& recipients, const std::string& subject,
                  const std::vector<std::string>& bodyLines);
    // False, showing nothing, when no download is due; true when the window ran or was open.
    bool ShowCardDownloadReminder() override;
    bool ShowVehicleDownloadReminder() override;
    // The status bar's counts: the reminder, or the box that nothing is due.
    void ShowCardDownloadReminderNow();
    void ShowVehicleDownloadReminderNow();
    void ShowDueDateList();
    void ShowAnniversaryList();
    void ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                     const std::vector<std::string>& bodyLines);
    const std::string& TempFolder() const { return FTempFolder; }
    TSendingController& Sending() { return *FSending; }

    // The commands of the main menu, the status bar and the title bar. A command whose window is
    // open already does nothing; ShowOptions then returns false.
    bool ShowOptions(int startPage);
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
    // The import window's event after its imports: rescans and the lists re-sorted.
    void ImportFormFilesImported(int cardCount, int vuCount);
    // Deletes the files that exist, under the progress panel, which stays at least a second.
    void DeleteSourceFiles(const std::vector<std::string>& files, bool fromDownloadKey);
    void VehicleUsageOptionsPaintBoxClick();

    // Pages, search and jumps.
    void MainNotebookPageChanged();
    void DriverListNotebookPageChanged();
    void VehicleListNotebookPageChanged();
    void OnSearchChanged(TDataListCaptionBar* sender, const std::string& text);
    void GoToDriver(const std::string& key);
    void GoToVehicle(const std::string& key);
    void GoToBranch(const std::string& id, const std::string& driverKey, const std::string& vehicleKey);

    // Rows of the master lists.
    std::string BranchName(const std::string& id) const override;
    void UpdateDriverDaysColumn(TDriverData& driver);
    void UpdateDriverBranchColumn(TDriverData& driver);
    void UpdateVehicleBranchColumn(TVehicleData& vehicle);
    void RefreshDriverBranchColumns();
    void RefreshVehicleBranchColumns();
    void RenameBranchInRows(const std::string& oldText, const std::string& newText);
    void RefreshListPages();
    void UpdateStatusBarCounts();

    // Details of the selected record.
    void ShowDriverDetails(const std::string& key, bool reload);
    // Data of the record changed outside the details pages.
    void DriverDataChanged(const std::string& key);
    void VehicleDataChanged(const std::string& key);
    void ShowVehicleDetails(const std::string& key, bool reload);
    void ShowBranchDetails(const std::string& id);
    void ReloadSelectedDriverDetails();
    void ReloadSelectedVehicleDetails();
    void EditSelectedDriver();
    void EditSelectedVehicle();
    void EditSelectedBranch();

    // Progress and no-data panels.
    void ShowProgressPanel(const std::string& caption);
    void HideProgressPanel();
    void ShowNoDataPanel(int kind);
    void HideNoDataPanel();
    void UpdateNoDataPanel();
    int NoDataKind() const { return FNoDataKind; }
    TZeqBluePanel* InitPanel() const { return FInitPanel; }
    TZeqBluePanel* NoDataPanel() const { return FNoDataPanel; }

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
    void DriverIntervalClicked();
    void DriverShowAllClicked();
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
    void DriverViewOptionsClicked();
    void VehicleViewOptionsClicked();
    void VehicleActivitiesSplitterCanResize(QObject* sender, int& newSize, bool& accept);
    void DriverDetailsShiftsSplitterMoved(QObject* sender);
    TIntervalChoice& DriverInterval() { return FDriverInterval; }
    TIntervalChoice& VehicleInterval();

    // Commands of the activity views; the day's attestations are still a stand-in.
    void ShowDayAttests(const std::string& driverKey, int day);
    bool AddDriverComment(TDriverEventData& entry);
    bool EditDriverComment(TDriverEventData& entry);
    bool DeleteDriverComment(TDriverEventData& entry);
    bool AddVehicleComment(TVehicleEventData& entry);
    void EditVehicleComment(TVehicleEventData& entry);
    void DeleteVehicleComment(TVehicleEventData& entry);

    // Record commands of the driver and vehicle lists. An edit returns true when the editor was
    // confirmed; nothing happens while an editor of its kind is open.
    bool EditDriver(TDriverData* driver);
    void DriverEdited(TDriverData& driver);
    // Days > 0: every active driver not downloaded for that many days; else withoutData: every one
    // without card data; else the selected one. Manual drivers stay in the first two modes.
    void DeactivateDrivers(bool withoutData, int days);
    void ReactivateDriver();
    void DeleteDriver();
    bool EditVehicle(TVehicleData* vehicle);
    void VehicleEdited(TVehicleData& vehicle);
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

    // Colour lists and the selection tip.
    void FillVehicleDriverColors(const TVehicleData* vehicle);
    void FillDriverVehicleColors(const TDriverData* driver);
    void ShowSelectionTip();

    // Printing the activity views; each does nothing while a print preview is open.
    void PrintDriverActivities();
    void PrintVehicleActivities();
    void PrintDriverShifts();
    void PrintSpeedDiagram();

    // The activity hint panel and the driver view commands. X and Y are in the view's coordinates.
    void ShowActivityHint(QWidget* scrollBox, int x, int y, const std::string& hint);
    void ShowRemTimesHint(QWidget* scrollBox, int x, int yBelow, int yAbove, const std::string& hint);
    void HideActivityHint();
    void ExpandDriverActivities();
    void CollapseDriverActivities();
    void ShowCollapseMenu();
    void CollapseAllMenuItemClick();
    void CollapseMonthsMenuItemClick();
    void CollapseDaysMenuItemClick();
    void ZoomInDriverActivities();
    void ZoomOutDriverActivities();
    void ExpandDriverShifts();
    void CollapseDriverShifts();
    void ZoomInDriverShifts();
    void ZoomOutDriverShifts();
    void GoToDriverDay(int day);
    void GoToVehicleDay(int day);

    // Driver views: refill from the shown driver, the period and the menu check marks.
    void ShowDriverViews(TDriverData* driver);
    void RefreshDriverLogList(TDriverData* driver);
    void RefreshDriverUseList(TDriverData* driver);
    void RefreshDriverCalList(TDriverData* driver);
    void RefreshDriverShiftList(TDriverData* driver);
    void RefreshDriverRemTimes(TDriverData* driver);
    // The attestation list's OnAttestDeleted.
    void DriverAttestsChanged(const std::string& driverKey, const TAttestData* attest);
    // The remaining-times list's caption of a row code.
    void RemTimesCodeText(const std::string& code, std::string& text);
    void DRemTimesViewOptionsClicked();
    void DriverShiftsViewOptionsClicked();
    void PrintRemainingTimes();

    // Imports from watched folders and rescans.
    void ImportFolder(const std::string& folder);
    void ShowImportSummary(int cardsImported, int tachoImported, int notCopied, int cardsPresent,
                           int tachoPresent, int incorrect, bool cancelled);
    bool IsBusy();

    // The card read's progress: a part of `size` bytes starts after `done` of `total`, and the
    // percent read of that part; the bar never runs backwards.
    void CardReadPartStarted(int done, int size, int total);
    void CardReadProgress(int percent);

    // Device events: drives, download keys and devices, cards and readers (main_form_devices.cpp).
    // A drive is a mount point.
    void UsbVolumeArrived(const std::string& drive, bool network);
    void UsbVolumeRemoved(const std::string& drive);
    void DownloadKeyInserted(const std::string& drive, bool atStart);
    void QuilloInserted(const std::string& drive);
    void QuilloSyncProgress(int percent);
    void CardInserted(const std::string& reader, const std::string& atr);
    void CardRemoved(const std::string& reader);
    void CardError(const std::string& reader);
    void ReaderFound(const std::string& reader);
    void ReaderRemoved(const std::string& reader);
    void EjectDrive(const std::string& drive);
    TPCSC* PCSC() const { return FPCSC.get(); }
    TXeltStatusBar* StatusBar() const { return FStatusBar; }
    int CardState() const { return FCardState; }
    const std::string& QuilloDrive() const { return FQuilloDrive; }

    // Signature checks of archived and chosen files (main_form_signatures.cpp). Names are catalogue
    // names of the card or vehicle unit folder, paths are full.
    void CheckDriverSignatures(bool all);
    void CheckVehicleSignatures(bool all);
    void CheckCardFileSignatures(const std::vector<std::string>& names);
    void CheckVuFileSignatures(const std::vector<std::string>& names);
    void CheckFileSignatures(const std::vector<std::string>& paths);
    void ShowSignatureResult(const TErrorList& problems, int fileCount);
    // The card-file window of the shown driver; a driver without files is told so.
    void ShowCardFiles();
    // The vehicle-unit file window; a vehicle without files is told so.
    void ShowVuFiles(TVehicleData& vehicle);
    // The company locks of the vehicle's cached day model: nothing without a model, a box without locks.
    void ShowVehicleLocks(TVehicleData& vehicle);
    // The vehicles the driver selected in the list, or the given one, used; once at a time.
    void FindVehiclesOfSelectedDriver();
    void FindVehiclesOfDriver(TDriverData* driver);
    // The file dialog for any download files, started in the folder chosen last, then their check.
    void CheckChosenFileSignatures();
    // The root key the checks trust; tests set a test root.
    std::vector<std::uint8_t> SignatureRootKey = EuropeanRootKey();
    // Reads a checked file whole; a file that cannot be read gives no bytes.
    std::function<std::vector<std::uint8_t>(const std::string& path)> ReadCheckedFile;
    // The branch page's lists and commands (main_form_branch_page.cpp).
    TBranchPage& BranchPage() { return *FBranchPage; }
    // The question box over the window while it is visible; true for Yes.
    bool AskYesNo(const std::string& text, bool defaultNo);
    // The driver's attestation list, or the message that there is none.
    void ShowDriverAttestations(TDriverData* driver);
    // The selected active driver counts as downloaded now, after asking.
    void ResetDaysSinceDownload();

    // Licence checks exchanged with the terminal through the message folder
    // (main_form_licence_checks.cpp). Nothing happens without a message folder.
    void WriteDriverCheckFile(const std::string& driverId);
    // An empty id writes the files of all active drivers holding a token.
    void WriteDriverCheckFiles(const std::string& driverId);
    // True when the driver exists; a check day later than the last one is recorded.
    bool ApplyLicenseCheckResult(const std::string& driverId, double checkTime);
    // The token's check of today; true when the tag is the driver's.
    bool RecordTokenLicenseCheck(const std::string& driverId, const std::string& tokenTag);
    // Leaves the driver a message in its folder without any box; true when it was written.
    bool SendDriverMessage(const std::string& driverKey, const std::string& recipientName,
                           const std::string& subject, const std::string& body);
    void MessageFolderChanged();
    // False, showing nothing, when no licence check is due; true when the reminder ran or was open.
    bool RunLicenceCheckReminder();
    // The status bar's licence count: the reminder, or the box that no check is due.
    void ShowLicenseCheckReminderNow();

    // The enlarged photo of the selected record over its details (main_form_photos.cpp).
    void ShowEnlargedPhoto() override;
    void HideEnlargedPhoto();
    TPhotoPanel* PicturePanel = nullptr;
    // The record's photo into `image`, sized to it; emptied when the record has none.
    void LoadPhoto(TImage* image, const std::string& key);
    // An e-mail address of the master data, opened only as a mailto: URL.
    void OpenMasterDataLink(const std::string& address);
    TXeltMasterDataList* DriverMasterDataList() const { return FDriverMasterDataList; }
    TXeltMasterDataList* VehicleMasterDataList() const { return FVehicleMasterDataList; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend void SaveMainWindowSettings();
    // The signature and deactivation menus and the caption bars' links (main_form_record_menus.cpp).
    void WireRecordMenus();
    void WireCaptionBarLinks();
    // The interval question, starting at 100 days, then the deactivation of drivers that old.
    void DeactivateDriversByAge();
    void OpenBranchMail(const TCompanyData& branch);
    bool FLinkOpening = false;
    // The check of each file under the progress panel, then the result.
    void CheckSignaturesOf(const std::vector<std::string>& paths,
                           const std::function<void(std::span<const std::uint8_t> image,
                                                    const std::string& path, TErrorList& problems)>& check);
    // The catalogued files of the rows: all rows, or the selected one.
    template <class TRecord>
    std::vector<std::string> RecordFiles(TKuvoListView* list, bool all, int noSelectionText,
                                         const std::function<TRecord*(const std::string& key)>& find,
                                         std::vector<TArchivedFile> TRecord::*files);

    // The design-time form, laid down in code.
    void LayDownForm();
    QWidget* Panel(QWidget* parent, const char* name, int align, int size = 0);
    QWidget* LayDownListPage(QWidget* page, const char* prefix, bool withInactive);
    void LayDownDriverDetails(QWidget* details);
    void LayDownVehicleDetails(QWidget* details);
    void LayDownCompanyDetails(QWidget* details);
    TZeqNotebook* Notebook(QWidget* parent, const char* name, std::initializer_list<const char*> pages);
    TZeqSplitter* Splitter(QWidget* parent, const char* name, int align);
    QWidget* Named(const char* name) const;

    void BuildMainWindow();
    void BuildTitleBar();
    void BuildStatusBar();
    void BuildMasterLists();
    void BuildListPages();
    void BuildDetailPages();
    void BuildCompanyLists();
    void BuildMessagePage();
    void BuildToolBarEntries();
    TZeqNotebook* LayDownActivityTab(QWidget* tab, const std::string& prefix);
    void LayDownActivityDetails(TZeqNotebook* views, const std::string& prefix, bool driver);
    void LayDownDriverActivities(QWidget* tab);
    void LayDownDriverShifts(QWidget* tab);
    void LayDownDriverRemTimes(QWidget* tab);
    void LayDownVehicleActivities(QWidget* tab);
    void LayDownVehicleSpeed(QWidget* tab);
    TScrollBox* ScrollBoxPanel(QWidget* parent, const char* name);
    QWidget* DetailsBorderPanel(QWidget* parent, const std::string& prefix, int height);
    QWidget* OptionsPanel(QWidget* parent, const char* name, const char* splitter);
    // The activity-view pages: views, option and colour lists, hint panels, toolbars and bars.
    void BuildActivityViews();
    void BuildViewMenus(std::span<const TViewMenuItemSpec> items);
    TXeltOptionsList* OptionsList(const char* panel, const char* field,
                                  std::initializer_list<const char*> items);
    void BuildVehicleLogViews(TVehicleActivityControls& v);
    void BuildVehicleUseViews(TVehicleActivityControls& v);
    void BuildDriverLogViews();
    void BuildDriverCalUseViews();
    void BuildDriverShiftViews();
    void BuildVehicleCalViews(TVehicleActivityControls& v);
    void BuildSpeedPage(TVehicleActivityControls& v);
    void EmptyDetailLabels();
    void BuildActivityToolBars(TVehicleActivityControls& v);
    TIntervalPanel* IntervalBar(const char* panel, const char* field);
    template <class TEntry>
    TEntry* ViewEntry(TToolBarS* bar, const char* field, int image, int caption, int shortCaption,
                      bool enabled);
    void WireIntervalBars();
    void WireViewStandIns();
    void WireDriverMenus();
    void WireRemainingTimes();
    TDriverData* ShownDriver() const;
    // Keeps the scroll box's position in the details across the fill, also when the fill throws.
    void RefillDriverView(TDriverData* driver, TScrollBox* box, int TDriverDetailsData::*position,
                          const std::function<void(const TDriverRefill&)>& fill);
    void FillDriverViews(TDriverData& driver);
    void EmptyDriverViews(TDriverData& driver);
    void ClearDriverActivityViews();
    void DriverDetailsDropping(const std::string& key);
    void StoreDriverViewPositions();
    void EnableDriverViewEntries(bool enabled);
    TDriverViews DriverViews() const;
    void DriverSectionClick(const TDriverSectionItem& item);
    void MenuDUseOldestTopClick();
    void MenuDUseActivitiesClick();
    void MenuDUseDriversClick();
    void SetAllDriverSections(bool value);
    bool MenuChecked(const char* item) const;
    // The period dialog over the choice, one at a time; true when confirmed with a change.
    bool EditIntervalChoice(TIntervalChoice& choice);
    void SwitchDriverLevel(int level);
    void ToggleViewOptions(const char* panel, const char* splitter, TEntryS* entry);
    // The options panels widen to show their captions in the current language.
    void FitOptionsPanels();
    void PopupBelow(const char* menu, TMenuEntryS* entry);
    void BuildPopupMenus();
    TToolBarS* ToolBar(const char* panel, const char* field);
    TKuvoListView* AddListView(const char* parent, const char* field, std::uint8_t kind,
                               std::initializer_list<int> captions);
    TXeltPageControlTabsHeader* TabsHeader(const char* panel, const char* field,
                                           std::initializer_list<int> tabs);
    void CreateServices();
    void CreateMonitors();
    bool StartUpQuitRequested();
    void ResetLoop();
    void FreeMainWindow();
    void Command(const std::string& name);
    bool MessageCommand(const std::string& name);
    void WireMessageList();
    void CreateDriverMessage();
    void EditDriverMessage();
    void DeleteDriverMessage();
    bool RunComposer(const std::string& key, std::string& mime, double& when, std::string topic,
                     std::string text);
    void LoadDriverMessages(const std::string& key);
    void ReloadDriverMessages(const std::string& key);
    bool FillMessageList(const std::string& key);
    void ClearMessageList();
    void ClearMessageDisplay();
    void MessageSelected(TListViewItem* item);
    void ShowMessageInHeader(const TDriverMessage& message);
    void PutMessageRow(TListViewItem* item, const TDriverMessage& message);
    void MessageAdded(TDriverMessage& message);
    void MessageRemoved(TDriverMessage& message);
    TDriverMessage* SelectedMessage() const;
    std::string SelectedActiveDriverKey() const;
    void LicenceCheckFolderChanged();
    // Runs a window's entry unless a window of that class is open; false when it did not run.
    bool RunDialogCommand(const std::string& className, const std::function<void()>& run);
    bool ActiveListsEmpty() const;

    void FormActivate();
    void FormResize();
    QRect MaximizedBounds() const;
    std::intptr_t InstanceMessage(const TInstanceMessage& message);
    void Dispatch(TMessage& message);
    void TitleBarPanelResize();
    void TitlePanelDblClick();
    void MainTabsPageChanged(int index);
    void ListTabsChanged(TZeqNotebook* notebook, int mainPage, int index);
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
    void ShowIntervalTexts();
    void RewriteNeverArchivedRows();
    void SaveListLayout();
    void LoadListLayout();
    void LoadPages();
    void LoadActivityColors();
    void LoadPeriods();
    void LoadDetailPages();
    void LoadPalette();
    void LoadViewOptions();
    void SaveActivityColors() const;
    void SavePeriods() const;
    void SavePalette() const;
    void SaveDetailPages() const;
    void SaveViewOptions() const;

    void WireMasterLists();
    void WireProviderEvents();
    void WireNotebooks();
    void BuildPanels();
    void CenterPanel(QWidget* panel);
    void DriverAdded(TDriverData& driver);
    // The row alone, queued for no branch question; false for a manual driver, which has none.
    bool AddDriverRow(TDriverData& driver);
    bool AddVehicleRow(TVehicleData& vehicle);
    void WireRecordCommands();
    void DriverChanged(TDriverData& driver);
    void VehicleAdded(TVehicleData& vehicle);
    void VehicleChanged(TVehicleData& vehicle);
    void BranchAdded(TCompanyData& branch);
    void LoadStarted();
    void LoadProgress(int value, int stage);
    void LoadFinished();
    TKuvoListView* DriverListOf(const TDriverData& driver) const;
    TKuvoListView* VehicleListOf(const TVehicleData& vehicle) const;
    void DriverRowColor(const TListViewItem* item, TColor& color, bool active) const;
    void VehicleRowColor(const TListViewItem* item, TColor& color, bool active) const;
    void DriverRowSelected(TKuvoListView* list, int index);
    void VehicleRowSelected(TKuvoListView* list, int index);
    void CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list);
    void SetDriverEntries(TDriverData* driver, bool inactiveTab);
    void SetVehicleEntries(TVehicleData* vehicle, bool inactiveTab);
    int NoDataKindOfPage(int page);
    void ImportFolderTask(int& countdown, const std::string& folder);
    void AskSendArchived(const std::vector<TKindedFile>& files);
    void ResortAndReshow(bool drivers);
    TFolderImportHooks FolderImportHooks();
    void RunFolderImport(const std::string& folder, bool remote);
    bool DeleteKeyFilesWanted();
    bool ReadInsertedCard(TPCSCReader& reader, TArchiveFile& file);
    void ArchiveReadCard(TPCSCReader& reader, TArchiveFile& file);
    bool CardSignaturesAccepted(std::span<const std::uint8_t> image);
    std::string SaveCardImage(const TArchiveFile& file, TDriverData* driver);
    bool SaveReadOnly(const TArchiveFile& file, const std::string& folder, const std::string& fileName);
    void WriteCardDownloadTime(TPCSCReader& reader, TArchiveFile& file);
    void RefreshCardDriver(const std::string& key, bool known, std::span<const std::uint8_t> image,
                           bool saved);
    void QueueCardFollowUps(const std::string& key, const std::string& savedPath);
    // The detail caches' load events: progress panel and rejected files.
    void WireDetailLoading();
    void DetailLoadStarted(int captionText);
    void DetailLoadProgress(int percent);
    void DetailLoadFinished();
    void DetailFilesRejected(const std::vector<std::string>& files);
    void WireColorLists();
    void ChooseListColor(int row, TColorPalette& listPalette, TColor& color);
    void WireViewPrinting();
    void PrintActivityView(TDetailLevel level, bool canPrint, const TPageBuilder& pages);
    void RunPrintPreview(const TPageBuilder& pages, std::uint8_t orientation);
    // A branch printout of the kind through the print preview, portrait: the branch id for kinds
    // 0-4 and 7, the driver key for 5, the vehicle key for 6; nothing without an id.
    void PrintBranchList(int listKind, const std::string& id);
    void WireActivityHint();
    void PlaceActivityHint(QWidget* scrollBox, int x, int yBelow, int yAbove, const std::string& hint);
    void WireDriverViewCommands();
    void BuildCollapseMenu();
    void WireColumnChoosers();
    void ShowDriverColumnsMenu();
    void ShowVehicleColumnsMenu();
    void ShowCompanyColumnsMenu();
    void ShowColumnsMenu(TKuvoListView* list);
    void WirePhotoPanel();
    // TVehicleActivityPageHost.
    bool EditVehicleInterval(TIntervalChoice& choice) override;
    TVehicleData* SelectedVehicle() override;
    TVehicleData* ShownVehicle() override;
    bool InactiveVehiclesShown() override;
    void VehicleViewsRefilled() override;
    // The level of the ticked radio entry of the driver activity toolbar.
    TDetailLevel DriverDetailLevel() const;

    // TMainLoopTasks: the steps the loop decides on.
    void ProcessNextDeviceEvent(bool keyEventsAllowed) override;
    void ResetMenuButtons() override;
    void RefreshStatusBarDate(double now) override;
    int ReloadCompanies() override;
    bool EnsureDataFolders() override;
    bool DataFolderDriveMissing() override;
    bool SelectBaseFolder() override;
    void Halt() override;
    bool DataFolderIsDefault() override;
    void RefreshBranchNames();
    void EnsureBranchExists() override;
    void MailPendingFiles() override;
    void UploadPendingFiles() override;
    void PrintCardOverview(const std::string& driverKey, double readTime) override;
    void BeginMasterListsReload() override;
    void LoadAll() override;
    void EndMasterListsReload() override;
    void RouteProviderChangeEvents() override;
    void StartBackupCopies() override;
    void UpdateAnniversariesCount() override;
    void UpdateDueDatesCount() override;
    void ShowLicenseCheckReminder() override;
    bool HandleOutdatedFiles(int mode, bool selfEmployedDriver) override;
    bool SmartCardServiceAvailable() override;
    void ShowSmartCardWarning() override;
    int MainPage() override;
    bool CursorOverDriverPhoto() override;
    bool CursorOverVehiclePhoto() override;
    bool IsDialogOpen(const std::string& className) override;
    void RefreshDriverMessages() override;
    std::string ShownDriverKey() override;
    std::string ShownVehicleKey() override;
    void ReloadDriverDetails(const std::string& key) override;
    void ReloadVehicleDetails(const std::string& key) override;
    void ResetDriverViews() override;
    void ResetVehicleViews() override;
    void AssignNewRecordsToBranch() override;
    void CheckForUpdate() override;
    void ImportFolder1Task() override;
    void ImportFolder2Task() override;
    void ImportRemoteDownloadFolder() override;
    void RescanCardFilesTask(const std::string& driverKey) override;
    void RescanVuFilesTask() override;
    bool RefreshImportFolder() override;
    bool RefreshImportFolder2() override;
    bool ImportFolderExists() override;
    bool ImportFolder2Exists() override;
    void ReadLicenseCheckResults() override;
    // The rows and the caption bar that show the driver take its new state.
    void RefreshLicenceCheckViews(TDriverData& driver);
    void StartRemoteDownload(const std::string& server, int port) override;
    void ScanKeys() override;
    bool DrivePresent(const std::string& drive) override;
    void KeyDriveGone(const std::string& drive) override;
    void HideIdleActivityHint() override;
    void ProcessMessages() override;
    void ArchiveInsertedCard(const std::string& reader) override;
    bool RemainingTimesLive() override;
    void RecalcRemainingTimes() override;
    // A contactless licence token put on a reader while the master data are loaded.
    void TokenCardInserted(const std::string& reader, const std::string& atr, TPCSCCard& card);
    // Connects to the card in shared mode, three tries 500 ms apart.
    bool ConnectCard(TPCSCReader& reader);
    void HandleInsertedCard(const std::string& reader, const std::string& atr);
    // The token card of that reader is gone.
    void ForgetTokenCard(const std::string& reader);
    void ImportKeyFiles(const std::string& drive);
    void ShowEmptyKeyProgress();
    bool SyncQuillo(const std::string& drive);
    // The progress panel with the caption of that number and "Please wait.".
    void ShowWaitingPanel(int caption);

    // The window side of the sends: questions, messages and the progress panel.
    class TSendingWindow;
    std::unique_ptr<TSendingUi> MakeSendingWindow();

    // The layout's notebooks, kept as they are laid down.
    struct TFormNotebooks {
        TZeqNotebook* Main = nullptr;
        TZeqNotebook* DriverList = nullptr;
        TZeqNotebook* VehicleList = nullptr;
        TZeqNotebook* DriverDetails = nullptr;
        TZeqNotebook* VehicleDetails = nullptr;
        TZeqNotebook* CompanyDetails = nullptr;
        TZeqNotebook* DriverActivities = nullptr;
        TZeqNotebook* VehicleActivities = nullptr;
        TZeqNotebook* DriverViewOptions = nullptr;
        TZeqNotebook* VehicleViewOptions = nullptr;
    };
    TFormNotebooks FNotebooks;
    // The master lists and the branch's lists, kept as they are built.
    struct TFormLists {
        TKuvoListView* ActiveDrivers = nullptr;
        TKuvoListView* InactiveDrivers = nullptr;
        TKuvoListView* ActiveVehicles = nullptr;
        TKuvoListView* InactiveVehicles = nullptr;
        TKuvoListView* Branches = nullptr;
        TKuvoListView* BranchDrivers = nullptr;
        TKuvoListView* BranchVehicles = nullptr;
    };
    TFormLists FLists;
    // The scroll boxes of the activity views, kept as they are laid down.
    struct TFormScrollBoxes {
        TScrollBox* DriverHigh = nullptr;
        TScrollBox* DriverMedium = nullptr;
        TScrollBox* DriverLow = nullptr;
        TScrollBox* DriverShifts = nullptr;
        TScrollBox* DriverRemTimes = nullptr;
        TScrollBox* VehicleHigh = nullptr;
        TScrollBox* VehicleMedium = nullptr;
        TScrollBox* VehicleLow = nullptr;
        TScrollBox* VehicleSpeed = nullptr;
    };
    TFormScrollBoxes FScrollBoxes;
    std::unique_ptr<TInstanceServer> FInstanceServer;
    std::string FTempFolder;
    std::unique_ptr<TSendingUi> FSendingWindow;
    std::unique_ptr<TSendingController> FSending;
    TSaveFailureNotice* FSaveFailureNotice = nullptr;
    class TBranchWindow;
    std::unique_ptr<TBranchPageUi> FBranchWindow;
    std::unique_ptr<TBranchPage> FBranchPage;
    void WireBranchPage();
    void JumpToDriverActivities(TDriverData& driver);
    void JumpToVehicleActivities(TVehicleData& vehicle);
    void WireBranchPrinting();
    std::unique_ptr<TMainLoop> FLoop;
    TTimer FEventTimer;
    TTimer FCallsTimer;
    TWheelSteps FWheelSteps;
    bool FWindowReady = false;
    bool FFirstActivation = true;
    bool FFirstShow = true;
    bool FClosing = false;
    bool FDataReady = false;
    bool FStartUpDone = false;
    int FCardState = 2;
    bool FArchiveBusy = false;
    std::string FQuilloDrive;
    std::string FTokenReader;
    std::string FTokenAtr;
    std::string FProgramFolder;
    double FCardReadTime = 0;
    int FProgressStart = 0;
    int FProgressSpan = 0;

    TZeqMainTitlePanel* FTitleBar = nullptr;
    QWidget* FTitlePanel = nullptr;
    QWidget* FStatusBarPanel = nullptr;
    TXeltMainTabsHeader* FMainTabsHeader = nullptr;
    TXeltMainMenu* FMainMenu = nullptr;
    TXeltStatusBar* FStatusBar = nullptr;
    TDataListCaptionBar* FDriverListCaptionBar = nullptr;
    TDataListCaptionBar* FVehicleListCaptionBar = nullptr;
    TDataListCaptionBar* FCompanyListCaptionBar = nullptr;
    TDriverDetailsCaptionBar* FDriverCaptionBar = nullptr;
    TVehicleDetailsCaptionBar* FVehicleCaptionBar = nullptr;
    TCompanyDetailsCaptionBar* FCompanyCaptionBar = nullptr;
    TXeltMasterDataList* FDriverMasterDataList = nullptr;
    TXeltMasterDataList* FVehicleMasterDataList = nullptr;
    TXeltMessageHeader* FMessageHeader = nullptr;
    TKuvoTntMemo* MsgMemo = nullptr;
    // The message the news handler adds next is the one just written, and is selected.
    bool OwnMessageWritten = false;
    std::map<std::string, TXeltPageControlTabsHeader*> FTabsHeaders;
    std::map<std::string, TKuvoListView*> FListViews;
    std::map<std::string, TToolBarS*> FToolBars;
    std::map<std::string, std::unique_ptr<TEntryS>> FEntries;
    std::map<std::string, TMenuItem*> FMenuItems;
    std::unique_ptr<TImageList> FActionImageList;
    TUsageColorStrip* VehicleUsageOptionsPaintBox = nullptr;
    std::set<std::string> FRunningDialogs;

    std::unique_ptr<TXeltDataProvider> FDataProvider;
    std::unique_ptr<TNewsHandler> FNewsHandler;
    std::unique_ptr<TXeltEventList> FEventList;
    std::unique_ptr<TComponentUSB> FComponentUSB;
    std::unique_ptr<TDownLoadKey> FDownLoadKey;
    std::unique_ptr<TPCSC> FPCSC;
    std::unique_ptr<TMessageFilesMonitorThread> FMessageFilesMonitor;
    std::unique_ptr<TFileSystemMonitorThread> FFileSystemMonitor;
    std::unique_ptr<TDownloadVantorFilesThread> FRemoteDownload;
    std::vector<std::unique_ptr<TCopyBackupFilesThread>> FBackupCopies;

    TZeqBluePanel* FInitPanel = nullptr;
    TZeqLabel* FInitCaptionLabel = nullptr;
    TZeqLabel* FInitProgressLabel = nullptr;
    TZeqProgressBar* FInitProgressBar = nullptr;
    TZeqBluePanel* FNoDataPanel = nullptr;
    TZeqLabel* FNoDataLabel = nullptr;
    int FNoDataKind = 0;

    // The activity-view pages.
    TXeltLogListHeader* FDriverLogListHeader = nullptr;
    TDrvLogList* FDriverLogList = nullptr;
    TDrvUseList* FDriverUseList = nullptr;
    TDrvCalList* FDriverCalList = nullptr;
    TDrvShiftList* FDriverShiftList = nullptr;
    TDrvRemTimesList* FRemTimesList = nullptr;
    TFovuPanel* FActivityHintPanel = nullptr;
    TXeltXLabel* FActivityHintLabelX = nullptr;
    TXeltOptionsList* FDriverLogOptions = nullptr;
    TXeltOptionsList* FDriverUseOptions = nullptr;
    TXeltOptionsList* FDriverCalOptions = nullptr;
    TXeltOptionsList* FDriverShiftOptions = nullptr;
    TXeltOptionsList* FRemTimesOptions = nullptr;
    TXeltColorList* FDriverVehicleColors = nullptr;
    TIntervalPanel* FDriverIntervalPanel = nullptr;
    TIntervalPanel* FShiftsIntervalPanel = nullptr;
    TToolBarS* FDrvActivitiesToolBar = nullptr;
    TToolBarS* FVehActivitiesToolBar = nullptr;
    TToolBarS* FSpeedToolBar = nullptr;
    TEntryLabel* FDrvDetailsLabel = nullptr;
    TRadioEntry* FDrvHighEntry = nullptr;
    TRadioEntry* FDrvMediumEntry = nullptr;
    TRadioEntry* FDrvLowEntry = nullptr;
    TEntryS* FDrvExpandEntry = nullptr;
    TMenuEntryS* FDrvCollapseEntry = nullptr;
    TEntryS* FDrvZoomInEntry = nullptr;
    TEntryS* FDrvZoomOutEntry = nullptr;
    TEntryS* FDrvPrintEntry = nullptr;
    TMenuEntryS* FDrvReportEntry = nullptr;
    TEntryS* FDrvViewEntry = nullptr;
    TEntryLabel* FVehDetailsLabel = nullptr;
    TEntryS* FVehViewEntry = nullptr;
    TIntervalChoice FDriverInterval;
    // Whose cached details the driver views' rows point into.
    std::string FDriverViewsKey;
    TVehicleActivityPage* FVehiclePage = nullptr;
    const TVehicleActivityControls& VehicleViews() const { return FVehiclePage->Controls(); }
    // The colours of the colour lists' rows by position.
    TColorPalette FColorPalette = DefaultColorPalette;
    TXPExActionMenu* FCollapseMenu = nullptr;
    TXPExActionMenu* FListColumnsMenu = nullptr;
    bool FSelectingBaseFolder = false;
    // The activity pages' toolbar entries with their caption and short caption texts, re-captioned
    // by the language routine.
    struct TViewEntryTexts {
        TEntryS* Entry;
        int Caption;
        int ShortCaption;
    };
    std::vector<TViewEntryTexts> FViewEntryTexts;
    std::vector<TZeqLabel*> FSelectionCaptionLabels;
    TZeqLabel* FVehicleUsageCaptionLabel = nullptr;
    TZeqLabel* FVehicleUsageOptionsLabel = nullptr;
};

// The main window once the program entry has created it.
extern THobixMainForm_2934* HobixMainForm;

// Saves every setting, the current language and the main window's own values.
void SaveMainWindowSettings();

} // namespace qelm
