// The progress panel while the detail caches load a driver's or a vehicle's files, and the error
// box naming the files they had to leave out. The caches fire the end before the rejected files,
// also after a failed load, so the window is enabled again in every case.
#include "controls/zeq_progress_bar.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/rejected_files_text.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <chrono>
#include <thread>

namespace qelm {

namespace {

constexpr int DriverLoadCaption = 1548;
constexpr int VehicleLoadCaption = 1549;
// The full bar stays on screen this long after a load.
constexpr std::chrono::milliseconds FullBarShown{200};
// The panel is painted while the load runs, but timers wait for its end: the loop's timer is due
// after the full bar's pause, and a tick inside the load would run tasks that open windows. The
// Unix event dispatchers honour the flag without X11 too.
constexpr auto PaintWithoutTimers = QEventLoop::X11ExcludeTimers;

} // namespace

void THobixMainForm_2934::TParts::WireDetailLoading() {
    DriverDetailsList->OnDetailsLoadStart = [this](const std::string&, int) {
        DetailLoadStarted(DriverLoadCaption);
    };
    DriverDetailsList->OnDetailsProgress = [this](const std::string&, int percent) {
        DetailLoadProgress(percent);
    };
    DriverDetailsList->OnDetailsLoaded = [this](const std::string&) { DetailLoadFinished(); };
    DriverDetailsList->OnFilesFailed = [this](const std::string&, const std::vector<std::string>& files) {
        DetailFilesRejected(files);
    };
    VehicleDetailsList->OnLoadStart = [this](const std::string&, int) {
        DetailLoadStarted(VehicleLoadCaption);
    };
    VehicleDetailsList->OnLoadProgress = [this](const std::string&, int percent) {
        DetailLoadProgress(percent);
    };
    VehicleDetailsList->OnLoadEnd = [this](const std::string&) { DetailLoadFinished(); };
    VehicleDetailsList->OnCorruptFiles = [this](const std::string&, const std::vector<std::string>& files) {
        DetailFilesRejected(files);
    };
    DriverDetailsList->OnDropping = [this](const std::string& key) { FDriverPage->DetailsDropping(key); };
    VehicleDetailsList->OnDropping = [this](const std::string& key) { FVehiclePage->DetailsDropping(key); };
}

// An open dialog keeps the window's enabled state, so the dialog is not cut off from it.
void THobixMainForm_2934::TParts::DetailLoadStarted(int captionText) {
    if (!Form.IsAnyDialogOpen())
        Form.setEnabled(false);
    Form.ShowProgressPanel(LangText(captionText));
    QApplication::processEvents(PaintWithoutTimers);
}

void THobixMainForm_2934::TParts::DetailLoadProgress(int percent) {
    FInitProgressBar->SetPosition(ProgressValue(percent));
    FInitProgressBar->repaint();
}

void THobixMainForm_2934::TParts::DetailLoadFinished() {
    std::this_thread::sleep_for(FullBarShown);
    if (!Form.IsAnyDialogOpen())
        Form.setEnabled(true);
    Form.HideProgressPanel();
    QApplication::processEvents(PaintWithoutTimers);
}

void THobixMainForm_2934::TParts::DetailFilesRejected(const std::vector<std::string>& files) {
    if (const std::string text = RejectedFilesMessage(files); !text.empty())
        MsgBox.ShowError(text, &Form);
}

} // namespace qelm
