#pragma once
// A check list of drivers or vehicles, each row with a check box and, when colour
// choosing is on, a swatch: which records the activity views draw, and in which
// colour. Pseudo keys stand for entries without a record.
#include "chrome/owner_draw_list_box.h"
#include <array>
#include <functional>
#include <string>

namespace qelm {

inline constexpr const char* UnknownDriverKey = "D20000000000000000";
inline constexpr const char* UnknownCoDriverKey = "D10000000000000000";
inline constexpr const char* UnknownVehicleKey = "V10000000000000000";
inline constexpr const char* ManualVehicleKey = "M10000000000000000";

using TColorPalette = std::array<TColor, 24>;

class TXeltColorList : public TOwnerDrawListBox {
    Q_OBJECT
public:
    static constexpr int ColorRowHeight = 17;

    TXeltColorList(QWidget* parent, bool driverMode);

    void SetPalette(const TColorPalette& colors);
    TColor PaletteColor(int index) const;
    void AssignPaletteColors();
    void AddEntry(const std::string& key, bool checked);
    bool ColorSelectable() const { return FColorSelectable; }
    void SetColorSelectable(bool value);
    int HotIndex() const { return FHotIndex; }
    void SetHotIndex(int index);
    // The colour of the first checked row of the key; an unlisted key falls back to the unknown
    // driver or vehicle, and the caller's key changes with it.
    bool FindColor(std::string& key, TColor& color) const;
    bool Checked(int index) const { return ItemText(index)[0] == '+'; }
    TColor RowColor(int index) const { return TColor(ItemObject(index)); }
    // The name a row shows; empty for a key that names no record.
    std::string RowName(int index) const;

    std::function<void(int row, TColorPalette& palette, TColor& color)> OnChooseColor;
    std::function<void(int row)> OnColorChanged;
    std::function<void(int row)> OnCheckChanged;

protected:
    int MeasureItem(int) const override { return ColorRowHeight; }
    void DrawItem(TCanvas& canvas, int index, const TRect& rect) override;
    void MouseLeft() override { SetHotIndex(-1); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string RowKey(int index) const;
    void ChooseColor(int row);
    void ToggleCheck(int row);

    bool FBusy = false;
    TColorPalette FPalette{};
    bool FColorSelectable = false;
    int FHotIndex = -1;
    const bool FDriverMode;
};

} // namespace qelm
