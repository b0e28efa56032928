/*
 * Keeps the state of one header column and paints it as background, sort arrow and caption, in
 * that order. The value setters ignore an unchanged value. Caption, press, sort and alignment
 * changes repaint just this section, while width and visibility changes repaint the whole header,
 * since they affect where other columns lie.
 */
#include "chrome/section.h"
#include "chrome/list_images.h"
#include "chrome/list_view_header.h"
#include "chrome/row_text.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"

namespace qelm {

TSection::TSection(TListViewHeader* header, const std::string& caption, int index, int width)
    : Header(header), FCaption(caption), FIndex(index), FWidth(std::max(width, DefaultMinWidth)),
      FHeight(header ? header->height() : TListViewHeader::HeaderHeight) {}

void TSection::Changed() {
    if (Header)
        Header->RepaintSection(this);
}

void TSection::SetCaption(const std::string& value) {
    if (value == FCaption)
        return;
    FCaption = value;
    Changed();
}

void TSection::SetPressed(bool value) {
    if (value == FPressed)
        return;
    FPressed = value;
    Changed();
}

void TSection::SetSortOrder(TSortOrder value) {
    if (value == FSortOrder)
        return;
    FSortOrder = value;
    Changed();
}

void TSection::SetAlignment(int value) {
    if (value == FAlignment)
        return;
    FAlignment = value;
    Changed();
}

void TSection::SetWidth(int value) {
    // A width at or below MinWidth is ignored, not raised: with a minimum of 20, a request for 20
    // changes nothing and 21 is taken.
    if (value == FWidth || value <= MinWidth)
        return;
    FWidth = value;
    if (OnColumnResize)
        OnColumnResize(this, FIndex);
    if (Header)
        Header->Repaint();
}

void TSection::SetVisible(bool value) {
    if (value == FVisible)
        return;
    FVisible = value;
    if (Header)
        Header->Repaint();
}

void TSection::SetFixedWidth(int value) {
    // Zero means no fixed width, so it has to pass before the minimum check, which would reject
    // it.
    if (value == 0) {
        FFixedWidth = 0;
        return;
    }
    if (value == FFixedWidth || value <= MinWidth)
        return;
    FFixedWidth = value;
    // FWidth itself stays as it is; the callback and the repaint are needed only when the header
    // sizes its columns automatically and the two widths differ.
    if (FFixedWidth != FWidth && Header && Header->AutoColumnSize()) {
        if (OnColumnResize)
            OnColumnResize(this, FIndex);
        Header->Repaint();
    }
}

void TSection::Click(int index) {
    if (Header)
        Header->SectionClick(index);
}

void TSection::Paint(TCanvas& canvas, int index, const TRect& rect) const {
    if (!FVisible)
        return;
    // A pressed section moves its arrow and caption one pixel right and down.
    const int e = FPressed ? 1 : 0;
    PaintBackground(canvas, index, {rect.Left, rect.Top, rect.Right, rect.Top + FHeight});
    if (FSortOrder == soUp || FSortOrder == soDown)
        PaintArrow(canvas, rect, e);
    PaintCaption(canvas, rect, e);
}

void TSection::PaintBackground(TCanvas& canvas, int index, const TRect& rect) const {
    if (FPressed || FHot) {
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = FPressed ? SkinPressedColor : SkinHoverColor;
        canvas.FillRect(rect);
        return;
    }
    const TListImages& images = ListImages();
    const int leftCap = images.HeaderLeftCap.Width(), rightCap = images.HeaderRightCap.Width();
    // The middle goes first because it runs under the caps: with 4 px caps and a section from 0 to
    // 100 it covers 3 to 99, and the right cap then covers 96 to 100.
    canvas.StretchDraw({rect.Left + leftCap - 1, rect.Top, rect.Left + leftCap - 1 + rect.Width() - rightCap,
                        rect.Top + FHeight},
                       images.HeaderMiddle);
    // Later sections start their cap one pixel early, over the edge of the section before; the
    // first has no neighbour to overlap.
    canvas.Draw(index == 0 ? rect.Left : rect.Left - 1, rect.Top, images.HeaderLeftCap);
    canvas.Draw(rect.Right - rightCap, rect.Top, images.HeaderRightCap);
}

void TSection::PaintArrow(TCanvas& canvas, const TRect& rect, int e) const {
    const auto& arrow = SortArrow(FSortOrder);
    const int left = rect.Left + (FWidth - SortArrowWidth) / 2 + e, top = rect.Top + 2 + e;
    // Fuchsia marks the transparent pixels of the arrow, which let the background show.
    for (int j = 0; j < SortArrowHeight; ++j)
        for (int i = 0; i < SortArrowWidth; ++i)
            if (const TColor c = arrow[std::size_t(j * SortArrowWidth + i)]; c != clFuchsia)
                canvas.SetPixel(left + i, top + j, c);
}

void TSection::PaintCaption(TCanvas& canvas, const TRect& rect, int e) const {
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = clBlack;
    const QString caption = ToQString(FCaption);
    const int w = canvas.TextWidth(caption);
    // In a 100 px column a caption of 89 px is drawn whole, while one of 90 px is cut to a room of
    // 90 including the dots.
    if (w + 10 < FWidth) {
        canvas.TextOut(rect.Left + AlignedOffset(FAlignment, FWidth, w) + e, e + 6, caption);
        return;
    }
    // The cut text keeps at least one character and may still be too wide, so the clip holds it
    // inside the 5 px margins; restoring the painter keeps the clip from later drawing.
    canvas.Painter().save();
    canvas.Painter().setClipRect(TRect{rect.Left + 5, rect.Top, rect.Right - 5, rect.Bottom}.ToQRect());
    canvas.TextOut(rect.Left + 5 + e, e + 6, CutToFit(canvas, caption, FWidth - 10));
    canvas.Painter().restore();
}

} // namespace qelm
