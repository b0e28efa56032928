/*
 * Paints a sub-page tab from three pictures, with the middle one stretched between two fixed caps,
 * draws the caption over them and returns the total width.
 */
#include "chrome/xelt_page_control_tab.h"
#include "chrome/tab_shape.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "ui/page_tab_pictures.h"

namespace qelm {

namespace {
constexpr int PieceTop = 3;
}

TXeltPageControlTab::TXeltPageControlTab(TXeltTabsHeader* header, int index, std::string caption, bool active)
    : TXeltTab(header, index, std::move(caption), active, 80, 27) {}

int TXeltPageControlTab::PaintVisible(TCanvas& canvas, int left, int prev, int next) {
    const TPageTabLook look = PageTabLook(Active, Hot, prev == tsNone, next == tsActive);
    canvas.Font.SetSize(8);
    canvas.Font.Color = look.CaptionColor;
    canvas.Font.Style = Active ? fsBold : fsNone;
    const QString caption = ToQString(Caption);
    // Measured after the font is set, because the bold caption of an active tab is wider than the
    // plain one.
    const int width = PageTabWidth(canvas.TextWidth(caption), look);
    const int rightLeft = left + width - look.Right->Width();
    canvas.Draw(left, PieceTop, *look.Left);
    canvas.StretchDraw({left + look.Left->Width(), PieceTop, rightLeft, PieceTop + look.Middle->Height()},
                       *look.Middle);
    canvas.Draw(rightLeft, PieceTop, *look.Right);
    // A clear brush keeps the text from covering the tab pictures with a filled box.
    canvas.Brush.Style = bsClear;
    canvas.TextOut(left + look.CaptionOffset, 7, caption);
    return width;
}

} // namespace qelm
