#pragma once
// The rich-text label of the dialogs: bold, italic, underline and strike-out,
// nested font colours, backgrounds and sizes, line breaks, tab stops with a
// hanging indent, character entities and hover-sensitive links that report a
// click with their number and text.
#include "controls/markup_label_base.h"
#include "controls/placed_text.h"
#include "platform/ui/align.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TCanvas;

class TJaqoLabel : public TMarkupLabelBase {
    Q_OBJECT
public:
    using TOnGetLinkStyle = std::function<void(QObject* sender, int linkIndex, const std::string& linkText,
                                               TFont& fontNormal, TFont& fontHover)>;
    using TOnPaintBackground = std::function<void(QObject* sender, TCanvas& canvas, int width, int height)>;

    explicit TJaqoLabel(QWidget* owner);
    ~TJaqoLabel() override;

    void SetCaption(const QString& caption);
    void SetCaptionUTF8(const std::string& caption);
    const std::string& CaptionUTF8() const { return FCaptionUTF8; }
    void SetAutoSizeWidth(bool value);
    void SetAutoSizeHeight(bool value);
    void SetMaxWidth(int value);
    void SetTextAlignment(TAlignment value);
    void SetCompressSpaces(bool value);
    void SetTabWidth(int value);
    int TextHeight() const { return FTextHeight; }
    // Moves and sizes the label and lays it out again at once when the width changed, also
    // while it is hidden (Qt delivers a hidden widget's resize only when it shows).
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int value) { SetBounds(x(), y(), value, height()); }

    // The laid-out texts; a link's pieces carry its number.
    std::vector<TPlacedText> PlacedTexts() const;
    // The number of rebuilds so far.
    int RebuildCount() const { return FRebuildCount; }

    TOnGetLinkStyle OnGetLinkStyle;
    TOnPaintBackground OnPaintBackground;
    std::function<void()> OnHeightChanged;
    std::function<void()> OnWidthChanged;

protected:
    void Rebuild() override;
    void HoverChanged() override { RunLayout(); }
    std::string LinkText(int link) const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    struct TState;

    void BuildWords();
    void Layout();
    void RunLayout();
    void WidthChanged();
    // A link's font by its hover state, else Font with the item's colour, style and size.
    TFont ItemFont(int link, TColor color, TFontStyles style, int size) const;

    std::string FCaptionUTF8;
    bool FAutoSizeWidth = true;
    bool FAutoSizeHeight = true;
    int FMaxWidth = 0;
    TAlignment FTextAlignment = taLeftJustify;
    bool FCompressSpaces = false;
    int FTabWidth = 8;
    int FTextHeight = 0;
    int FLaidOutWidth = -1;
    int FRebuildCount = 0;
    std::unique_ptr<TState> FState;
};

} // namespace qelm
