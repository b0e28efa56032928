#pragma once
// The hint label of the activity views: a smaller markup than the rich-text
// label's (styles, colours, links, breaks and relative tabs), one line height,
// laid out again at every paint.
#include "controls/placed_text.h"
#include "platform/ui/align.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TXeltXLabel : public QWidget, public TFontControl {
public:
    using TOnLinkClicked = std::function<void(QObject* sender, int linkIndex, const std::string& linkText)>;

    explicit TXeltXLabel(QWidget* owner);
    ~TXeltXLabel() override;

    void SetCaption(const QString& caption);
    const QString& Caption() const { return FCaption; }
    // A text that is not UTF-8 gives an empty caption.
    void SetCaptionUTF8(const std::string& caption);
    std::string CaptionUTF8() const;
    void SetFont(const TFont& font);
    const TFont& Font() const { return FFont; }
    void SetLinkFontNormal(const TFont& font);
    void SetLinkFontHover(const TFont& font);
    void SetColor(TColor value);
    void SetTextAlignment(TAlignment value);
    void SetAutoSizeWidth(bool value);
    void SetAutoSizeHeight(bool value);

    // The entries of the caption as the rebuild left them: words, " ", "<br>" and "<t>".
    std::vector<std::string> Entries() const;
    // Lays out and returns what a paint would draw.
    std::vector<TPlacedText> PlacedTexts();

    TOnLinkClicked OnLinkClicked;

    TFont& ControlFont() override { return FFont; }
    void FontChanged() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    struct TState;

    void BuildWords();
    void Rebuild();
    void Layout();
    void MouseLeft();

    QString FCaption;
    TFont FFont{"Tahoma", 8};
    TFont FLinkFontNormal{"Tahoma", 8, 0, clBlue};
    TFont FLinkFontHover{"Tahoma", 8, fsBold | fsUnderline, clRed};
    TColor FColor = clWhite;
    TAlignment FTextAlignment = taLeftJustify;
    bool FAutoSizeWidth = false;
    bool FAutoSizeHeight = true;
    std::unique_ptr<TState> FState;
};

} // namespace qelm
