/*
 * Holds one header column, whose state is read through accessors and changed through setters that
 * call back into the header when a repaint is due. The header pointer may be null, in which case
 * the setters still store their values.
 */
#pragma once
// One column of the list view header: caption, width, visibility, alignment and
// the sort arrow it shows.
#include "chrome/list_view_types.h"
#include "platform/ui/geometry.h"
#include <functional>
#include <string>

namespace qelm {

class TCanvas;
class TListViewHeader;
class TSection;

using TOnColumnResize = std::function<void(TSection* section, int sectionIndex)>;

class TSection {
public:
    static constexpr int DefaultMinWidth = 20;

    TSection(TListViewHeader* header, const std::string& caption, int index, int width);

    const std::string& Caption() const { return FCaption; }
    int Index() const { return FIndex; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Pressed() const { return FPressed; }
    bool Hot() const { return FHot; }
    int FixedWidth() const { return FFixedWidth; }
    bool Visible() const { return FVisible; }
    int Alignment() const { return FAlignment; }
    TSortOrder SortOrder() const { return FSortOrder; }

    void SetCaption(const std::string& value);
    void SetPressed(bool value);
    void SetSortOrder(TSortOrder value);
    void SetAlignment(int value);
    void SetWidth(int value);
    void SetVisible(bool value);
    void SetFixedWidth(int value);
    // Hover changes from the header, which repaints.
    void SetHot(bool value) { FHot = value; }

    // Paint and Click can be overridden, so a section may be deleted through a TSection pointer.
    virtual ~TSection() = default;
    virtual void Paint(TCanvas& canvas, int index, const TRect& rect) const;
    virtual void Click(int index);

    // Not owned: the destructor leaves the header alone.
    TListViewHeader* Header = nullptr;
    // Checked only when a width is set; raising it later does not widen the section.
    int MinWidth = DefaultMinWidth;
    bool SortData = false;
    // May be left empty. SetWidth calls it after storing the new width and before the header
    // repaints.
    TOnColumnResize OnColumnResize;

private:
    void Changed();
    void PaintBackground(TCanvas& canvas, int index, const TRect& rect) const;
    void PaintArrow(TCanvas& canvas, const TRect& rect, int e) const;
    void PaintCaption(TCanvas& canvas, const TRect& rect, int e) const;

    std::string FCaption;
    // Passed to OnColumnResize; Paint and Click work with the index their caller gives instead.
    int FIndex;
    int FWidth;
    // Taken from the header once, at construction, so it does not follow a later change of the
    // header's height.
    int FHeight;
    bool FPressed = false;
    bool FHot = false;
    int FFixedWidth = 0;
    bool FVisible = true;
    int FAlignment = 0;
    TSortOrder FSortOrder = soNone;
};

} // namespace qelm
