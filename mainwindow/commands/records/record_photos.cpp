/*
 * Shows record photos in two sizes and opens the e-mail links of the master data. The constructor
 * hooks the caption bars and the master-data list, so that leaving a photo hides the enlarged
 * panel and clicking an address opens it. The enlarged photo is looked up from the window's
 * current page and selected key each time it is shown, and no key is kept between calls.
 */
#include "mainwindow/commands/records/record_photos.h"

#include "archive/photo_bitmap.h"
#include "archive/photos.h"
#include "chrome/details_caption_bar.h"
#include "chrome/photo_image.h"
#include "chrome/xelt_master_data_list.h"
#include "mainwindow/commands/records/photo_panel.h"
#include "platform/shell/shell_open.h"
#include "platform/ui/image.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <QApplication>

namespace qelm {

TRecordPhotos::TRecordPhotos(TRecordPhotosUi& ui, const TRecordPhotoViews& views)
    : FUi(ui), FViews(views), FPanel(new TPhotoPanel(ui.Owner())) {
    FPanel->OnMouseLeave = [this] { HideEnlargedPhoto(); };
    // The panel appears over the bar's own photo and takes the pointer from it: that leave keeps it.
    for (TDetailsCaptionBar* bar : {FViews.DriverBar, FViews.VehicleBar}) {
        // The init-capture copies the handler already on the bar before the assignment replaces
        // it, so the earlier handler still runs first.
        bar->OnPhotoLeave = [this, pendingLeave = bar->OnPhotoLeave] {
            if (pendingLeave)
                pendingLeave();
            if (!FPanel->IsCursorOver())
                HideEnlargedPhoto();
        };
    }
    FViews.DriverMasterData->OnEmailClick = [this](const std::string& address) {
        OpenMasterDataLink(address);
    };
}

// When no photo loads, the picture is cleared but the image keeps its last size.
void TRecordPhotos::LoadPhoto(TImage* image, const std::string& key) {
    TPhotoBitmap photo;
    if (!LoadPhotoImage(key, false, photo)) {
        image->SetPicture(QImage());
        return;
    }
    image->SetPicture(PhotoImage(photo));
    image->resize(photo.Width, photo.Height);
}

void TRecordPhotos::ShowEnlargedPhoto() {
    const int page = FUi.MainPage();
    if (page != 0 && page != 1)
        return;
    const bool drivers = page == 0;
    const std::string key = FUi.ShownListKey(drivers);
    // The caption bar lies in the details panel's caption panel.
    QWidget* bar = drivers ? FViews.DriverBar : FViews.VehicleBar;
    // Two steps up the parent chain lead from the bar to the details panel, so changing the
    // nesting of these widgets moves the enlarged photo.
    QWidget* details = bar->parentWidget()->parentWidget();
    TPhotoBitmap photo;
    if (key.empty() || !LoadPhotoImage(key, false, photo))
        return;
    QWidget* window = FUi.Owner();
    // Both corners are mapped into the window, since x comes from the details panel and y from the
    // notebook. With details at x 300 and the notebook at y 80, the panel goes to 304, 84.
    const QPoint left = details->mapTo(window, QPoint(0, 0));
    const QPoint top = FViews.MainNotebook->mapTo(window, QPoint(0, 0));
    FPanel->ShowPicture(PhotoImage(photo), left.x() + 4, top.y() + 4);
}

void TRecordPhotos::HideEnlargedPhoto() {
    FPanel->hide();
}

void TRecordPhotos::OpenMasterDataLink(const std::string& address) {
    // A second click arriving while an address is still being opened is ignored.
    if (FLinkOpening)
        return;
    FLinkOpening = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor resets the flag and cursor on each way out, and only after the error box has
    // closed.
    struct TRestore {
        bool& Opening;
        ~TRestore() {
            Opening = false;
            QApplication::restoreOverrideCursor();
        }
    } restore{FLinkOpening};
    // The address is record data: it is only ever opened as a mailto: URL.
    if (!OpenMailAddress(address))
        MsgBox.ShowError(LangText(1406), FUi.Owner());
}

} // namespace qelm
