#pragma once
// Vehicle rows with the vehicle's photo or the picture of its kind.
#include "chrome/photo_list_view_list.h"

namespace qelm {

class TCmpVehListViewList : public TPhotoListViewList {
public:
    using TPhotoListViewList::TPhotoListViewList;

protected:
    bool HasRecord(const TListViewItem& item) const override;
    void DrawPicture(TCanvas& canvas, const TListViewItem& item, const TRect& rect) override;
    int TextLeft() const override { return 89; }
};

} // namespace qelm
