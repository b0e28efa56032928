/*
 * Lists menu items as check boxes, radio buttons, titles and separators, and passes a click on a
 * row to its item. A row keeps a pointer to its TMenuItem and a copy of the caption; the copy sets
 * the row's height, where empty means hidden and "-" a separator, while tick, image and enabled
 * state are read from the item at each paint. UpdateCaptions must therefore run after a caption or
 * visibility changes. The caption helpers serve measuring and drawing alike, so that wrapped lines
 * fit the height reserved for them.
 */
#include "chrome/xelt_options_list.h"
#include "chrome/list_images.h"
#include "controls/menu_item.h"
#include "controls/skin_colors.h"
#include "controls/skin_images.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/look_values.h"
#include "startup/text_tools.h"
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qelm {

namespace {

// The low three bits of a menu item's Tag hold the layout and the bit of value 8 the indent: Tag
// 10 is 8 + 2, an indented radio button.
enum { LayoutCheck = 0, LayoutRadio = 2, LayoutTitle = 3 };
constexpr int IndentFlag = 8;
constexpr int SeparatorHeight = 9;
constexpr int RowHeight = 16;
constexpr int CaptionRightMargin = 3;

// -1 means no image; 0 and up index the skin's small images, and values below -1 stand for colour
// swatches.
bool HasImage(const TMenuItem& item) {
    return item.ImageIndex >= 0 || item.ImageIndex < -1;
}

std::string RowText(const TMenuItem& item) {
    // The empty text makes MeasureItem return 0, which hides the row.
    return item.isVisible() ? item.Caption() : std::string();
}

// Checked, checked hot, checked disabled, then the same unchecked.
std::size_t GlyphIndex(const TMenuItem& item, bool hot) {
    const std::size_t state = !item.isEnabled() ? 2 : hot ? 1 : 0;
    // Disabled wins over hot. An unchecked hot item gives 3 + 1 = 4, a checked disabled one 2.
    return (item.Checked ? 0 : 3) + state;
}

} // namespace

TColor OptionSwatchColor(int imageIndex) {
    switch (imageIndex) {
    case -2:
        return DriveColor;
    case -3:
        return BreakColor;
    case -4:
        return WorkColor;
    case -5:
        return AvailColor;
    case -10:
    // Shares its colour with -10; DrawImage tells it apart by a white bar.
    case -11:
        return ShiftColor;
    case -12:
        return RedTRZColor;
    case -13:
        return FullTRZColor;
    case -14:
        return RedWRZColor;
    case -15:
        return FullWRZColor;
    case -16:
        return CompColor;
    default:
        return UnknownColor;
    }
}

TXeltOptionsList::TXeltOptionsList(QWidget* owner) : TOwnerDrawListBox(owner) {}

void TXeltOptionsList::AddMenuItem(TMenuItem* item) {
    // The row stores the item's address, so the item must stay alive as long as its row.
    AddItem(RowText(*item), std::intptr_t(item));
}

TMenuItem* TXeltOptionsList::MenuItem(int index) const {
    return reinterpret_cast<TMenuItem*>(ItemObject(index));
}

void TXeltOptionsList::UpdateCaptions() {
    for (int i = 0; i < Count(); ++i)
        if (const TMenuItem* item = MenuItem(i))
            SetItemText(i, RowText(*item));
    ItemsChanged();
}

void TXeltOptionsList::SetHotIndex(int index) {
    if (index == FHotIndex)
        return;
    FHotIndex = index;
    Repaint();
}

int TXeltOptionsList::CaptionLeft(int index) const {
    const TMenuItem* item = MenuItem(index);
    if (!item)
        return 0;
    const int x = (item->Tag & IndentFlag) ? 21 : 3;
    // A title has no glyph and starts at the margin itself. Otherwise a plain check box gives 3 +
    // 18 = 21 and an indented one with an image 21 + 36 = 57.
    if ((item->Tag & 7) == LayoutTitle)
        return x;
    return x + (HasImage(*item) ? 36 : 18);
}

void TXeltOptionsList::SetCaptionFont(TCanvas& c, const TMenuItem& item) const {
    c.Font = Font;
    c.Font.Style = (item.Tag & 7) == LayoutTitle ? fsBold : fsNone;
}

int TXeltOptionsList::CaptionWidth(int index) const {
    const TMenuItem* item = MenuItem(index);
    const std::string& text = ItemText(index);
    // Hidden rows and separators count as 0, and NeededWidth skips them.
    if (!item || text.empty() || text == "-")
        return 0;
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas c(painter);
    SetCaptionFont(c, *item);
    return c.TextWidth(ToQString(RemoveAmpersands(item->Caption())));
}

int TXeltOptionsList::CaptionRoom(int index) const {
    return ClientWidth() - CaptionLeft(index) - CaptionRightMargin;
}

int TXeltOptionsList::CaptionLines(int index) const {
    const int width = CaptionWidth(index);
    const int room = CaptionRoom(index);
    // A row without an item leaves here too, since its width is 0, so MenuItem can be dereferenced
    // below.
    if (width <= room || room <= 0)
        return 1;
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas c(painter);
    SetCaptionFont(c, *MenuItem(index));
    const QString caption = ToQString(RemoveAmpersands(MenuItem(index)->Caption()));
    TRect r{0, 0, room, 0};
    const int height = c.DrawText(caption, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // Rounds up to whole lines: a height of 31 with 15 per line gives 45 / 15 = 3, a height of 30
    // gives 2.
    return std::max(1, (height + c.TextHeight(caption) - 1) / c.TextHeight(caption));
}

// Finds the client width at which no caption has to wrap; 0 when there is no caption to show.
int TXeltOptionsList::NeededWidth() const {
    int needed = 0;
    for (int i = 0; i < Count(); ++i)
        if (const int width = CaptionWidth(i); width > 0)
            needed = std::max(needed, CaptionLeft(i) + width + CaptionRightMargin);
    return needed;
}

int TXeltOptionsList::MeasureItem(int index) const {
    const std::string& text = ItemText(index);
    // A caption of three lines makes a row of 48 pixels.
    return text.empty() ? 0 : text == "-" ? SeparatorHeight : RowHeight * CaptionLines(index);
}

void TXeltOptionsList::DrawImage(TCanvas& c, const TMenuItem& item, int x, int top) const {
    if (item.ImageIndex >= 0) {
        // The 18 pixels to the left belong to the check or radio glyph.
        SkinImages().SmallSkinImages.Draw(c, x + 18, top + 1, item.ImageIndex);
        return;
    }
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Brush.Color = OptionSwatchColor(item.ImageIndex);
    c.Rectangle(x + 18, top + 1, x + 32, top + 15);
    if (item.ImageIndex == -11) {
        c.Brush.Color = clWhite;
        c.FillRect({x + 19, top + 7, x + 31, top + 9});
    }
}

void TXeltOptionsList::DrawItem(TCanvas& c, int index, const TRect& rect) {
    const TMenuItem* item = MenuItem(index);
    if (!item)
        return;
    const int layout = item->Tag & 7;
    const bool separator = ItemText(index) == "-";
    // Titles, separators and disabled items do not light up under the mouse.
    const bool hot = index == FHotIndex && item->isEnabled() && !separator && layout != LayoutTitle;
    c.Brush.Color = hot ? SkinHoverColor : clWhite;
    c.FillRect(rect);
    if (separator) {
        c.Pen.Color = clGray;
        c.MoveTo(rect.Left + 21, rect.Top + 4);
        c.LineTo(rect.Left + 71, rect.Top + 4);
        return;
    }
    const int x = rect.Left + ((item->Tag & IndentFlag) ? 21 : 3);
    if (HasImage(*item))
        DrawImage(c, *item, x, rect.Top);
    const TListImages& images = ListImages();
    if (layout == LayoutRadio)
        c.Draw(x, rect.Top + 2, images.OptionRadios[GlyphIndex(*item, hot)]);
    else if (layout == LayoutCheck)
        c.Draw(x, rect.Top + 1, images.OptionCheckBoxes[GlyphIndex(*item, hot)]);
    c.Brush.Style = bsClear;
    SetCaptionFont(c, *item);
    c.Font.Color = item->isEnabled() ? clBlack : clGray;
    const QString caption = ToQString(RemoveAmpersands(item->Caption()));
    if (CaptionLines(index) == 1) {
        c.TextOut(rect.Left + CaptionLeft(index), rect.Top + 1, caption);
        return;
    }
    TRect captionRect{rect.Left + CaptionLeft(index), rect.Top + 1,
                      rect.Left + CaptionLeft(index) + CaptionRoom(index), rect.Bottom};
    // Wraps within CaptionRoom, the width CaptionLines measured with, so the text takes the line
    // count the row was sized for.
    c.DrawText(caption, captionRect, DT_WORDBREAK | DT_NOPREFIX);
}

void TXeltOptionsList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Pixel 0 on either axis counts as outside, which clears the hot row.
    const bool inside = p.x() > 0 && p.x() < ClientWidth() && p.y() > 0 && p.y() < ClientHeight();
    SetHotIndex(inside ? ItemAt(p) : -1);
}

void TXeltOptionsList::mouseReleaseEvent(QMouseEvent* event) {
    // A menu item's action may pump messages; a second click must wait for it.
    if (FBusy)
        return;
    FBusy = true;
    if (const int row = ItemAt(event->position().toPoint()); row >= 0) {
        // The row becomes the current one before its action runs.
        SetItemIndex(row);
        if (TMenuItem* item = MenuItem(row))
            item->Click();
    }
    FBusy = false;
    // The action may have changed ticks, which are read from the items while painting.
    Repaint();
}

} // namespace qelm
