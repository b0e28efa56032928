#pragma once
// Driver rows with the driver's photo and the date colours of the branch page.
#include "chrome/photo_list_view_list.h"

namespace qelm {

class TCmpDrvListViewList : public TPhotoListViewList {
public:
    using TPhotoListViewList::TPhotoListViewList;

protected:
    bool HasRecord(const TListViewItem& item) const override;
    void DrawPicture(TCanvas& canvas, const TListViewItem& item, const TRect& rect) override;
    int TextLeft() const override { return 55; }
    TColor ColumnColor(const TListViewItem& item, int column) const override;
};

} // namespace qelm
