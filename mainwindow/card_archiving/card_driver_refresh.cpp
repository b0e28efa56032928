/*
 * Brings the window up to date with an archived card. The driver's record is updated first, then
 * the cached details are dropped, and the list and page follow, so they work from the new data.
 */
#include "mainwindow/card_archiving/card_driver_refresh.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/card_archiving/card_archive_result.h"
#include "mainwindow/common/window_pages.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/loop/main_loop.h"

namespace qelm {

void TCardDriverRefresh::Apply(const TCardArchiveResult& card) {
    const std::string& key = card.DriverKey;
    // Noted before GoToDriver below moves the selection.
    const bool shown = F.Pages.ShownDriverKey() == key;
    // Null as well when the driver has left the table since the card was read.
    TDriverData* known = card.KnownDriver ? DriversTable->Find(key) : nullptr;
    if (!card.SavedPath.empty())
        F.ScanCardFiles();
    else if (known)
        known->SetCardImage(card.Image);
    else
        TDriverData::CreateFromCard(key, card.Image, TDriverData::CardSource, card.ReadTime, false);
    if (known)
        DriverDetailsList->Remove(key);
    F.Lists.Controls().ActiveDrivers->Resort();
    if (shown) {
        // A reload still pending would fill the page a second time.
        F.Loop.CancelDriverReload();
        F.ReloadDriverDetails(key);
    }
    F.Pages.GoToDriver(key);
    F.Pages.UpdateStatusBarCounts();
}

} // namespace qelm
