#include "mainwindow/details/detail_load_progress.h"

#include "controls/flat_progress_bar.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/details/rejected_files_text.h"
#include "startup/languages.h"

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

void TDetailLoadProgress::Wire(TDriverDetailsDataList& drivers, TVehicleDetailsDataList& vehicles) {
    drivers.OnDetailsLoadStart = [this](const std::string&, int) { Started(DriverLoadCaption); };
    drivers.OnDetailsProgress = [this](const std::string&, int percent) { Progress(percent); };
    drivers.OnDetailsLoaded = [this](const std::string&) { Finished(); };
    drivers.OnFilesFailed = [this](const std::string&, const std::vector<std::string>& files) {
        FilesRejected(files);
    };
    vehicles.OnLoadStart = [this](const std::string&, int) { Started(VehicleLoadCaption); };
    vehicles.OnLoadProgress = [this](const std::string&, int percent) { Progress(percent); };
    vehicles.OnLoadEnd = [this](const std::string&) { Finished(); };
    vehicles.OnCorruptFiles = [this](const std::string&, const std::vector<std::string>& files) {
        FilesRejected(files);
    };
}

void TDetailLoadProgress::Started(int captionText) {
    if (!FUi.DialogOpen())
        FUi.EnableWindow(false);
    FUi.ShowProgressPanel(LangText(captionText));
    QApplication::processEvents(PaintWithoutTimers);
}

void TDetailLoadProgress::Progress(int percent) {
    FUi.SetProgress(ProgressValue(percent));
}

void TDetailLoadProgress::Finished() {
    std::this_thread::sleep_for(FullBarShown);
    if (!FUi.DialogOpen())
        FUi.EnableWindow(true);
    FUi.HideProgressPanel();
    QApplication::processEvents(PaintWithoutTimers);
}

void TDetailLoadProgress::FilesRejected(const std::vector<std::string>& files) {
    if (const std::string text = RejectedFilesMessage(files); !text.empty())
        FUi.ShowError(text);
}

} // namespace qelm
