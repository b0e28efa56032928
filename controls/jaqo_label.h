#pragma once
// The rich-text label of the dialogs: bold, italic, underline and strike-out,
// nested font colours, backgrounds and sizes, line breaks, tab stops with a
// hanging indent, character entities and hover-sensitive links that report a
// click with their number and text.
#include "controls/placed_text.h"
#include "platform/ui/align.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include "platform/ui/geometry.h"
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TCanvas;

class TJaqoLabel : public QWidget, public TFontControl {
public:
    using TOnLinkClicked = std::function<void(QObject* sender, int linkIndex, const std::string& linkText)>;
    using TOnGetLinkStyle = std::function<void(QObject* sender, int linkIndex, const std::string& linkText,
                                               TFont& fontNormal, TFont& fontHover)>;
    using TOnPaintBackground = std::function<void(QObject* sender, TCanvas& canvas, int width, int height)>;

    explicit TJaqoLabel(QWidget* owner);
    ~TJaqoLabel() override;

    void SetCaption(const QString& caption);
    const QString& Caption() const { return FCaption; }
    void SetCaptionUTF8(const std::string& caption);
    const std::string& CaptionUTF8() const { return FCaptionUTF8; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return FFont; }
    void SetLinkFontNormal(const TFont& font);
    const TFont& LinkFontNormal() const { return FLinkFontNormal; }
    void SetLinkFontHover(const TFont& font);
    const TFont& LinkFontHover() const { return FLinkFontHover; }
    void SetAutoSizeWidth(bool value);
    void SetAutoSizeHeight(bool value);
    void SetMaxWidth(int value);
    void SetTextAlignment(TAlignment value);
    void SetCompressSpaces(bool value);
    void SetTabWidth(int value);
    int TextHeight() const { return FTextHeight; }
    void SetColor(TColor value);
    TColor Color() const { return FColor; }

    // The laid-out texts; a link's pieces carry its number.
    std::vector<TPlacedText> PlacedTexts() const;
    // The number of rebuilds so far.
    int RebuildCount() const { return FRebuildCount; }

    TOnLinkClicked OnLinkClicked;
    TOnGetLinkStyle OnGetLinkStyle;
    TOnPaintBackground OnPaintBackground;
    std::function<void()> OnHeightChanged;
    std::function<void()> OnWidthChanged;

    TFont& ControlFont() override { return FFont; }
    void FontChanged() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    struct TState;

    void BuildWords();
    void Rebuild();
    void Layout();
    void RunLayout();
    void MouseLeft();
    bool IsLinkHovered(int number) const;
    // A link's font by its hover state, else Font with the item's colour, style and size.
    TFont ItemFont(int link, TColor color, TFontStyles style, int size) const;

    QString FCaption;
    std::string FCaptionUTF8;
    TFont FFont{"Tahoma", 8};
    TFont FLinkFontNormal;
    TFont FLinkFontHover;
    TColor FColor = 0xF0F0F0;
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
