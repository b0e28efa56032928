// The records' photos in the master-data lists, the enlarged photo over the details, the
// master-data tool bars' expand and collapse entries, the e-mail link of the driver master data
// and the size limit of the driver view splitters.
#include "archive/photo_bitmap.h"
#include "archive/photos.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/photo_image.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/photo_panel.h"
#include "platform/shell/shell_open.h"
#include "platform/ui/image.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <QApplication>

namespace qelm {

void THobixMainForm_2934::WirePhotoPanel() {
    PicturePanel = new TPhotoPanel(this);
    PicturePanel->OnMouseLeave = [this] { HideEnlargedPhoto(); };
    // The panel appears over the bar's own photo and takes the pointer from it: that leave keeps it.
    for (TDetailsCaptionBar* bar : {static_cast<TDetailsCaptionBar*>(FDriverCaptionBar),
                                    static_cast<TDetailsCaptionBar*>(FVehicleCaptionBar)}) {
        bar->OnPhotoLeave = [this, pendingLeave = bar->OnPhotoLeave] {
            if (pendingLeave)
                pendingLeave();
            if (!PicturePanel->IsCursorOver())
                HideEnlargedPhoto();
        };
    }
    const std::pair<const char*, TXeltMasterDataList*> lists[] = {{"FDrvOv", FDriverMasterDataList},
                                                                  {"FVehOv", FVehicleMasterDataList}};
    for (const auto& [prefix, list] : lists) {
        Entry(std::string(prefix) + "ExpandEntry")->OnClick = [list = list](TEntryS*) { list->ExpandAll(); };
        Entry(std::string(prefix) + "CollapseEntry")->OnClick = [list = list](TEntryS*) {
            list->CollapseAll();
        };
    }
    FDriverMasterDataList->OnEmailClick = [this](const std::string& address) { OpenMasterDataLink(address); };
    for (const char* name :
         {"DriverActivitiesSplitter", "DriverDetailsShiftsSplitter", "RemTimesActivitiesSplitter"})
        if (auto* splitter = findChild<TZeqSplitter*>(name))
            splitter->OnCanResize = [this](TZeqSplitter* sender, int& size, bool& accept) {
                VehicleActivitiesSplitterCanResize(sender, size, accept);
            };
}

void THobixMainForm_2934::LoadPhoto(TImage* image, const std::string& key) {
    TPhotoBitmap photo;
    if (!LoadPhotoImage(key, false, photo)) {
        image->SetPicture(QImage());
        return;
    }
    image->SetPicture(PhotoImage(photo));
    image->resize(photo.Width, photo.Height);
}

void THobixMainForm_2934::ShowEnlargedPhoto() {
    const int page = MainPage();
    if (page != 0 && page != 1)
        return;
    const bool drivers = page == 0;
    const bool inactive = (drivers ? FNotebooks.DriverList : FNotebooks.VehicleList)->GetPageIndex() == 1;
    TKuvoListView* list = drivers ? (inactive ? FLists.InactiveDrivers : FLists.ActiveDrivers)
                                  : (inactive ? FLists.InactiveVehicles : FLists.ActiveVehicles);
    const std::string key = list->GetItemCount() > 0 ? list->SelectedKey() : std::string();
    // The caption bar lies in the details panel's caption panel.
    QWidget* bar = drivers ? static_cast<QWidget*>(FDriverCaptionBar) : FVehicleCaptionBar;
    QWidget* details = bar->parentWidget()->parentWidget();
    TPhotoBitmap photo;
    if (key.empty() || !LoadPhotoImage(key, false, photo))
        return;
    const QPoint left = details->mapTo(this, QPoint(0, 0));
    const QPoint top = FNotebooks.Main->mapTo(this, QPoint(0, 0));
    PicturePanel->ShowPicture(PhotoImage(photo), left.x() + 4, top.y() + 4);
}

void THobixMainForm_2934::HideEnlargedPhoto() {
    PicturePanel->hide();
}

void THobixMainForm_2934::OpenMasterDataLink(const std::string& address) {
    if (FLinkOpening)
        return;
    FLinkOpening = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TRestore {
        bool& Opening;
        ~TRestore() {
            Opening = false;
            QApplication::restoreOverrideCursor();
        }
    } restore{FLinkOpening};
    // The address is record data: it is only ever opened as a mailto: URL.
    if (!OpenMailAddress(address))
        MsgBox.ShowError(LangText(1406), this);
}

} // namespace qelm
