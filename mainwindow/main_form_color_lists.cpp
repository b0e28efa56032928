// The colour dialog over the palette that the colour lists of both use lists share, and the
// selection tip that the views show once when the user first selects.
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "platform/shell/color_dialog.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

namespace qelm {

namespace {

// The palette entries that the dialog offers as its custom colours.
constexpr int CustomColorRows = 16;

} // namespace

// Rows 0 to 15 are the palette's own colours; a later row keeps its choice to itself.
void THobixMainForm_2934::TParts::ChooseListColor(int row, TColorPalette& listPalette, TColor& color) {
    TColor chosen = color;
    if (!ExecuteColorDialog(&Form, chosen, PaletteCustomColors(FColorPalette)))
        return;
    color = chosen;
    if (row < 0 || row >= CustomColorRows)
        return;
    FColorPalette[static_cast<std::size_t>(row)] = chosen;
    listPalette = FColorPalette;
}

void THobixMainForm_2934::TParts::ShowSelectionTip() {
    if (!Settings->ShowVehicleSelectionHint)
        return;
    const std::string text =
        LangText(2801) + "|" + LangText(2802) + "|" + LangText(2803) + "|" + LangText(2804);
    MsgBox.ShowAgain = true;
    MsgBox.ShowInfo(text, &Form, true);
    Settings->ShowVehicleSelectionHint = MsgBox.ShowAgain;
    Settings->Save();
}

} // namespace qelm
