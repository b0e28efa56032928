// The main window on a generated archive of three branches, six drivers (one never archived, one
// overdue, one inactive) and three vehicles, on the drivers page with a driver selected, and two
// of its pop-up menus.
#include "chrome/kuvo_list_view.h"
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"
#include "tests/support/temp_dir.h"
#include <QCursor>
#include <QPainter>
#include <functional>

namespace qelm::showcase {
namespace {

QImage RenderMainWindowLists() {
    test::TTempDir root;
    test::TArchiveSandbox sandbox(root.Path());
    Settings->CRemind = true;
    Settings->CRemindAfter = 28;
    test::WriteListArchive(3, 6, 3);
    // The master data of the driver: the archive holds no downloads that other tabs could show.
    RegWriteInteger("DriversPage", 0);
    return RenderMainWindow([](TMainWindowStage& window) {
        TKuvoListView* drivers = window.MasterLists().Controls().ActiveDrivers;
        if (drivers->GetItemCount() > 1)
            drivers->SetItemIndex(1);
    });
}

// The window with the pop-up menu that `open` shows, painted where it popped up.
QImage RenderWithMenu(const std::function<void(TMainWindowStage&)>& open,
                      const std::function<TXPExActionMenu*(TMainWindowStage&)>& shown) {
    QImage menuImage;
    QPoint menuAt;
    QImage picture = RenderMainWindow([&](TMainWindowStage& window) {
        open(window);
        TXPExActionMenu* menu = shown(window);
        if (!menu || !menu->isVisible())
            return;
        menuImage = GrabWidget(*menu);
        menuAt = window.Widget().mapFromGlobal(menu->pos());
        menu->hide();
    });
    if (menuImage.isNull())
        return {};
    QPainter painter(&picture);
    painter.drawImage(menuAt, menuImage);
    return picture;
}

// The drivers' signature menu opened by its arrow.
QImage RenderSignatureMenu() {
    test::TTempDir root;
    test::TArchiveSandbox sandbox(root.Path());
    test::WriteListArchive(1, 3, 1);
    RegWriteInteger("DriversPage", 0);
    return RenderWithMenu(
        [](TMainWindowStage& window) {
            auto* bar = window.Controls().FToolBars.DriverActive.Bar;
            for (TEntryS* entry : bar->Entries())
                if (auto* arrow = dynamic_cast<TMenuEntryS*>(entry);
                    arrow && entry->Caption() == LangText(1413))
                    arrow->OnDropDown(arrow);
        },
        [](TMainWindowStage& window) { return window.Controls().FMenus.DrvSignature; });
}

// The column chooser of the driver list, right-clicked on its header.
QImage RenderColumnChooser() {
    test::TTempDir root;
    test::TArchiveSandbox sandbox(root.Path());
    test::WriteListArchive(3, 6, 3);
    RegWriteInteger("DriversPage", 0);
    return RenderWithMenu(
        [](TMainWindowStage& window) {
            TKuvoListView* drivers = window.MasterLists().Controls().ActiveDrivers;
            QCursor::setPos(drivers->mapToGlobal(QPoint(90, 10)));
            drivers->OnColumnHeaderRightClick(drivers);
        },
        [](TMainWindowStage& window) { return window.MasterLists().ColumnsMenu(); });
}

QELM_SHOWCASE_ENTRY("main-window-lists", RenderMainWindowLists);
QELM_SHOWCASE_ENTRY("main-window-signature-menu", RenderSignatureMenu);
QELM_SHOWCASE_ENTRY("main-window-columns", RenderColumnChooser);

} // namespace
} // namespace qelm::showcase
