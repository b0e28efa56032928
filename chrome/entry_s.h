#pragma once
// A command of a tool bar: icon, caption and short caption, hover and press
// state. The window that owns the tool bar keeps its entries.
#include "chrome/tool_bar_layout.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include <QString>
#include <functional>
#include <string>

namespace qelm {

class TCanvas;
class TFont;
class TImageList;
class TToolBarS;

class TEntryS {
public:
    explicit TEntryS(std::string caption);
    virtual ~TEntryS() = default;
    TEntryS(const TEntryS&) = delete;
    TEntryS& operator=(const TEntryS&) = delete;

    const std::string& Caption() const { return FCaption; }
    const std::string& ShortCaption() const { return FShortCaption; }
    bool Visible() const { return FVisible; }
    bool Enabled() const { return FEnabled; }
    int ImageIndex() const { return FImageIndex; }
    int HotImageIndex() const { return FHotImageIndex; }
    // A new caption, short caption or visibility lays the tool bar out again.
    void SetCaption(const std::string& value);
    void SetShortCaption(const std::string& value);
    void SetVisible(bool value);
    void SetImageIndex(int value);
    void SetHotImageIndex(int value);
    void SetEnabled(bool value);
    void Invalidate();

    virtual void Click(int x);
    // Paints into rect's left (Side 3) or right end and sets Width.
    virtual void Paint(TCanvas& canvas, TRect rect);
    virtual int GetIconWidth() const;
    virtual int GetShortWidth(const TFont& font) const;
    virtual int GetFullWidth(const TFont& font) const;

    TToolBarS* ToolBar = nullptr;
    // The owner's name for the entry, for the test trace.
    std::string Name;
    std::function<void(TEntryS*)> OnClick;
    int DisplayMode = dmFull;
    int Side = 3; // 3 from the left edge, 4 from the right edge
    bool Hot = false;
    int PressX = 0;
    int Width = 100;
    int Height = 22;
    bool IsRadio = false;
    const TImageList* ImageList = nullptr;
    bool Down = false;
    int GroupIndex = 0;

protected:
    QString DisplayText() const;
    // Fills rect's part as wide as the entry and returns it.
    TRect PlaceAndFill(TCanvas& canvas, TRect rect, TColor color) const;
    void DrawImage(TCanvas& canvas, int index, int x, int y) const;
    // The image in grey, the average of its three colour bytes.
    void DrawGreyImage(TCanvas& canvas, const TImageList& list, int index, int x, int y) const;
    void DrawCaption(TCanvas& canvas, const TRect& r, int x, bool shifted) const;
    int TextWidth(const TFont& font, const std::string& text) const;

private:
    void Relayout();
    std::string FCaption;
    std::string FShortCaption;
    bool FVisible = true;
    bool FEnabled = true;
    int FImageIndex = 0;
    int FHotImageIndex = -1;
};

} // namespace qelm
