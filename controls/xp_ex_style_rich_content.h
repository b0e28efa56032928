#pragma once
// One item of the main window's pop-up menus: a bold caption with a wrapped
// description below when its hint says more than its caption, grey section
// titles ("- Title") that cannot be chosen, a hover fill in the skin colour and
// a font charset per caption ("238|Text").
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include <QKeySequence>
#include <QSize>
#include <QString>

class QAction;

namespace qelm {

class TCanvas;
class TImageList;

// The font charset of menu captions; the language routine sets it.
extern int MenuCharset;

struct TCharsetCaption {
    QString Text;
    int Charset;
};
// "238|Text" is Text in charset 238; without a number before "|" the text after it in MenuCharset.
TCharsetCaption SplitCharsetCaption(const QString& caption);

// The colours the items draw with.
struct TMenuColorMap {
    TColor Color;
    TColor MenuColor;
    TColor SelectedColor;
    TColor BtnFrameColor;
    TColor FontColor;
    TColor ShadowColor;
};
const TMenuColorMap& MenuColorMap();

inline constexpr int MenuGlyphColumn = 24;
inline constexpr int MenuCaptionLeft = 28;
inline constexpr int MenuShortCutRight = 8;

struct TMenuItemLook {
    bool Selected = false;
    bool Enabled = true;
    const TImageList* Images = nullptr;
};

class TXPExStyleRichContent {
public:
    explicit TXPExStyleRichContent(const QAction* action) : FAction(action) {}

    QString Caption() const;
    bool HasDescription() const;
    QString Description() const;
    bool IsSectionHeader() const;
    QString SectionTitle() const;
    bool IsSeparator() const;

    int CaptionHeight(TCanvas& canvas);
    int DescriptionHeight(TCanvas& canvas);
    int ContentWidth(TCanvas& canvas);
    int CaptionWidth(TCanvas& canvas);
    // The item's size, computed once from the inherited bounds.
    QSize CalcBounds(TCanvas& canvas, QSize inherited);

    void Draw(TCanvas& canvas, const TRect& r, const TMenuItemLook& look);
    void DrawBackground(TCanvas& canvas, const TRect& r, const TMenuItemLook& look);
    void DrawGlyph(TCanvas& canvas, const TRect& r, const TMenuItemLook& look);
    void DrawText(TCanvas& canvas, TRect r, const TMenuItemLook& look);

    const int ExtraWidth = 31;

private:
    void MeasureShortCut(TCanvas& canvas);
    bool Checked() const;
    int ImageIndex() const;

    const QAction* FAction;
    bool FShortCutMeasured = false;
    QKeySequence FMeasuredShortCut;
    int FShortCutWidth = 0;
    int FCaptionHeightCache = -1;
    QString FCaptionCache;
    int FDescriptionHeightCache = -1;
    QString FDescriptionCache;
    int FCaptionWidthCache = -1;
    QSize FBounds;
};

} // namespace qelm
