/*
 * Draws each sync target as a two-line row, asking RowOf for its texts at paint time, and turns
 * mouse presses into a selection and callbacks.
 */
#include "dialogs/sync_target_list.h"
#include "controls/skin_images.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QMouseEvent>

namespace qelm {

TSyncTargetList::TSyncTargetList(QWidget* owner) : TOwnerDrawListBox(owner) {
    setFrameShape(QFrame::NoFrame);
}

void TSyncTargetList::DrawItem(TCanvas& c, int index, const TRect& rect) {
    if (index == ItemIndex()) {
        c.StretchDraw(rect, SkinImages().SelectionGradient);
    } else {
        c.Brush.Color = clWhite;
        c.Pen.Color = clWhite;
        c.FillRect(rect);
    }
    if (!RowOf)
        return;
    const TSyncRow row = RowOf(index);
    // A clear brush keeps the text from painting over the gradient.
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    c.Font.Style = fsBold;
    const QString name = ToQString(row.Name);
    const TPoint at = NamePoint(rect);
    c.TextOut(at.X, at.Y, name);
    // Measured while the font is still bold; a 50 pixel name starts at 4 and its mode at 62.
    const int nameWidth = c.TextWidth(name);
    c.Font.Style = 0;
    c.TextOut(ModeLeft(rect, nameWidth), at.Y, ToQString("(" + row.Mode + ")"));
    c.Font.Color = clGray;
    const TPoint place = PlacePoint(rect);
    c.TextOut(place.X, place.Y, ToQString(row.Place));
}

void TSyncTargetList::mousePressEvent(QMouseEvent* event) {
    const int index = ItemAt(event->position().toPoint());
    if (index < 0)
        return;
    SetItemIndex(index);
    Repaint();
    if (OnSelect)
        OnSelect();
}

void TSyncTargetList::mouseDoubleClickEvent(QMouseEvent*) {
    // Goes by the selection, which the first press of the double click has set.
    if (ItemIndex() >= 0 && OnDoubleClick)
        OnDoubleClick();
}

} // namespace qelm
