#pragma once
// The hint label of the activity views: a smaller markup than the rich-text
// label's (styles, colours, links, breaks and relative tabs), one line height,
// laid out again at every paint.
#include "controls/markup_label_base.h"
#include "controls/placed_text.h"
#include "platform/ui/align.h"
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TXeltXLabel : public TMarkupLabelBase {
    Q_OBJECT
public:
    explicit TXeltXLabel(QWidget* owner);
    ~TXeltXLabel() override;

    void SetCaption(const QString& caption) { StoreCaption(caption); }
    // A text that is not UTF-8 gives an empty caption.
    void SetCaptionUTF8(const std::string& caption);
    std::string CaptionUTF8() const;
    void SetTextAlignment(TAlignment value);
    void SetAutoSizeWidth(bool value);
    void SetAutoSizeHeight(bool value);

    // The entries of the caption as the rebuild left them: words, " ", "<br>" and "<t>".
    std::vector<std::string> Entries() const;
    // Lays out and returns what a paint would draw.
    std::vector<TPlacedText> PlacedTexts();

protected:
    void Rebuild() override;
    void HoverChanged() override { update(); }
    std::string LinkText(int link) const override;
    void paintEvent(QPaintEvent*) override;

private:
    struct TState;

    void BuildWords();
    void Layout();

    TAlignment FTextAlignment = taLeftJustify;
    bool FAutoSizeWidth = false;
    bool FAutoSizeHeight = true;
    std::unique_ptr<TState> FState;
};

} // namespace qelm
