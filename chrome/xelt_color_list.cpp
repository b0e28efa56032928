/*
 * Draws a check list and handles its clicks, keeping the state of a row in the list box item
 * itself: the text is a "+" or "-" mark followed by the key, and the item object is the row's
 * colour. Painting, FindColor and the mouse handlers all read that pair, so AddEntry and
 * ToggleCheck must keep the mark in front. A released button either asks the owner for a colour or
 * flips the mark, and then tells the owner.
 */
#include "chrome/xelt_color_list.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "chrome/list_images.h"
#include "controls/skin_images.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include <QMouseEvent>

namespace qelm {

TXeltColorList::TXeltColorList(QWidget* parent, bool driverMode)
    : TOwnerDrawListBox(parent), FDriverMode(driverMode) {}

// Rows keep their colours until AssignPaletteColors hands out the new ones.
void TXeltColorList::SetPalette(const TColorPalette& colors) {
    FPalette = colors;
    Repaint();
}

// An index outside the palette gets the first colour, so row 24 looks like row 0.
TColor TXeltColorList::PaletteColor(int index) const {
    return index >= 0 && index < int(FPalette.size()) ? FPalette[std::size_t(index)] : FPalette[0];
}

void TXeltColorList::AssignPaletteColors() {
    for (int i = 0; i < Count(); ++i)
        SetItemObject(i, std::intptr_t(PaletteColor(i)));
    Repaint();
}

// The colour starts as 0 and is set later by AssignPaletteColors or ChooseColor.
void TXeltColorList::AddEntry(const std::string& key, bool checked) {
    AddItem((checked ? "+" : "-") + key, 0);
}

void TXeltColorList::SetColorSelectable(bool value) {
    if (value == FColorSelectable)
        return;
    FColorSelectable = value;
    Repaint();
}

void TXeltColorList::SetHotIndex(int index) {
    if (index == FHotIndex)
        return;
    FHotIndex = index;
    Repaint();
}

// Cuts off the check mark; the text must not be empty, or substr throws.
std::string TXeltColorList::RowKey(int index) const {
    return Trim(ItemText(index).substr(1));
}

bool TXeltColorList::FindColor(std::string& key, TColor& color) const {
    color = 0;
    bool listed = false;
    for (int i = 0; i < Count(); ++i) {
        if (RowKey(i) != key)
            continue;
        if (Checked(i)) {
            color = RowColor(i);
            return true;
        }
        listed = true;
    }
    // A key that is listed but unchecked is a plain no, with colour 0 and the key unchanged; only
    // an unlisted key goes on to the fallback.
    if (listed)
        return false;
    const std::string fallback = FDriverMode ? UnknownDriverKey : UnknownVehicleKey;
    // Ends the recursion: the second call carries the fallback key and stops here if that is not
    // listed either.
    if (key == fallback)
        return false;
    key = fallback;
    return FindColor(key, color);
}

std::string TXeltColorList::RowName(int index) const {
    const std::string key = RowKey(index);
    if (FDriverMode) {
        if (key == UnknownDriverKey)
            return LangText(1541);
        if (key == UnknownCoDriverKey)
            return LangText(1542);
        const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
        return driver ? driver->Surname + ", " + driver->FirstNames : std::string();
    }
    if (key == UnknownVehicleKey)
        return LangText(1147);
    if (key == ManualVehicleKey)
        return LangText(2028);
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    return vehicle ? vehicle->DisplayName() : std::string();
}

void TXeltColorList::DrawItem(TCanvas& c, int index, const TRect& rect) {
    if (index == FHotIndex)
        c.StretchDraw(rect, SkinImages().SelectionGradient);
    else
        c.FillRect(rect);
    // The mark counts here, so a key of up to eight characters leaves its row with background
    // only.
    if (ItemText(index).size() <= 9)
        return;
    const int y = rect.Top + 2;
    c.Draw(rect.Left + 2, y, ListImages().ColorCheckBoxes[Checked(index) ? 1 : 0]);
    if (FColorSelectable) {
        c.Pen.Color = clBlack;
        c.Brush.Color = RowColor(index);
        c.Rectangle(rect.Left + 18, y, rect.Left + 31, rect.Bottom - 2);
    }
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    c.TextOut(rect.Left + (FColorSelectable ? 35 : 22), y, ToQString(RowName(index)));
}

void TXeltColorList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // While a button is held, Qt also sends moves from outside the list; these clear the hot row.
    const bool inside = p.x() > 0 && p.x() < ClientWidth() && p.y() > 0 && p.y() < ClientHeight();
    SetHotIndex(inside ? ItemAt(p) : -1);
}

void TXeltColorList::ChooseColor(int row) {
    SetItemIndex(row);
    TColor color = RowColor(row);
    // The handler gets the palette and the colour by reference: changes to the palette stay in
    // this list, and the colour goes into the row afterwards. Without a handler the row keeps its
    // colour.
    if (OnChooseColor)
        OnChooseColor(row, FPalette, color);
    SetItemObject(row, std::intptr_t(color));
    if (OnColorChanged)
        OnColorChanged(row);
}

void TXeltColorList::ToggleCheck(int row) {
    SetItemIndex(row);
    std::string text = ItemText(row);
    text[0] = text[0] == '+' ? '-' : '+';
    SetItemText(row, text);
    if (OnCheckChanged)
        OnCheckChanged(row);
}

void TXeltColorList::mouseReleaseEvent(QMouseEvent* event) {
    // The owner's colour dialog may pump messages; a second click must wait for it.
    if (FBusy)
        return;
    FBusy = true;
    const QPoint p = event->position().toPoint();
    if (const int row = ItemAt(p); row >= 0) {
        // Matches the swatch that DrawItem paints from 18 to 31; a click elsewhere on the row
        // toggles the check.
        if (FColorSelectable && p.x() > 17 && p.x() < 32)
            ChooseColor(row);
        else
            ToggleCheck(row);
    }
    FBusy = false;
    Repaint();
}

} // namespace qelm
