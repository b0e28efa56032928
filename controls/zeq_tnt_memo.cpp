/*
 * Wraps a QPlainTextEdit in the framed panel, reports its changes through OnChange and enforces
 * the length limit whenever text is inserted. Setting a lower limit does not by itself shorten
 * text already there. The UTF-8 pair converts between the memo's lines and a single stored line.
 */
#include "controls/zeq_tnt_memo.h"
#include "platform/ui/qt_strings.h"
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace qelm {

TZeqTntMemo::TZeqTntMemo(QWidget* owner) : TFramedEditPanel(owner, 120, 50), FMemo(new QPlainTextEdit(this)) {
    FMemo->setFrameShape(QFrame::NoFrame);
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(FMemo, &QPlainTextEdit::textChanged, FMemo, [this] {
        if (OnChange)
            OnChange(FMemo);
    });
    QObject::connect(FMemo->document(), &QTextDocument::contentsChange, FMemo,
                     [this](int position, int, int added) { CutToMaxLength(position, added); });
    SetInner(FMemo);
}

// The characters beyond the limit are taken from the end of what was just inserted.
void TZeqTntMemo::CutToMaxLength(int position, int added) {
    const int excess = int(FMemo->toPlainText().size()) - FMaxLength;
    if (FMaxLength <= 0 || excess <= 0 || added <= 0)
        return;
    QTextCursor cursor(FMemo->document());
    // With a limit of 10, 8 characters present and 5 pasted, the excess is 3: the selection runs
    // from position + 2 to position + 5 and two pasted characters stay. The removal changes the
    // document again, but that nested call finds no excess and returns.
    cursor.setPosition(position + added - std::min(excess, added));
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

QString TZeqTntMemo::Text() const {
    return FMemo->toPlainText();
}

void TZeqTntMemo::SetText(const QString& text) {
    FMemo->setPlainText(text);
}

std::string TZeqTntMemo::GetTextUTF8() const {
    std::string flat;
    for (char c : FromQString(Text())) {
        // The cast keeps bytes above 127, which a signed char would make negative and so drop as
        // control characters.
        if (c == '\n')
            flat += "\\n";
        else if (static_cast<unsigned char>(c) >= 32)
            flat += c;
    }
    return flat;
}

void TZeqTntMemo::SetTextUTF8(const std::string& text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end or before any other character is copied as it stands.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            lines += '\n';
            ++i;
        } else {
            lines += text[i];
        }
    }
    SetText(ToQString(lines));
}

void TZeqTntMemo::SetReadOnly(bool value) {
    FMemo->setReadOnly(value);
}

bool TZeqTntMemo::ReadOnly() const {
    return FMemo->isReadOnly();
}

} // namespace qelm
