// The main window's activity pages over the demo archive with one generated driver card download
// and one vehicle unit download: the vehicle page at High with the hint panel over the log list,
// and the driver page at Medium.
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/activity_pages/activity_page_layout.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <functional>

namespace qelm::showcase {
namespace {

constexpr const char* CardDriver = "013_DF000001234560";
// The pages' detail levels.
constexpr int High = 0, Medium = 1, Low = 2;

void WriteDownload(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path file = std::filesystem::path(Settings->DataFolder1) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The first listed vehicle with downloads.
std::string VehicleWithFiles(TMainWindowStage& window) {
    TKuvoListView* list = window.MasterLists().Controls().ActiveVehicles;
    for (int i = 0; i < list->GetItemCount(); ++i)
        if (const TVehicleData* vehicle = VehiclesTable->Find(list->GetItem(i)->Key);
            vehicle && !vehicle->VehicleUnitFiles.empty())
            return vehicle->Key;
    return {};
}

// The window over the demo archive and the two downloads; `show` chooses the page.
QImage RenderActivityPage(const std::function<void(TMainWindowStage&)>& show) {
    TDemoArchive archive;
    WriteDownload("C_Files/CARD_0001.DDD",
                  test::TCardImageBuilder{test::TCardImageBuilder::TypicalContents()}.Build());
    test::TVuImageBuilder vu;
    vu.Contents = test::TVuImageBuilder::TypicalContents();
    WriteDownload("M_Files/VU_0001.DDD", vu.Build());
    return RenderMainWindow([&show](TMainWindowStage& window) {
        window.DriverPage().Interval() = TIntervalChoice{};
        window.VehiclePage().Interval() = TIntervalChoice{};
        show(window);
    });
}

QImage RenderVehicleActivities() {
    return RenderActivityPage([](TMainWindowStage& window) {
        window.MasterLists().GoToVehicle(VehicleWithFiles(window));
        window.Controls().FMainTabsHeader->SetActivePage(1);
        window.Controls().FDetailTabs.Vehicle->SetActivePage(1);
        window.VehiclePage().SwitchLevel(High);
        window.VehiclePage().ExpandClicked();
        auto* box = window.VehiclePage().Tab().High;
        window.ShowActivityHint(
            box, 420, 150,
            "<b>Driving</b><br>01.03.2021 06:00 - 10:00<br>Duration: 4:00 h<br>Distance: 120 km");
    });
}

QImage RenderDriverActivities() {
    return RenderActivityPage([](TMainWindowStage& window) {
        window.MasterLists().GoToDriver(CardDriver);
        window.Controls().FDetailTabs.Driver->SetActivePage(1);
        window.DriverPage().SwitchLevel(Medium);
        window.DriverPage().ExpandClicked();
    });
}

QImage RenderVehicleCalendar() {
    return RenderActivityPage([](TMainWindowStage& window) {
        window.MasterLists().GoToVehicle(VehicleWithFiles(window));
        window.Controls().FMainTabsHeader->SetActivePage(1);
        window.Controls().FDetailTabs.Vehicle->SetActivePage(1);
        window.VehiclePage().SwitchLevel(Low);
    });
}

// The driver page at High over a year before the card's days: the log list is empty and the hint
// says the period holds no data.
QImage RenderNoDataInterval() {
    return RenderActivityPage([](TMainWindowStage& window) {
        window.MasterLists().GoToDriver(CardDriver);
        window.Controls().FDetailTabs.Driver->SetActivePage(1);
        window.DriverPage().SwitchLevel(High);
        TIntervalChoice& period = window.DriverPage().Interval();
        period.Kind = 4;
        period.Year = 2019;
        window.DriverPage().IntervalChanged();
    });
}

// The driver page at Medium after a switch to the German library.
QImage RenderGermanDriverActivities() {
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 7);
    Languages->SelectLanguage(7);
    QImage image = RenderActivityPage([](TMainWindowStage& window) {
        window.ApplyLanguage();
        window.MasterLists().GoToDriver(CardDriver);
        window.Controls().FDetailTabs.Driver->SetActivePage(1);
        window.DriverPage().SwitchLevel(Medium);
        window.DriverPage().ExpandClicked();
    });
    Languages.reset();
    return image;
}

// The driver list's column chooser open below its header, drawn into the window's picture.
QImage RenderColumnChooser() {
    QImage menuImage;
    QPoint menuAt;
    QImage image = RenderActivityPage([&](TMainWindowStage& window) {
        TKuvoListView* drivers = window.MasterLists().Controls().ActiveDrivers;
        QCursor::setPos(drivers->mapToGlobal(QPoint(60, 10)));
        drivers->OnColumnHeaderRightClick(nullptr);
        auto* menu = window.MasterLists().ColumnsMenu();
        QApplication::processEvents();
        menuImage = GrabShown(*menu);
        menuAt = window.Widget().mapFromGlobal(menu->pos());
        menu->close();
    });
    QPainter(&image).drawImage(menuAt, menuImage);
    return image;
}

QELM_SHOWCASE_ENTRY("main-window-vehicle-activities", RenderVehicleActivities);
QELM_SHOWCASE_ENTRY("main-window-columns", RenderColumnChooser);
QELM_SHOWCASE_ENTRY("main-window-vehicle-calendar", RenderVehicleCalendar);
QELM_SHOWCASE_ENTRY("main-window-german", RenderGermanDriverActivities);
QELM_SHOWCASE_ENTRY("main-window-driver-activities", RenderDriverActivities);
QELM_SHOWCASE_ENTRY("main-window-no-data-interval", RenderNoDataInterval);

} // namespace
} // namespace qelm::showcase
