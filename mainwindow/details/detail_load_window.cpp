/*
 * Connects the two detail caches to the main window. Their load events go through FProgress to the
 * progress panel, and a cache about to drop a model passes its key to the matching activity page.
 */
#include "mainwindow/details/detail_load_window.h"

#include "controls/zeq_progress_bar.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"

namespace qelm {

void TDetailLoadWindow::SetProgress(std::uint16_t position) {
    FBar.SetPosition(position);
    FBar.repaint();
}

TDetailLoading::TDetailLoading(const TMainWindowServices& window, TZeqProgressBar& bar,
                               TDriverActivityPage& driverPage, TVehicleActivityPage& vehiclePage,
                               TDriverDetailsDataList& drivers, TVehicleDetailsDataList& vehicles)
    : FWindow(window, bar) {
    FProgress.Wire(drivers, vehicles);
    // Both handlers hold the page by reference, so the pages must live as long as the caches can
    // drop models.
    drivers.OnDropping = [&driverPage](const std::string& key) { driverPage.DetailsDropping(key); };
    vehicles.OnDropping = [&vehiclePage](const std::string& key) { vehiclePage.DetailsDropping(key); };
}

} // namespace qelm
