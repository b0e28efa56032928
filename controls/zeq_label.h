#pragma once
// The program's plain label: drawn by itself, sized to its text, with a small
// set of inline tags (bold, italic, underline, colour, size, font name, line
// break, tab position, one link) and an access key for a focus control.
#include "platform/ui/dialog_key.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include "platform/ui/geometry.h"
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

class TCanvas;

using TLinkCallback = std::function<void(QObject* sender, int index)>;

// What NextLabelPart found at the end of a part.
struct TLabelPartInfo {
    bool IsBreak = false;
    bool LinkStart = false;
    bool LinkEnd = false;
    bool IsTab = false;
    int TabPos = 0;
    bool IsUTF8 = false;
};

class TZeqLabelBase : public QWidget, public TFontControl, public TDialogKeyTarget {
    Q_OBJECT
public:
    explicit TZeqLabelBase(QWidget* owner);

    // Splits the next part off rest and applies the tag that ends it to font.
    void NextLabelPart(std::string& part, std::string& rest, TFont& font, TLabelPartInfo& info);
    // The largest part height and font descent over the whole text.
    void MeasureParts(TCanvas& canvas, const std::string& text, int& height, int& descent);
    // Draws, or with DT_CALCRECT measures, the text part by part.
    virtual void DrawParts(TCanvas& canvas, TRect& rect, unsigned flags, int& descent);
    virtual void AdjustBounds();

    void SetCaption(const std::string& caption);
    std::string Caption() const { return FCaption; }
    void SetAutoSize(bool value);
    void SetAutoSizeHeight(bool value);
    void SetWordWrap(bool value);
    void SetShowAccelChar(bool value);
    void SetTransparent(bool value);
    bool Transparent() const { return FTransparent; }
    void SetColor(TColor value);
    TColor Color() const { return FColor; }
    bool WordWrap() const { return FWordWrap; }
    void SetLinkNormalColor(TColor value);
    void SetLinkActiveColor(TColor value);
    void SetLinkNormalStyle(TFontStyles value);
    void SetLinkActiveStyle(TFontStyles value);
    void SetFocusControl(QWidget* control) { FFocusControl = control; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return FFont; }
    TRect LinkRect() const { return FLinkRect; }
    bool LinkHovered() const { return FHovered; }

    TLinkCallback LinkCallBack;
    std::function<void()> OnClick;

    TFont& ControlFont() override { return FFont; }
    void FontChanged() override { AdjustBounds(); }
    bool DialogKey(int, Qt::KeyboardModifiers) override { return false; }
    // The access key moves the focus to the focus control.
    bool DialogChar(QChar typed) override;

protected:
    virtual std::string GetLabelText() const { return FCaption; }
    // Whether "<u8>" is a tag of this label.
    virtual bool HasUtf8Tag() const { return true; }
    virtual TFontStyles LinkStyleFor(bool hovered) const {
        return hovered ? FLinkActiveStyle : FLinkNormalStyle;
    }
    // The link was clicked.
    virtual void LinkClicked();
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    bool event(QEvent* event) override;

private:
    void DrawSingleLine(TCanvas& canvas, TRect& rect, unsigned flags, int& descent, const std::string& text);
    void DrawWrapped(TCanvas& canvas, TRect& rect, unsigned flags, int& descent, const std::string& text);
    int MeasurePart(TCanvas& canvas, const std::string& part, TRect& rect, unsigned flags);
    void ApplyArialRule(TCanvas& canvas, std::string& part, TRect& rect) const;
    void MouseLeft();
    void Click();

    std::string FCaption;
    TFont FFont{"Tahoma", 8};
    TColor FColor = 0xF0F0F0;
    bool FAutoSize = true;
    bool FAutoSizeHeight = false;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    TColor FLinkNormalColor = 0x800000;
    TColor FLinkActiveColor = 0xFF0000;
    TFontStyles FLinkNormalStyle = 0;
    TFontStyles FLinkActiveStyle = fsUnderline;
    QPointer<QWidget> FFocusControl;
    TRect FLinkRect;
    bool FHovered = false;
    TColor FSavedColor;
    int FShortcutId = 0;
};

class TZeqLabel : public TZeqLabelBase {
    Q_OBJECT
public:
    using TZeqLabelBase::TZeqLabelBase;
};

} // namespace qelm
