/*
 * Runs the program's main window: it builds the parts in a fixed order and then passes window
 * events, notices and requests from a second start on to them. Messages, whether posted or sent,
 * meet in Dispatch, which drops them once closing has begun. StartUp must follow construction, as
 * it restores the placement, installs the event filter and marks the window ready; the first
 * activation loads the settings and starts the event timer. Resizes and state changes meet in
 * FormResize, which fits the title bar, tabs, menu and status bar to the window.
 */
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/frame/main_form_parts.h"

#include "acquisition/folder_monitors.h"
#include "acquisition/vantor_download.h"
#include "archive/data_provider.h"
#include "archive/driver_messages.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_main_title_panel.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/card_archiving/card_archive_ui.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/devices/device_controller.h"
#include "mainwindow/devices/device_controller_ui.h"
#include "mainwindow/devices/status_bar_texts.h"
#include "mainwindow/frame/date_time_formats.h"
#include "mainwindow/imports/import_controller.h"
#include "mainwindow/imports/import_controller_ui.h"
#include "mainwindow/notices/damaged_files_notice.h"
#include "mainwindow/notices/save_failure_notice.h"
#include "platform/instance/instance_message.h"
#include "platform/instance/instance_server.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/system/tick_count.h"
#include "platform/threads/call_queue.h"
#include "platform/ui/image_list.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "startup/versions.h"
#include "ui/xelt_message.h"
#include "vehicleviews/xelt_speed_list.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace qelm {

THobixMainForm_2934* HobixMainForm = nullptr;

namespace {

constexpr int EventTimerInterval = 100;
// The calls from worker threads run soon, outside the main loop's guards.
constexpr int CallsTimerInterval = 10;

// The messages a second start may bring; anything else from the socket is ignored.
bool IsInstanceMessage(unsigned msg) {
    return msg == WM_COPYDATA || msg == WM_SHOWINSTANCE || msg == WM_QUITINSTANCE;
}

// The modal window that has the keys, with the modal windows it stands on, goes back over the
// raised main window: with no window manager to keep it there, it would lie hidden under it.
void RaiseModalWindows() {
    // The walk goes from the innermost modal window outwards and ends at the first window that is
    // not modal. For a message box over a dialog it collects the box, then the dialog; raising
    // runs backwards, dialog first, so the box ends on top and is the one activated.
    std::vector<QWidget*> modals;
    for (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isModal();
         modal = modal->parentWidget() ? modal->parentWidget()->window() : nullptr)
        modals.push_back(modal);
    for (auto modal = modals.rbegin(); modal != modals.rend(); ++modal)
        (*modal)->raise();
    if (!modals.empty())
        modals.front()->activateWindow();
}

} // namespace

THobixMainForm_2934::TParts::TParts(THobixMainForm_2934& form) : Form(form) {}

THobixMainForm_2934::TParts::~TParts() = default;

THobixMainForm_2934::THobixMainForm_2934(QWidget* parent)
    : QWidget(parent), FParts(std::make_unique<TParts>(*this)) {
    // The builder's handlers reach the window through the global already.
    if (!HobixMainForm)
        HobixMainForm = this;
    setObjectName(MainWindowClassName);
    // Borderless, as the window draws its own title bar: the placement is the whole window.
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle("Qelm 3");
    setMinimumSize(950, 580);
    // Qt holds a resize to the minimum size, so the window starts 950 wide and 653 high.
    resize(942, 653);
    // The order of creation follows what each part takes: the sending controller needs the sending
    // window, and the main loop needs its tasks and the controller's queue.
    FParts->FSendingWindow = FParts->MakeSendingWindow();
    FParts->FSending = std::make_unique<TSendingController>(*FParts->FSendingWindow, FParts->FTempFolder);
    FParts->FSaveFailureNotice =
        new TSaveFailureNotice(this, [this](const std::string& text) { MsgBox.ShowError(text, this); });
    FParts->FDamagedFilesNotice =
        new TDamagedFilesNotice(this, [this](const std::string& text) { MsgBox.ShowWarning(text, this); });
    FParts->FLoopTasks = FParts->MakeLoopTasks();
    // Settings is dereferenced here, so it has to exist before the window is constructed.
    FParts->FLoop = std::make_unique<TMainLoop>(
        *FParts->FLoopTasks, *Settings, FParts->FSending->Queue(), [] { return GetTickCount64(); },
        [] { return Now(); });
    // Stays off until the first activation, which switches it on after the settings have been
    // applied.
    FParts->FEventTimer.SetEnabled(false);
    FParts->FEventTimer.SetInterval(EventTimerInterval);
    FParts->FEventTimer.OnTimer = [this] { EventTimerTimer(); };
    FParts->FCallsTimer.SetInterval(CallsTimerInterval);
    FParts->FCallsTimer.OnTimer = [] { MainThreadCalls().Drain(); };
    FParts->FMasterLists = new TMasterListsPage(this, *FParts);
    FParts->CreateActivityPagesHost();
    FParts->LayDownForm();
    FParts->BuildMainWindow();
    FParts->CreateInput();
    FParts->CreateWindowSettings();
    // The server comes after the loop and the controls, since a message it brings can reach them
    // through Dispatch.
    FParts->FInstanceServer = std::make_unique<TInstanceServer>(MainWindowClassName);
    FParts->FInstanceServer->OnMessage = [this](const TInstanceMessage& message) {
        return FParts->InstanceMessage(message);
    };
    SetOptionsOpener(FParts.get());
}

THobixMainForm_2934::~THobixMainForm_2934() {
    // The opener points into the parts, so it is withdrawn before they are freed. The global is
    // cleared last and only if it names this window, as the constructor leaves a global that is
    // already set alone.
    SetOptionsOpener(nullptr);
    FParts->FreeMainWindow();
    if (HobixMainForm == this)
        HobixMainForm = nullptr;
}

void THobixMainForm_2934::StartUp() {
    if (!IsWin2000OrLater()) {
        MsgBox.ShowError(LangText(1054), this);
        FParts->Halt();
    }
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    RestoreWindowPlacement();
    FParts->TitleBarPanelResize();
    // From here on the events of every object in the application pass through eventFilter, not
    // just those of the window itself.
    qApp->installEventFilter(this);
    // WMShowInstance does nothing until this is set, so a second start cannot bring the window up
    // before its placement has been restored.
    FParts->FWindowReady = true;
    TestTrace("ready");
}

std::intptr_t THobixMainForm_2934::TParts::InstanceMessage(const TInstanceMessage& message) {
    if (!IsInstanceMessage(message.Msg))
        return 0;
    // A posted message goes into the window's queue and is answered with 0 at once. A sent one is
    // dispatched right here, because its result has to go back to the sender.
    if (!message.Sent) {
        PostMessage(&Form, message.Msg, message.WParam, message.LParam);
        return 0;
    }
    // The record lives in this call only and points into the message's own bytes, so a handler
    // must copy what it wants to keep; WMCopyData does so by building a string.
    TCopyDataStruct record;
    record.dwData = message.DwData;
    record.cbData = static_cast<std::uint32_t>(message.Data.size());
    record.lpData = message.Data.data();
    TMessage sent{message.Msg, message.WParam, reinterpret_cast<std::intptr_t>(&record), 0};
    Dispatch(sent);
    return sent.Result;
}

void THobixMainForm_2934::TParts::Dispatch(TMessage& message) {
    // Set by closeEvent. Messages still waiting in the queue at that point are dropped, and a sent
    // one gets the result 0.
    if (FClosing)
        return;
    switch (message.Msg) {
    case WM_COPYDATA:
        Form.WMCopyData(message);
        break;
    case WM_SHOWINSTANCE:
        Form.WMShowInstance(message);
        break;
    case WM_QUITINSTANCE:
        Form.WMQuitInstance(message);
        break;
    case WM_MESSAGEFILESCHANGED:
        FLoop->WMMessageFilesChanged(message.WParam);
        break;
    case WM_SCHEDULETASK:
        FLoop->WMScheduleTask(message.WParam);
        break;
    case WM_REMOTEDOWNLOADDONE:
        FLoop->WMRemoteDownloadDone(message.WParam, message.LParam);
        break;
    default:
        break;
    }
}

bool THobixMainForm_2934::event(QEvent* event) {
    // Posted messages arrive as events and join the sent ones in Dispatch. Such an event counts as
    // handled even when Dispatch has no case for it.
    if (TMessage* message = WindowMessageOf(event)) {
        FParts->Dispatch(*message);
        return true;
    }
    if (event->type() == QEvent::WindowActivate)
        FParts->FormActivate();
    return QWidget::event(event);
}

void THobixMainForm_2934::WMShowInstance(TMessage&) {
    if (!FParts->FWindowReady || !QGuiApplication::primaryScreen())
        return;
    // Both calls also clear the minimized state. Qt keeps the maximized flag while a window is
    // minimized, so one that was maximized before comes back maximized.
    if (windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
    setVisible(true);
    raise();
    activateWindow();
    RaiseModalWindows();
    TestTrace("show");
}

void THobixMainForm_2934::WMQuitInstance(TMessage&) {
    FParts->Halt();
}

void THobixMainForm_2934::WMCopyData(TMessage& message) {
    message.Result = 0;
    const auto* record = reinterpret_cast<const TCopyDataStruct*>(message.LParam);
    if (!record || !record->lpData)
        return;
    // The path ends at its first zero byte, and never beyond the bytes that were sent.
    const char* data = static_cast<const char*>(record->lpData);
    // Six bytes holding "C:\a", a zero and one more character give the path "C:\a"; without a zero
    // byte all cbData bytes are taken.
    const std::string path(data, strnlen(data, record->cbData));
    TestTrace("queued " + path + " due-in " + std::to_string(FParts->FLoop->QueueImportFile(path)));
}

void THobixMainForm_2934::TParts::FormActivate() {
    if (!FFirstActivation)
        return;
    // Cleared before the work begins, so an activation arriving while the settings are being
    // applied does not start it a second time.
    FFirstActivation = false;
    Form.LoadMainWindowSettings();
    Form.ApplySettings(true);
    // No record is shown yet, so the pages' entries stay off until one is selected.
    if (FDriverCaptionBar->GetDriverKey().empty())
        Form.ShowDriverDetails("", false);
    if (FVehicleCaptionBar->GetVehicleKey().empty())
        Form.ShowVehicleDetails("", false);
    Form.UpdateNoDataPanel();
    const QStringList arguments = QCoreApplication::arguments();
    // Argument 0 is the program itself, so a file to import stands at index 1. Further arguments
    // are not read, and without one the loop is given an empty string.
    const std::string argument = arguments.size() > 1 ? FromQString(arguments.at(1)) : std::string();
    FLoop->FirstActivation(argument);
    if (!argument.empty())
        TestTrace("queued " + argument + " due-in 2000");
    FEventTimer.SetEnabled(true);
}

void THobixMainForm_2934::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing sets the focus; when the window is hidden and shown again later, this
    // handler leaves the focus alone.
    if (!FParts->FFirstShow)
        return;
    FParts->FFirstShow = false;
    FParts->FTitlePanel->setFocus();
}

// A child that ignores a press passes it on to the form, so the hit test asks for the child again.
bool THobixMainForm_2934::TParts::WMNCHitTest(QPoint pos) const {
    // childAt gives null where nothing but the form lies under the point, so this holds for the
    // bare area alone.
    return Form.rect().contains(pos) && !Form.childAt(pos);
}

void THobixMainForm_2934::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && FParts->WMNCHitTest(event->position().toPoint()))
        FParts->FBareAreaDrag.Press(this, event);
    else
        QWidget::mousePressEvent(event);
}

void THobixMainForm_2934::mouseMoveEvent(QMouseEvent* event) {
    FParts->FBareAreaDrag.Move(this, event);
}

void THobixMainForm_2934::mouseReleaseEvent(QMouseEvent*) {
    FParts->FBareAreaDrag.Release();
}

void THobixMainForm_2934::closeEvent(QCloseEvent* event) {
    // The flag comes first, so that a message dispatched during the saving below is dropped, and
    // the timer is stopped before anything is written.
    FParts->FClosing = true;
    FParts->FEventTimer.SetEnabled(false);
    SaveWindowPlacement();
    SaveMainWindowSettings();
    event->accept();
    TestTrace("closed");
}

void THobixMainForm_2934::TitleBarMaximizeClicked() {
    FParts->FPlacement.Maximize();
}

void THobixMainForm_2934::TitleBarRestoreClicked() {
    FParts->FPlacement.RestoreNormal();
}

void THobixMainForm_2934::TitleBarDblClick() {
    FParts->FPlacement.ToggleMaximized();
}

void THobixMainForm_2934::TParts::TitleBarPanelResize() {
    if (!FMainTabsHeader || !FMainMenu)
        return;
    FMainTabsHeader->resize(Form.width(), FMainTabsHeader->height());
    // With a form 1000 wide and tabs of 400, 540 is set aside and the menu may use 460. The menu
    // is moved only after that, because its final width decides where it must start to end at the
    // right edge.
    const int tabs = FMainTabsHeader->GetTabsWidth() + 140;
    FMainMenu->SetAvailableWidth(Form.width() - tabs);
    FMainMenu->move(Form.width() - FMainMenu->width(), FMainMenu->y());
}

void THobixMainForm_2934::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FParts->FormResize();
}

void THobixMainForm_2934::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A change of state need not bring a new size, so it gets its own call; without it the title
    // bar and the size grip could go on showing the former state.
    if (event->type() == QEvent::WindowStateChange)
        FParts->FormResize();
}

void THobixMainForm_2934::TParts::FormResize() {
    const bool maximized = FPlacement.ShownMaximized();
    if (FTitleBar)
        FTitleBar->SetMaximized(maximized);
    if (FStatusBar)
        FStatusBar->SetShowSizeGrip(!maximized);
    TitleBarPanelResize();
    if (FVehiclePage && VehicleViews().SpeedList)
        VehicleViews().SpeedList->ResetZoom();
    if (FNoDataPanel && FNoDataPanel->isVisible())
        CenterPanel(FNoDataPanel);
    // This can change the geometry and so lead back into FormResize. While the window is being
    // placed its maximized state is briefly gone; the state change that sets it again brings the
    // title bar and size grip back in line.
    FPlacement.KeepMaximizedBounds();
}

void THobixMainForm_2934::RestoreWindowPlacement() {
    FParts->FPlacement.Restore();
}

void THobixMainForm_2934::SaveWindowPlacement() {
    FParts->FPlacement.Save();
    FParts->FWindowSettings->SaveListLayout();
}

bool THobixMainForm_2934::eventFilter(QObject* watched, QEvent* event) {
    // The start's questions come before the input is made: their events pass unfiltered.
    if (FParts->FInput && FParts->FInput->Filter(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == FParts->FTitleBar || watched == FParts->FTitlePanel)) {
        // On the title bar a double click switches between maximized and normal. On the title
        // panel it acts only with Shift, Ctrl and Alt held together, but is swallowed there
        // without them as well.
        const auto mods = static_cast<QMouseEvent*>(event)->modifiers();
        if (watched == FParts->FTitleBar)
            TitleBarDblClick();
        else if ((mods & Qt::ShiftModifier) && (mods & Qt::ControlModifier) && (mods & Qt::AltModifier))
            FParts->TitlePanelDblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Made-up names for showing the program; the records are not written again in this run.
void THobixMainForm_2934::TParts::TitlePanelDblClick() {
    if (DriversTable)
        DriversTable->Anonymize();
    if (VehiclesTable)
        VehiclesTable->Anonymize();
    Form.ApplyMainWindowLanguage();
}

void THobixMainForm_2934::TParts::MainTabsPageChanged(int index) {
    auto* notebook = FNotebooks.Main;
    // Choosing the tab that is already open still runs the page handler, here by a direct call;
    // for another page the notebook is given the new index.
    if (index == notebook->GetPageIndex())
        MainNotebookPageChanged();
    else
        notebook->SetPageIndex(index);
}

void THobixMainForm_2934::TParts::DetailsTabsChanged(TZeqNotebook* notebook, int index) {
    // The same rule for a details notebook, whose handler may be unset; the index it already has
    // is then simply set again.
    if (index == notebook->GetPageIndex() && notebook->OnPageChanged)
        notebook->OnPageChanged(notebook);
    else
        notebook->SetPageIndex(index);
}

TEntryS* THobixMainForm_2934::Entry(const std::string& field) const {
    // The main entries are searched first, through member pointers into FEntries, then the driver
    // page and last the vehicle page, so a name found on both pages gives the driver's entry. A
    // main entry that is known but not yet built returns nullptr without a further search.
    for (const TMainEntrySpec& spec : MainEntries)
        if (field == spec.Field)
            return (FParts->FEntries.*spec.Slot).get();
    if (TEntryS* entry = FParts->FDriverPage ? FParts->FDriverPage->Entry(field) : nullptr)
        return entry;
    return FParts->FVehiclePage ? FParts->FVehiclePage->Entry(field) : nullptr;
}

std::array<TKuvoListView*, 8> THobixMainForm_2934::TParts::AllLists() const {
    // The lists come from two holders, the master lists and FLists. A list added to either is not
    // covered until it is entered here and the array size raised with it.
    const TMasterListControls& m = Masters();
    return {m.Branches,           m.ActiveDrivers,       m.ActiveVehicles,
            FLists.BranchDrivers, FLists.BranchVehicles, m.InactiveDrivers,
            m.InactiveVehicles,   FLists.Messages};
}

void THobixMainForm_2934::ApplySettings(bool withFolders) {
    // Formats and language come before the repaint below, so that the lists are drawn with the new
    // ones. The folders are set up again only when the caller asks for it, as the first activation
    // does.
    ApplyDateTimeFormats();
    ApplyMainWindowLanguage();
    if (withFolders)
        SetMonitoredFolders();
    for (TKuvoListView* list : FParts->FMasterLists->Lists())
        if (list != FParts->Masters().Branches)
            list->Repaint();
    UpdateStatusBarCounts();
}

void THobixMainForm_2934::UpdateStatusBarTexts() {
    // Settings, the status bar and the device controller must all exist by now. The time zone and
    // the first data folder are taken from the settings, while the controller fills in its own
    // texts.
    FParts->FStatusBar->SetTimeStr(StatusBarTimeZoneText(Settings->TimeZone, Settings->UseSummerTime));
    FParts->FStatusBar->SetDataPathStr(Settings->DataFolder1);
    FParts->FDevices->UpdateStatusBarTexts();
}

} // namespace qelm
