#pragma once
// The items of a pop-up menu as an always-open list: check and radio rows, bold
// section titles, separators, icons or activity colour swatches. The menu items
// stay the source of truth: every paint reads them and a click runs them.
#include "chrome/owner_draw_list_box.h"

namespace qelm {

class TMenuItem;

class TXeltOptionsList : public TOwnerDrawListBox {
    Q_OBJECT
public:
    explicit TXeltOptionsList(QWidget* owner);

    void AddMenuItem(TMenuItem* item);
    void UpdateCaptions();
    void Refresh() { Repaint(); }
    int HotIndex() const { return FHotIndex; }
    void SetHotIndex(int index);
    TMenuItem* MenuItem(int index) const;
    // Where the row's caption starts, from the row's left edge.
    int CaptionLeft(int index) const;
    // The caption's width in the font it is drawn with; 0 for separators and hidden rows.
    int CaptionWidth(int index) const;
    // The client width that shows every caption whole on one line.
    int NeededWidth() const;
    // The lines the caption takes: a caption wider than its room wraps at word breaks, and its
    // row grows by a line height for each further line.
    int CaptionLines(int index) const;

protected:
    int MeasureItem(int index) const override;
    void DrawItem(TCanvas& canvas, int index, const TRect& rect) override;
    void MouseLeft() override { SetHotIndex(-1); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawImage(TCanvas& canvas, const TMenuItem& item, int x, int top) const;
    // The caption's rectangle within a row's rectangle; `measure` gives the wrapped height.
    int CaptionRoom(int index) const;
    void SetCaptionFont(TCanvas& canvas, const TMenuItem& item) const;

    bool FBusy = false;
    int FHotIndex = -1;
};

// The activity colour of a swatch's image index below -1.
TColor OptionSwatchColor(int imageIndex);

} // namespace qelm
