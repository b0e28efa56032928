#pragma once
// The activity colours and the colour lists' palette that both activity pages share: read at the
// start and written at the save under the value names they have always had, and the palette's
// first sixteen rows changed through the colour dialog.

#include "chrome/xelt_color_list.h"
#include "mainwindow/activity_pages/color_list_rows.h"

class QWidget;

namespace qelm {

class TActivityColors {
public:
    // The colour dialog opens over the owner.
    explicit TActivityColors(QWidget* owner);

    const TColorPalette& Palette() const { return FPalette; }
    // The activity and use colours into the program's look values.
    void LoadColors();
    void LoadPalette();
    // The activity colours; the settings write the use colours with their own.
    void SaveColors() const;
    void SavePalette() const;
    // The dialog for a colour list's row. A confirmed colour of rows 0 to 15 becomes the palette's
    // and the list takes the whole palette; a later row keeps its choice to itself.
    void Choose(int row, TColorPalette& listPalette, TColor& color);

private:
    QWidget* FOwner;
    TColorPalette FPalette = DefaultColorPalette;
};

} // namespace qelm
