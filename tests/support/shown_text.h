#pragma once
// What a label or a tool tip shows of its text, read as the control reads its markup.
#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "platform/ui/qt_strings.h"
#include <QTextDocument>
#include <string>

namespace qelm::test {

// The text without its word joiners, which draw nothing.
inline std::string WithoutWordJoiners(std::string text) {
    static const std::string joiner = "\u2060";
    for (std::size_t at; (at = text.find(joiner)) != std::string::npos;)
        text.erase(at, joiner.size());
    return text;
}

// The parts of a label's caption between its tags, "&&" as "&" and an access key's "&" dropped.
inline std::string ShownText(TZeqLabelBase& label) {
    std::string shown, part, rest = label.Caption();
    TFont font = label.Font();
    TLabelPartInfo info;
    while (!rest.empty()) {
        label.NextLabelPart(part, rest, font, info);
        for (std::size_t i = 0; i < part.size(); ++i)
            shown += part[i] == '&' && i + 1 < part.size() ? part[++i] : part[i];
    }
    return WithoutWordJoiners(shown);
}

// The words and blanks the rich-text label placed.
inline std::string ShownText(const TJaqoLabel& label) {
    std::string shown;
    for (const TPlacedText& piece : label.PlacedTexts())
        shown += FromQString(piece.Text);
    return shown;
}

// A tool tip's text as Qt shows it: as rich text whenever it looks like rich text.
inline std::string ShownTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip))
        return FromQString(tip);
    QTextDocument document;
    document.setHtml(tip);
    return FromQString(document.toPlainText());
}

} // namespace qelm::test
