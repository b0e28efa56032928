/*
 * Draws vehicle rows by looking up the row's key in the vehicles table on each call, with a
 * placeholder chosen by vehicle type.
 */
#include "chrome/cmp_veh_list_view_list.h"
#include "archive/vehicles_table.h"
#include "chrome/photo_image.h"
#include "controls/skin_images.h"

namespace qelm {

namespace {

TVehicleData* FindVehicle(const TListViewItem& item) {
    return VehiclesTable ? VehiclesTable->Find(item.Key) : nullptr;
}

} // namespace

bool TCmpVehListViewList::HasRecord(const TListViewItem& item) const {
    return FindVehicle(item) != nullptr;
}

void TCmpVehListViewList::DrawPicture(TCanvas& canvas, const TListViewItem& item, const TRect& rect) {
    // Needs a row for which HasRecord is true, since the lookup result is used directly.
    TVehicleData* vehicle = FindVehicle(item);
    const TPhotoBitmap* photo = vehicle->Photo();
    DrawPhotoOrPlaceholder(canvas, photo ? PhotoImage(*photo) : QImage(),
                           VehiclePlaceholder(vehicle->VehicleType), rect);
}

} // namespace qelm
