/*
 * Connects the photo handling to the window: it supplies the selected key of the driver or vehicle
 * list, and builds the photos object over the caption bars, notebook and driver overview. The same
 * factory wires the branch's e-mail link and the overviews' expand and collapse entries.
 */
#include "mainwindow/commands/records/photo_window.h"

#include "archive/company_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/lists/master_lists_page.h"

namespace qelm {

std::string TPhotoWindow::ShownListKey(bool drivers) {
    return drivers ? FLists.SelectedDriverKey() : FLists.SelectedVehicleKey();
}

namespace {

void WireOverviewEntries(const TMainWindowControls& c) {
    struct TOverviewEntries {
        TEntryS* Expand;
        TEntryS* Collapse;
        TXeltMasterDataList* List;
    };
    const TOverviewEntries overviews[] = {
        {c.FEntries.DrvOvExpand.get(), c.FEntries.DrvOvCollapse.get(), c.FDriverMasterDataList},
        {c.FEntries.VehOvExpand.get(), c.FEntries.VehOvCollapse.get(), c.FVehicleMasterDataList}};
    for (const TOverviewEntries& overview : overviews) {
        // The handlers outlive this function, so they copy the list pointer and do not refer to
        // the local array.
        TXeltMasterDataList* list = overview.List;
        overview.Expand->OnClick = [list](TEntryS*) { list->ExpandAll(); };
        overview.Collapse->OnClick = [list](TEntryS*) { list->CollapseAll(); };
    }
}

} // namespace

std::pair<std::unique_ptr<TRecordPhotosUi>, std::unique_ptr<TRecordPhotos>>
MakeRecordPhotos(const TMainWindowServices& window, const TMainWindowControls& controls,
                 TMasterListsPage& lists) {
    auto ui = std::make_unique<TPhotoWindow>(window, lists);
    auto photos = std::make_unique<TRecordPhotos>(
        *ui, TRecordPhotoViews{controls.FDriverCaptionBar, controls.FVehicleCaptionBar,
                               controls.FNotebooks.Main, controls.FDriverMasterDataList});
    // The handler keeps a plain pointer to the photos. Moving the unique_ptr into the result
    // leaves the object where it is, but the link must not be clicked after the photos are
    // destroyed.
    controls.FCompanyCaptionBar->OnEmailClick = [photos = photos.get()](TCompanyData* branch) {
        if (branch)
            photos->OpenMasterDataLink(branch->Email);
    };
    WireOverviewEntries(controls);
    return {std::move(ui), std::move(photos)};
}

} // namespace qelm
