#pragma once
// Rows of drivers or vehicles, 61 px high with the record's photo before the
// texts while ShowPictures is on, plain 17-px rows otherwise.
#include "chrome/list_view_list.h"
#include <QImage>

namespace qelm {

class TBitmap;

class TPhotoListViewList : public TListViewList {
public:
    static constexpr int PhotoRowHeight = 61;

    explicit TPhotoListViewList(QWidget* owner);
    void SetShowPictures(bool value) override;

protected:
    void DrawItem(TCanvas& canvas, int index, const TRect& rect, const std::string& columns) override;
    // A row whose key names no record stays unpainted.
    virtual bool HasRecord(const TListViewItem& item) const = 0;
    virtual void DrawPicture(TCanvas& canvas, const TListViewItem& item, const TRect& rect) = 0;
    // Where column 0 starts, after the picture.
    virtual int TextLeft() const = 0;
    virtual TColor ColumnColor(const TListViewItem& item, int column) const;
    // The thumbnail at (2, 2) in a 1-px frame, or the placeholder at (1, 1).
    static void DrawPhotoOrPlaceholder(TCanvas& canvas, const QImage& photo, const TBitmap& placeholder,
                                       const TRect& rect);
};

} // namespace qelm
