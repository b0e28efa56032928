// The main window's start: its controls laid down and built by its layout, wired to the window's
// handlers, with the window's other parts between, in the order the rest of the window relies on.
#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "controls/zeq_main_title_panel.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/sending/mail_sending.h"
#include "platform/system/build_info.h"
#include "platform/system/special_folders.h"
#include "startup/settings.h"

#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace qelm {

namespace {

std::string WithSlash(std::string folder) {
    // The test for empty comes first because back() on an empty string is undefined. "/tmp/a"
    // becomes "/tmp/a/", "/tmp/a/" stays as it is, and an empty string becomes "/".
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// The main loop shows the large photo once the cursor has stayed on it for a while.
template <class TRecord, class TBar> void WirePhotoHover(TBar* bar, TMainLoop& loop, bool driver) {
    // The record is ignored; only the driver flag tells the loop which photo is meant. The loop is
    // captured by reference and must outlive the bar's use of these handlers. TRecord has to be
    // named by the caller, since it cannot be deduced from the bar.
    bar->OnPhotoEnter = [&loop, driver](TRecord*) { loop.RequestPhotoHover(driver, true); };
    bar->OnPhotoLeave = [&loop, driver] { loop.RequestPhotoHover(driver, false); };
}

} // namespace

void THobixMainForm_2934::TParts::LayDownForm() {
    // The same host is passed for both page arguments, and the two pages that come back are kept
    // for the later build steps.
    const TActivityPages pages = FLayout.LayDown(*FMasterLists, *FPagesHost, *FPagesHost);
    FDriverPage = pages.Driver;
    FVehiclePage = pages.Vehicle;
}

void THobixMainForm_2934::TParts::BuildMainWindow() {
    // Both flags are cleared before anything else, so code that runs during the build can tell
    // that the start is not finished.
    FDataReady = false;
    FStartUpDone = false;
    Form.setWindowTitle("Qelm 3");
    QApplication::setApplicationDisplayName("Qelm 3");
    FTitleBar->SetCaption("Qelm 3");
    FTitleBar->SetWhiteBackGround(false);
    FProgramFolder = WithSlash(std::filesystem::path(RunningProgramFile()).parent_path().string());
    const std::string privateTemp = PrivateTempFolder();
    // The settings' data folder is used only when no private temporary folder is available.
    // FTempFolder ends in a slash either way.
    FTempFolder = WithSlash(privateTemp.empty() ? Settings->DataFolder1 : privateTemp);
    std::error_code ignored;
    // The error_code overload does not throw, so a folder that cannot be created does not stop the
    // start here.
    std::filesystem::create_directories(FTempFolder, ignored);
    RemoveMailProgramCopies(FTempFolder);
    FLayout.BuildActionImages();
    CreateCommands();
    FLayout.BuildTitleBar();
    WireTitleBar();
    CreateServices();
    FMasterLists->Build();
    FLayout.BuildStatusBar();
    // Wiring follows building throughout this method, because handlers are assigned through
    // pointers to the controls. This step also hands the status bar to FDevices, so both must
    // exist by now.
    WireStatusBar();
    FLayout.BuildDetailPages();
    WireDetailPages();
    FLayout.BuildToolBarEntries();
    BuildActivityViews();
    FLayout.BuildCompanyLists();
    FLayout.BuildMessagePage();
    FLayout.BuildPopupMenus();
    WireDetailEntries();
    WireBranchPage();
    FLayout.BuildPanels();
    WireProviderEvents();
    WireNotebooks();
    WireDetailLoading();
    WireViewPrinting();
    WireDriverReportMenu();
    WireSignatureChecks();
    WireRecordCommands();
    WireCaptionBars();
    WireMessageList();
    WireReminders();
    WireLicenceTokens();
    WireImports();
    WirePhotoPanel();
    // The answer is kept and acted on only after the monitors are created and the loop is reset.
    // On that path the devices are never started and "built" is not traced.
    const bool quit = StartUpQuitRequested();
    CreateMonitors();
    ResetLoop();
    Masters().DriverNotebook->SetPageIndex(0);
    Masters().VehicleNotebook->SetPageIndex(0);
    if (quit) {
        // The threads stop before the process ends; nothing else needs to be released.
        FreeMainWindow();
        // _Exit runs no exit handlers or static destructors and need not flush the C streams, so
        // buffered output is written out first.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    // Started only when all handlers above are wired; FStartUpDone follows, so it is still false
    // while Start runs.
    FDevices->Start();
    FStartUpDone = true;
    TestTrace("built");
}

void THobixMainForm_2934::TParts::WireTitleBar() {
    FMainTabsHeader->OnPageChanged = [this](int index) { MainTabsPageChanged(index); };
    FMainTabsHeader->OnMainTabMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, int, int y) {
        // Only the top strip of the tabs drags the window: a left press at y = 25 does, one at y =
        // 26 does not. windowHandle() is null until the native window exists, hence the last test.
        if (button == Qt::LeftButton && y <= 25 && Form.windowHandle())
            Form.windowHandle()->startSystemMove();
    };
    FMainMenu->OnImport = [this] { Form.ImportFilesByHand(); };
    FMainMenu->OnExport = [this] { Form.ExportCommand(); };
    FMainMenu->OnReports = [this] { Form.ReportCommand(); };
    FMainMenu->OnStatistics = [this] { Form.StartStatistics(); };
    FMainMenu->OnSynchronize = [this] { Form.OpenSynchronisation(); };
    FMainMenu->OnSettings = [this] { Form.ShowOptions(2); };
    FMainMenu->OnUpdateCheck = [this] { Form.UpdateCommand(); };
    FMainMenu->OnTimeCalculator = [this] { Form.ToggleCalculator(); };
    FMainMenu->OnHelp = [this] { Form.ShowHelpTopic(); };
    FMainMenu->OnInfo = [this] { Form.ShowAbout(); };
    FTitleBar->OnResized = [this] { TitleBarPanelResize(); };
    FTitleBar->OnCloseClicked = [this] { Form.close(); };
    FTitleBar->OnMinimizeClicked = [this] { Form.showMinimized(); };
    FTitleBar->OnMaximizeClicked = [this] { Form.TitleBarMaximizeClicked(); };
    FTitleBar->OnRestoreClicked = [this] { Form.TitleBarRestoreClicked(); };
    FTitleBar->OnHelpClicked = [this] { Form.ShowHelpTopic(); };
    FTitleBar->OnInfoClicked = [this] { Form.ShowAbout(); };
    FTitleBar->OnSettingsClicked = [this] { Form.ShowOptions(2); };
    // The form's eventFilter sees the events of the title bar and title panel before they do, and
    // can stop them there.
    FTitleBar->installEventFilter(&Form);
    FTitlePanel->installEventFilter(&Form);
}

void THobixMainForm_2934::TParts::WireStatusBar() {
    FDevices->SetStatusBar(FStatusBar);
    FStatusBar->OnDataPathClicked = [this] { StatusBarDataPathClicked(); };
    FStatusBar->OnTimeZoneClicked = [this] { Form.ShowOptions(1); };
    // This click and the licence click go through the form, which passes them to FReminders; the
    // ones between call FReminders directly.
    FStatusBar->OnDriversClicked = [this] { Form.ShowCardDownloadReminderNow(); };
    FStatusBar->OnVehiclesClicked = [this] { FReminders->ShowVehicleDownloadReminderNow(); };
    FStatusBar->OnDatesClicked = [this] { FReminders->ShowDueDateList(); };
    FStatusBar->OnAnniesClicked = [this] { FReminders->ShowAnniversaryList(); };
    FStatusBar->OnLicensesClicked = [this] { Form.ShowLicenseCheckReminderNow(); };
}

void THobixMainForm_2934::TParts::WireDetailPages() {
    const std::pair<TXeltPageControlTabsHeader*, TZeqNotebook*> details[] = {
        {FDetailTabs.Driver, FNotebooks.DriverDetails},
        {FDetailTabs.Vehicle, FNotebooks.VehicleDetails},
        {FDetailTabs.Company, FNotebooks.CompanyDetails},
    };
    // Each handler takes its own copy of the notebook pointer. The table is local and gone when a
    // tab is clicked, so capturing by reference would leave the handler with a dangling reference.
    for (auto [tabs, notebook] : details)
        tabs->OnPageChanged = [this, notebook](int index) { DetailsTabsChanged(notebook, index); };
    // Needs the main loop to exist already, as it is dereferenced here. The last argument must
    // match the bar: true for drivers, false for vehicles.
    WirePhotoHover<TDriverData>(FDriverCaptionBar, *FLoop, true);
    WirePhotoHover<TVehicleData>(FVehicleCaptionBar, *FLoop, false);
    FVehicleCaptionBar->OnDriverClick = [this](const std::string& key) { Form.GoToDriver(key); };
}

} // namespace qelm
