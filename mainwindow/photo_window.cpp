/*
 * Answers which record is selected in the shown driver or vehicle list; an empty list yields an
 * empty key.
 */
#include "mainwindow/photo_window.h"

#include "chrome/kuvo_list_view.h"
#include "mainwindow/master_lists_page.h"

namespace qelm {

std::string TPhotoWindow::ShownListKey(bool drivers) {
    TKuvoListView* list = drivers ? FLists.ShownDriverList() : FLists.ShownVehicleList();
    return list->GetItemCount() > 0 ? list->SelectedKey() : std::string();
}

} // namespace qelm
