/*
 * Paints one page tab as left cap, icon, stretched middle and right cap, then writes the caption
 * over them; the neighbours' states pick the caps, and the returned width follows from the
 * caption.
 */
#include "chrome/xelt_main_tab.h"
#include "chrome/main_tab_pictures.h"
#include "chrome/tab_shape.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <algorithm>

namespace qelm {

TXeltMainTab::TXeltMainTab(TXeltTabsHeader* header, int index, std::string caption, bool active, int kind)
    : TXeltTab(header, index, std::move(caption), active, 110, 35), Kind(kind) {}

int TXeltMainTab::PaintVisible(TCanvas& canvas, int left, int prev, int next) {
    // An out-of-range Kind would index past the width and icon tables below.
    const int kind = std::clamp(Kind, 0, 2);
    canvas.Font.SetSize(8);
    canvas.Font.Color = clBlack;
    canvas.Font.Style = Active ? fsBold : fsNone;
    const QString caption = ToQString(Caption);
    const int iconWidth = MainTabIconWidths[kind];
    // With no tab before it the caption starts 17 pixels further right. An inner tab with a
    // 20-pixel icon and a 50-pixel caption has textLeft 44 and width 118.
    const int textLeft = iconWidth + (prev == tsNone ? 41 : 24);
    const int width = textLeft + canvas.TextWidth(caption) + 24;

    const TMainTabPieces& pieces = MainTabPieces(Active ? mtActive : Hot ? mtHot : mtNormal);
    const TBitmap& leftCap = prev == tsNone ? pieces.FirstLeft : pieces.Left;
    const TBitmap& rightCap = next == tsActive && !Active ? pieces.RightBeforeActive : pieces.Right;
    const TBitmap& icon = pieces.Icons[std::size_t(kind)];
    const int rightLeft = left + width - rightCap.Width();
    canvas.Draw(left, 0, leftCap);
    canvas.Draw(left + leftCap.Width(), 0, icon);
    canvas.StretchDraw({left + leftCap.Width() + icon.Width(), 0, rightLeft, pieces.Middle.Height()},
                       pieces.Middle);
    canvas.Draw(rightLeft, 0, rightCap);
    canvas.Brush.Style = bsClear;
    canvas.TextOut(left + textLeft, 11, caption);
    return width;
}

} // namespace qelm
