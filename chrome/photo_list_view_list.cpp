/*
 * Draws list rows with a picture before the texts, or hands them to the plain list drawing while
 * pictures are off. The picture switch also decides the row height, and DrawItem asks the derived
 * class for the record check, the picture and the text's left edge.
 */
#include "chrome/photo_list_view_list.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"

namespace qelm {

namespace {

constexpr TColor PhotoFrameColor = 0x606060;
constexpr int PhotoTextTop = 24;

} // namespace

TPhotoListViewList::TPhotoListViewList(QWidget* owner) : TListViewList(owner) {
    SetRowHeight(PhotoRowHeight);
    // The qualified call sets only the base's flag; the override would set the row height a second
    // time.
    TListViewList::SetShowPictures(true);
}

void TPhotoListViewList::SetShowPictures(bool value) {
    BeginUpdate();
    TListViewList::SetShowPictures(value);
    // Reads the flag back after the base call, so the height follows what the base reports.
    SetRowHeight(ShowPictures() ? PhotoRowHeight : PlainRowHeight);
    EndUpdate();
}

TColor TPhotoListViewList::ColumnColor(const TListViewItem&, int) const {
    return clBlack;
}

void TPhotoListViewList::DrawPhotoOrPlaceholder(TCanvas& canvas, const QImage& photo,
                                                const TBitmap& placeholder, const TRect& rect) {
    if (photo.isNull()) {
        canvas.Draw(rect.Left + 1, rect.Top + 1, placeholder);
        return;
    }
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = PhotoFrameColor;
    // Leaves one pixel around the photo: at left 0 a 40 px wide photo covers 2 to 42 and its frame
    // 1 to 43.
    canvas.FrameRect(
        {rect.Left + 1, rect.Top + 1, rect.Left + photo.width() + 3, rect.Top + photo.height() + 3});
    canvas.Draw(rect.Left + 2, rect.Top + 2, photo);
}

void TPhotoListViewList::DrawItem(TCanvas& canvas, int index, const TRect& rect, const std::string& columns) {
    if (!ShowPictures()) {
        TListViewList::DrawItem(canvas, index, rect, columns);
        return;
    }
    const TListViewItem& item = *Item(index);
    if (!HasRecord(item))
        return;
    FillBackground(canvas, index, rect);
    DrawPicture(canvas, item, rect);
    canvas.Font.Style = 0;
    DrawTexts(canvas, index, rect, columns, rect.Top + PhotoTextTop, TextLeft(), 15,
              [this, &item](TCanvas& c, int column) { c.Font.Color = ColumnColor(item, column); });
}

} // namespace qelm
