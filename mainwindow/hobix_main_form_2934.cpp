/*
 * Runs the main window from start-up to close and takes the messages of a second program start. A
 * message arrives in InstanceMessage and reaches Dispatch either directly, when the sender waits
 * for a result, or later through the window's event queue. Files from a second start and from the
 * command line end in the same import queue. StartUp has to finish before a request to show the
 * window has an effect, and only the close event saves placement and settings.
 */
#include "mainwindow/hobix_main_form_2934.h"

#include "mainwindow/date_time_formats.h"
#include "mainwindow/test_trace.h"
#include "mainwindow/window_placement.h"
#include "platform/instance/instance_message.h"
#include "platform/instance/instance_server.h"
#include "platform/system/tick_count.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "startup/ui/xelt_message.h"
#include "startup/versions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace qelm {

THobixMainForm_2934* HobixMainForm = nullptr;

namespace {

// The run time's halt: the program ends at once, without the close handling that saves.
[[noreturn]] void Halt() {
    // _Exit runs no destructors or exit handlers and need not flush streams, so buffered output is
    // written out first.
    std::fflush(nullptr);
    std::_Exit(0);
}

// The messages a second start may bring; anything else from the socket is ignored.
bool IsInstanceMessage(unsigned msg) {
    return msg == WM_COPYDATA || msg == WM_SHOWINSTANCE || msg == WM_QUITINSTANCE;
}

} // namespace

THobixMainForm_2934::THobixMainForm_2934(QWidget* parent) : QWidget(parent) {
    setObjectName(MainWindowClassName);
    // Borderless, as the window draws its own title bar: the placement is the whole window.
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle("Qelm 3");
    setMinimumSize(950, 580);
    // Qt raises the width of 942 to the minimum of 950, so the window starts at 950 by 653, which
    // is also the default size for a missing stored placement.
    resize(942, 653);
    FInstanceServer = std::make_unique<TInstanceServer>(MainWindowClassName);
    FInstanceServer->OnMessage = [this](const TInstanceMessage& message) { return InstanceMessage(message); };
}

THobixMainForm_2934::~THobixMainForm_2934() {
    // The global is cleared only if it points to this window; destroying another instance leaves
    // it alone.
    if (HobixMainForm == this)
        HobixMainForm = nullptr;
}

void THobixMainForm_2934::StartUp() {
    if (!IsWin2000OrLater()) {
        MsgBox.ShowError(LangText(1054), this);
        Halt();
    }
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    RestoreWindowPlacement();
    // Set only after the restore, which processes events: a WM_SHOWINSTANCE handled during it is
    // ignored by WMShowInstance.
    FWindowReady = true;
    TestTrace("ready");
}

std::intptr_t THobixMainForm_2934::InstanceMessage(const TInstanceMessage& message) {
    if (!IsInstanceMessage(message.Msg))
        return 0;
    // A message that was not sent is queued and answered with 0 at once; the handler's own result
    // goes back only for a sent one.
    if (!message.Sent) {
        PostMessage(this, message.Msg, message.WParam, message.LParam);
        return 0;
    }
    // The record and the bytes it points to live only for this call, so a handler must copy what
    // it wants to keep, as WMCopyData does with the path.
    TCopyDataStruct record;
    record.dwData = message.DwData;
    record.cbData = static_cast<std::uint32_t>(message.Data.size());
    record.lpData = message.Data.data();
    TMessage sent{message.Msg, message.WParam, reinterpret_cast<std::intptr_t>(&record), 0};
    Dispatch(sent);
    return sent.Result;
}

void THobixMainForm_2934::Dispatch(TMessage& message) {
    switch (message.Msg) {
    case WM_COPYDATA:
        WMCopyData(message);
        break;
    case WM_SHOWINSTANCE:
        WMShowInstance(message);
        break;
    case WM_QUITINSTANCE:
        WMQuitInstance(message);
        break;
    default:
        break;
    }
}

bool THobixMainForm_2934::event(QEvent* event) {
    // Messages queued by PostMessage come back here and stop here; all other events go on to
    // QWidget.
    if (TMessage* message = WindowMessageOf(event)) {
        Dispatch(*message);
        return true;
    }
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void THobixMainForm_2934::WMShowInstance(TMessage&) {
    if (!FWindowReady || !QGuiApplication::primaryScreen())
        return;
    // showNormal would drop the maximized state, so a window minimized from maximized has to come
    // back through showMaximized.
    if (windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
    setVisible(true);
    raise();
    activateWindow();
    TestTrace("show");
}

void THobixMainForm_2934::WMQuitInstance(TMessage&) {
    Halt();
}

void THobixMainForm_2934::WMCopyData(TMessage& message) {
    message.Result = 0;
    const auto* record = reinterpret_cast<const TCopyDataStruct*>(message.LParam);
    if (!record || !record->lpData)
        return;
    // The path ends at its first zero byte, and never beyond the bytes that were sent.
    const char* data = static_cast<const char*>(record->lpData);
    QueueImportFile(std::string(data, strnlen(data, record->cbData)));
}

void THobixMainForm_2934::QueueImportFile(const std::string& path) {
    FPendingImportFiles.push_back(path);
    // Each further file moves the due time of the whole queue to 2000 ms from now, so files handed
    // over in quick succession fall due together.
    FImportDueTick = GetTickCount() + 2000;
    TestTrace("queued " + path + " due-in " + std::to_string(FImportDueTick - GetTickCount()));
}

void THobixMainForm_2934::FormActivate() {
    if (!FFirstActivation)
        return;
    // Cleared before the work, so an activation that arrives meanwhile does not queue the file a
    // second time.
    FFirstActivation = false;
    ApplyDateTimeFormats();
    const QStringList arguments = QCoreApplication::arguments();
    // Argument 0 is the program itself; only the first argument after it is taken as a file.
    if (arguments.size() > 1)
        QueueImportFile(FromQString(arguments.at(1)));
}

void THobixMainForm_2934::closeEvent(QCloseEvent* event) {
    SaveWindowPlacement();
    SaveMainWindowSettings();
    event->accept();
}

void THobixMainForm_2934::TitleBarMaximizeClicked() {
    showMaximized();
    FormResize();
}

void THobixMainForm_2934::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void THobixMainForm_2934::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        FormResize();
}

// The window maximizes itself, since a borderless window gets no help from the window manager:
// it covers the work area, or the second monitor when that lies left of the window's centre.
void THobixMainForm_2934::FormResize() {
    // A minimized window can still carry the maximized flag and must not be resized then.
    if (!(windowState() & Qt::WindowMaximized) || (windowState() & Qt::WindowMinimized))
        return;
    const QRect bounds = MaximizedBounds();
    // setGeometry leads back here through resizeEvent; the comparison ends that circle once the
    // bounds are reached.
    if (bounds.isValid() && geometry() != bounds)
        setGeometry(bounds);
}

QRect THobixMainForm_2934::MaximizedBounds() const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With the second monitor starting at 1920, a window at x 2000 and 1000 wide has its centre at
    // 2500 and takes that monitor's full area; at x 100 the centre is 600 and the primary work
    // area is used.
    if (screens.size() > 1 && screens[1]->geometry().left() < x() + width() / 2)
        return screens[1]->geometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a screen the rectangle is invalid, and FormResize then leaves the window as it is.
    return primary ? primary->availableGeometry() : QRect();
}

void THobixMainForm_2934::RestoreWindowPlacement() {
    const TWindowPlacement placement = ReadWindowPlacement(width(), height());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : geometry();
    const TRect normal = FitNormalPosition(placement.NormalPosition, minimumWidth(), minimumHeight(),
                                           desktop.width(), desktop.height());
    // The normal rectangle is set before maximizing, so that the window has a size to return to.
    setGeometry(normal.ToQRect());
    show();
    activateWindow(); // showing activates on Windows; without a window manager nothing else would
    if (placement.Maximized())
        TitleBarMaximizeClicked();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void THobixMainForm_2934::SaveWindowPlacement() {
    TWindowPlacement placement;
    const bool minimized = isMinimized();
    const bool maximized = windowState() & Qt::WindowMaximized;
    placement.ShowCmd = minimized ? SW_SHOWMINIMIZED : maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    // A window minimized from maximized is stored with the restore flag, so Maximized() holds at
    // the next start; one minimized from normal size gets 0 and comes back at normal size.
    placement.Flags = minimized && maximized ? WPF_RESTORETOMAXIMIZED : 0;
    placement.MinPosition = {-1, -1};
    placement.MaxPosition = {-1, -1};
    // normalGeometry is the rectangle outside the maximized state, so the maximized bounds do not
    // replace the user's own size.
    placement.NormalPosition = TRect::FromQRect(normalGeometry());
    WriteWindowPlacement(placement);
}

void SaveMainWindowSettings() {
    if (Settings)
        Settings->Save();
    // Without a current language the user's system default is stored, so the value is written in
    // either case.
    const int languageId = Languages && Languages->Current ? Languages->LangID() : UserDefaultLangID();
    RegWriteInteger("Language", languageId);
}

} // namespace qelm
