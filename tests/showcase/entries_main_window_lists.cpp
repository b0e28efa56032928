// The main window on a generated archive of three branches, six drivers (one never archived, one
// overdue, one inactive) and three vehicles, on the drivers page with a driver selected.
#include "chrome/kuvo_list_view.h"
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/mainwindow/list_archive.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"
#include "tests/support/temp_dir.h"
#include <QPainter>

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
    return RenderMainWindow([](THobixMainForm_2934& form) {
        TKuvoListView* drivers = form.ListView("FActiveDriverListView");
        if (drivers->GetItemCount() > 1)
            drivers->SetItemIndex(1);
    });
}

// The drivers' signature menu opened by its arrow, painted where it pops up over the window.
QImage RenderSignatureMenu() {
    test::TTempDir root;
    test::TArchiveSandbox sandbox(root.Path());
    test::WriteListArchive(1, 3, 1);
    RegWriteInteger("DriversPage", 0);
    QImage menuImage;
    QPoint menuAt;
    QImage window = RenderMainWindow([&](THobixMainForm_2934& form) {
        auto* bar = static_cast<TToolBarS*>(form.findChild<QWidget*>("FDriverActiveToolBar"));
        for (TEntryS* entry : bar->Entries())
            if (auto* arrow = dynamic_cast<TMenuEntryS*>(entry); arrow && entry->Caption() == LangText(1413))
                arrow->OnDropDown(arrow);
        auto* menu = form.findChild<TXPExActionMenu*>("DrvSignaturePopupActionBar");
        if (!menu || !menu->isVisible())
            return;
        menuImage = GrabWidget(*menu);
        menuAt = form.mapFromGlobal(menu->pos());
        menu->hide();
    });
    if (menuImage.isNull())
        return {};
    QPainter painter(&window);
    painter.drawImage(menuAt, menuImage);
    return window;
}

QELM_SHOWCASE_ENTRY("main-window-lists", RenderMainWindowLists);
QELM_SHOWCASE_ENTRY("main-window-signature-menu", RenderSignatureMenu);

} // namespace
} // namespace qelm::showcase
