// The main window's side of the records' photos, the master-data tool bars' expand and collapse
// entries and the size limit of the driver view splitters.
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/record_photos.h"

namespace qelm {

class THobixMainForm_2934::TPhotoWindow final : public TRecordPhotosUi {
public:
    explicit TPhotoWindow(THobixMainForm_2934& form) : F(form) {}

    QWidget* Owner() override { return &F; }
    int MainPage() override { return F.MainPage(); }
    std::string ShownListKey(bool drivers) override {
        TKuvoListView* list =
            drivers ? F.FParts->FMasterLists->ShownDriverList() : F.FParts->FMasterLists->ShownVehicleList();
        return list->GetItemCount() > 0 ? list->SelectedKey() : std::string();
    }

private:
    THobixMainForm_2934& F;
};

void THobixMainForm_2934::WirePhotoPanel() {
    FParts->FPhotoWindow = std::make_unique<TPhotoWindow>(*this);
    FParts->FPhotos = std::make_unique<TRecordPhotos>(
        *FParts->FPhotoWindow, TRecordPhotoViews{FParts->FDriverCaptionBar, FParts->FVehicleCaptionBar,
                                                 FParts->FNotebooks.Main, FParts->FDriverMasterDataList});
    struct TOverviewEntries {
        TEntryS* Expand;
        TEntryS* Collapse;
        TXeltMasterDataList* List;
    };
    const TOverviewEntries overviews[] = {
        {FParts->FEntries.DrvOvExpand.get(), FParts->FEntries.DrvOvCollapse.get(),
         FParts->FDriverMasterDataList},
        {FParts->FEntries.VehOvExpand.get(), FParts->FEntries.VehOvCollapse.get(),
         FParts->FVehicleMasterDataList}};
    for (const TOverviewEntries& overview : overviews) {
        TXeltMasterDataList* list = overview.List;
        overview.Expand->OnClick = [list](TEntryS*) { list->ExpandAll(); };
        overview.Collapse->OnClick = [list](TEntryS*) { list->CollapseAll(); };
    }
}

} // namespace qelm
