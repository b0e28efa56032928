// The column chooser of the three lists of active records: a right-click on a list's header
// offers every column but the first to show or hide.
#include "chrome/kuvo_list_view.h"
#include "chrome/section.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/hobix_main_form_2934.h"

#include <QCursor>

namespace qelm {

void THobixMainForm_2934::WireColumnChoosers() {
    FListColumnsMenu = new TXPExActionMenu(this);
    FListColumnsMenu->setObjectName("ListColumnsPopupActionBar");
    FLists.ActiveDrivers->OnColumnHeaderRightClick = [this](QObject*) { ShowDriverColumnsMenu(); };
    FLists.ActiveVehicles->OnColumnHeaderRightClick = [this](QObject*) { ShowVehicleColumnsMenu(); };
    FLists.Branches->OnColumnHeaderRightClick = [this](QObject*) { ShowCompanyColumnsMenu(); };
}

void THobixMainForm_2934::ShowDriverColumnsMenu() {
    ShowColumnsMenu(FLists.ActiveDrivers);
}

void THobixMainForm_2934::ShowVehicleColumnsMenu() {
    ShowColumnsMenu(FLists.ActiveVehicles);
}

void THobixMainForm_2934::ShowCompanyColumnsMenu() {
    ShowColumnsMenu(FLists.Branches);
}

// Refilled at each opening, so the marks follow the columns as they are now.
void THobixMainForm_2934::ShowColumnsMenu(TKuvoListView* list) {
    const QPoint at = QCursor::pos();
    for (QAction* action : FListColumnsMenu->actions())
        delete action;
    FListColumnsMenu->clear();
    for (int i = 0; i < list->GetSectionCount(); ++i) {
        auto* item = new TMenuItem(FListColumnsMenu);
        item->SetCaption(list->GetSection(i)->Caption());
        item->SetChecked(list->GetSectionVisible(i));
        item->setEnabled(i > 0);
        item->Tag = i;
        item->OnClick = [list, i] { list->SetSectionVisible(i, !list->GetSectionVisible(i)); };
        FListColumnsMenu->addAction(item);
    }
    if (!FListColumnsMenu->actions().isEmpty())
        FListColumnsMenu->popup(at);
}

} // namespace qelm
