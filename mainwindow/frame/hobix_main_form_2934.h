#pragma once
// The main window. A second start finds it by its class name through the instance socket and
// hands over a file or brings it forward. Its controls, state and helpers are in main_form_parts.h.

#include "dialogs/interval_choice.h"
#include "mainwindow/commands/licences/licence_checks.h"
#include "mainwindow/commands/messages/message_tab.h"
#include "mainwindow/commands/records/record_photos.h"
#include "mainwindow/commands/signatures/signature_checks.h"
#include "mainwindow/frame/main_window_settings.h"
#include "mainwindow/lists/branch_page.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/loop/main_loop.h"
#include "mainwindow/sending/sending_controller.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_messages.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TAttestData;
class TDeviceController;
class TDriverData;
class TDriverEventData;
class TEntryS;
class TImage;
class TImportController;
class TKuvoTntMemo;
class TVehicleData;
class TVehicleEventData;
class TXeltMasterDataList;
class TXeltMessageHeader;
class TXeltStatusBar;
class TZeqBluePanel;
struct TMainWindowControls;
struct TSpeedDay;

inline constexpr const char* MainWindowClassName = "THobixMainForm_2934";

class THobixMainForm_2934 : public QWidget {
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

    // Files handed over by a second start or the command line, and the tick the loop imports them.
    const std::vector<std::string>& PendingImportFiles() const;
    std::int64_t ImportDueTick() const;

    void RestoreWindowPlacement();
    void SaveWindowPlacement();
    void TitleBarMaximizeClicked();
    void TitleBarRestoreClicked();
    void TitleBarDblClick();

    void EventTimerTimer();
    TMainLoop& Loop();
    TTimer& EventTimer();
    TDeviceController& Devices();

    // The toolbar entry of that field name, for tests; nullptr for an unknown name.
    TEntryS* Entry(const std::string& field) const;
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

    // The file commands queue the files for mail and send at once; true when the SMTP send went through.
    bool MailCardFiles(const std::vector<std::string>& files);
    bool MailVehicleFiles(const std::vector<std::string>& files);
    void SendMail(const std::vector<std::string>& recipients, const std::string& subject,
                  const std::vector<std::string>& bodyLines);
    bool ShowCardDownloadReminder();
    bool ShowVehicleDownloadReminder();
    void ShowCardDownloadReminderNow();
    void ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                     const std::vector<std::string>& bodyLines);
    const std::string& TempFolder() const;
    TSendingController& Sending();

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
    void ShowHelpTopic();
    // The help page of the main page and details tab on screen; empty for the start page.
    std::string CurrentHelpTopic() const;
    void ImportFilesByHand();
    void ImportFiles(const std::vector<std::string>& files, bool fromDownloadKey);
    TImportController& Imports();
    void VehicleUsageOptionsPaintBoxClick();

    void GoToDriver(const std::string& key);
    void GoToVehicle(const std::string& key);
    void GoToBranch(const std::string& id, const std::string& driverKey, const std::string& vehicleKey);
    TMasterListsPage& MasterLists();
    std::string BranchName(const std::string& id) const;
    void RefreshListPages();
    void UpdateStatusBarCounts();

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

    void ShowProgressPanel(const std::string& caption);
    void HideProgressPanel();
    void ShowNoDataPanel(int kind);
    void HideNoDataPanel();
    void UpdateNoDataPanel();
    int NoDataKind() const;
    TZeqBluePanel* InitPanel() const;
    TZeqBluePanel* NoDataPanel() const;
    const TMainWindowControls& Controls() const;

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

    bool AddDriverComment(TDriverEventData& entry);
    bool EditDriverComment(TDriverEventData& entry);
    bool DeleteDriverComment(TDriverEventData& entry);
    bool AddVehicleComment(TVehicleEventData& entry);
    void EditVehicleComment(TVehicleEventData& entry);
    void DeleteVehicleComment(TVehicleEventData& entry);

    bool EditDriver(TDriverData* driver);
    void DeactivateDrivers(bool withoutData, int days);
    void ReactivateDriver();
    void DeleteDriver();
    bool EditVehicle(TVehicleData* vehicle);
    void DeactivateVehicles(bool withoutData);
    void ReactivateVehicle();
    void DeleteVehicle();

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

    TSignatureChecks& Signatures();
    void CheckDriverSignatures(bool all);
    void CheckFileSignatures(const std::vector<std::string>& paths);
    void FindVehiclesOfSelectedDriver();
    void FindDriversOfSelectedVehicle();
    TBranchPage& BranchPage();
    // The question box over the window while it is visible; true for Yes.
    bool AskYesNo(const std::string& text, bool defaultNo);
    void ResetDaysSinceDownload();

    TLicenceChecks& LicenceChecks();
    void WriteDriverCheckFiles(const std::string& driverId);
    void MessageFolderChanged();
    bool RunLicenceCheckReminder();
    void ShowLicenseCheckReminderNow();
    // The driver's check history, once at a time; a confirmed check shows at once.
    void ShowLicenceChecks(TDriverData* driver);
    // Stores the session's settings and ends the program for the installer.
    [[noreturn]] void EndForInstaller();
    // Opens the update page and the pages the check names in place of the browser, for tests.
    std::function<bool(const std::string&)> UpdateLinkOpener;
    // The token window for the selected driver, asking first when the driver has a token already.
    void CreateToken();
    bool IsDriversToken(const std::string& driverKey, const std::string& uid) const;
    // The token's tag becomes the driver's (and no other driver's), with today's check.
    bool AssignTokenToDriver(const std::string& driverKey, const std::string& uid);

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
    struct TParts;
    std::unique_ptr<TParts> FParts;
};

// The main window once the program entry has created it.
extern THobixMainForm_2934* HobixMainForm;

} // namespace qelm
