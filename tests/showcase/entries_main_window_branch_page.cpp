// The branch page of the main window on the demo archive: the main branch selected with a
// manual employee (grey) among drivers with and without photo, the employees' Add menu open; and
// the same branch on its vehicles tab.
#include "archive/driver_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/branch_page.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"

#include <QApplication>
#include <QPainter>

namespace qelm::showcase {
namespace {

// The driver without photo joins the main branch, beside a clerk entered by hand.
void AddBranchEmployees() {
    TDemoArchive::Driver(TDemoArchive::DriverWithoutPhoto).SetCompany(TDemoArchive::MainBranch);
    TDriverData& clerk = TDemoArchive::AddDriver("012_M0000000000009", "Petra", "Hofmann");
    clerk.Manual = 1;
    clerk.Position = "Dispatcher";
    clerk.Status = 2;
    clerk.Save();
}

void ShowMainBranch(TMainWindowStage& window, int tab) {
    window.Controls().FMainTabsHeader->SetActivePage(2);
    window.BranchPage().SelectBranch(TDemoArchive::MainBranch);
    window.Controls().FDetailTabs.Company->SetActivePage(tab);
    QApplication::processEvents();
}

QImage RenderBranchPage() {
    TDemoArchive archive;
    AddBranchEmployees();
    QImage menuImage;
    QPoint menuAt;
    QImage image = RenderMainWindow([&](TMainWindowStage& window) {
        ShowMainBranch(window, 0);
        // A card driver selected, so that the clerk's row shows its grey.
        TKuvoListView* employees = window.Controls().FLists.BranchDrivers;
        for (int i = 0; i < employees->GetItemCount(); ++i)
            if (employees->GetItem(i)->Key == TDemoArchive::DriverWithoutPhoto)
                employees->SetItemIndex(i);
        auto* add = static_cast<TMenuEntryS*>(window.Controls().FEntries.CmpDrvAdd.get());
        add->OnClick(add);
        QApplication::processEvents();
        auto* menu = window.Controls().FMenus.CmpAddDrv;
        menuImage = GrabShown(*menu);
        menuAt = window.Widget().mapFromGlobal(menu->pos());
        menu->close();
    });
    QPainter(&image).drawImage(menuAt, menuImage);
    return image;
}

QImage RenderBranchVehicles() {
    TDemoArchive archive;
    return RenderMainWindow([](TMainWindowStage& window) {
        ShowMainBranch(window, 1);
        TKuvoListView* vehicles = window.Controls().FLists.BranchVehicles;
        if (vehicles->GetItemCount() > 0)
            vehicles->SetItemIndex(0);
    });
}

QELM_SHOWCASE_ENTRY("main-window-branch-page", RenderBranchPage);
QELM_SHOWCASE_ENTRY("main-window-branch-vehicles", RenderBranchVehicles);

} // namespace
} // namespace qelm::showcase
