// The main window's side of the records' photos and the master-data tool bars' expand and
// collapse entries.
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/photo_window.h"
#include "mainwindow/record_photos.h"

namespace qelm {

// Needs the master lists, both caption bars, both master data lists and the four entries in place.
// The photo window is made first because TRecordPhotos is given a reference to it.
void THobixMainForm_2934::TParts::WirePhotoPanel() {
    FPhotoWindow = std::make_unique<TPhotoWindow>(Services(), *FMasterLists);
    FPhotos = std::make_unique<TRecordPhotos>(
        *FPhotoWindow,
        TRecordPhotoViews{FDriverCaptionBar, FVehicleCaptionBar, FNotebooks.Main, FDriverMasterDataList});
    // Ties the two entries of a tool bar to the list they act on, so one loop can wire drivers and
    // vehicles alike.
    struct TOverviewEntries {
        TEntryS* Expand;
        TEntryS* Collapse;
        TXeltMasterDataList* List;
    };
    const TOverviewEntries overviews[] = {
        {FEntries.DrvOvExpand.get(), FEntries.DrvOvCollapse.get(), FDriverMasterDataList},
        {FEntries.VehOvExpand.get(), FEntries.VehOvCollapse.get(), FVehicleMasterDataList}};
    for (const TOverviewEntries& overview : overviews) {
        // The handlers capture this pointer by value. The table and the loop variable are gone
        // when a click arrives, so capturing the table row by reference would dangle.
        TXeltMasterDataList* list = overview.List;
        overview.Expand->OnClick = [list](TEntryS*) { list->ExpandAll(); };
        overview.Collapse->OnClick = [list](TEntryS*) { list->CollapseAll(); };
    }
}

} // namespace qelm
