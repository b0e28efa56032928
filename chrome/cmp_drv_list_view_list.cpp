/*
 * Draws driver rows from the drivers table, which is searched by the row's key each time a picture
 * or colour is needed, so the list holds no driver pointers.
 */
#include "chrome/cmp_drv_list_view_list.h"
#include "archive/drivers_table.h"
#include "chrome/driver_row_colors.h"
#include "chrome/photo_image.h"
#include "controls/skin_images.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"

namespace qelm {

namespace {

TDriverData* FindDriver(const TListViewItem& item) {
    return DriversTable ? DriversTable->Find(item.Key) : nullptr;
}

} // namespace

bool TCmpDrvListViewList::HasRecord(const TListViewItem& item) const {
    return FindDriver(item) != nullptr;
}

void TCmpDrvListViewList::DrawPicture(TCanvas& canvas, const TListViewItem& item, const TRect& rect) {
    // Needs a row for which HasRecord is true, as the driver is used without a further check.
    const TPhotoBitmap* photo = FindDriver(item)->Photo();
    DrawPhotoOrPlaceholder(canvas, photo ? PhotoImage(*photo) : QImage(), SkinImages().DriverPlaceholder,
                           rect);
}

TColor TCmpDrvListViewList::ColumnColor(const TListViewItem& item, int column) const {
    const TDriverData* driver = FindDriver(item);
    // Until Settings exists, an interval of 180 days with 30 days of warning applies.
    const int interval = Settings ? Settings->DrvLicenseControlInterval : 180;
    const int warnDays = Settings ? Settings->DrvLicenseWarnDays() : 30;
    return driver ? DriverColumnColor(*driver, column, Date(), interval, warnDays) : clBlack;
}

} // namespace qelm
