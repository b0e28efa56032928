// The main window on the drivers page with the selected driver's photo enlarged over the details.
#include "archive/photo_bitmap.h"
#include "archive/photos.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "mainwindow/commands/records/record_photos.h"
#include "mainwindow/lists/master_lists_page.h"
#include "startup/registry_store.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/showcase/main_window_render.h"
#include "tests/showcase/showcase.h"
#include "tests/support/temp_dir.h"

#include <cmath>

namespace qelm::showcase {
namespace {

// A portrait of soft bands, so the frame and the size of the enlarged photo show.
TPhotoBitmap Portrait() {
    // Rows and columns are addressed from the top left, three bytes to a pixel.
    TPhotoBitmap photo;
    photo.SetSize(300, 400);
    for (int y = 0; y < photo.Height; ++y)
        for (int x = 0; x < photo.Width; ++x) {
            std::uint8_t* p = photo.Row(y) + x * 3;
            const double dx = x - 150, dy = y - 150;
            // An ellipse around (150, 150): dividing by 0.6 narrows it to about 62 pixels each
            // side, against 80 up and down.
            const bool head = dx * dx / 0.6 + dy * dy < 80 * 80;
            // The shoulders widen with each row, from about 40 pixels each side at row 261 to
            // about 123 at row 399.
            const bool body = y > 260 && std::abs(dx) < 40 + (y - 260) * 0.6;
            p[0] = head ? 230 : body ? 40 : 170 + y / 8;
            p[1] = head ? 190 : body ? 70 : 190 + y / 10;
            p[2] = head ? 160 : body ? 130 : 215;
        }
    return photo;
}

QImage RenderEnlargedPhoto() {
    test::TTempDir root;
    test::TArchiveSandbox sandbox(root.Path());
    test::WriteListArchive(2, 4, 2);
    RegWriteInteger("DriversPage", 0);
    return RenderMainWindow([](TMainWindowStage& window) {
        TKuvoListView* drivers = window.MasterLists().Controls().ActiveDrivers;
        // With no driver listed the window is pictured as it opened.
        if (drivers->GetItemCount() == 0)
            return;
        // The photo is stored under the driver's key before the row is selected. Clearing the
        // selection first makes choosing row 0 a real change even if it was already current.
        SavePhotoImage(drivers->GetItem(0)->Key, Portrait());
        drivers->SetItemIndex(-1);
        drivers->SetItemIndex(0);
        window.Photos().ShowEnlargedPhoto();
    });
}

QELM_SHOWCASE_ENTRY("main-window-enlarged-photo", RenderEnlargedPhoto);

} // namespace
} // namespace qelm::showcase
