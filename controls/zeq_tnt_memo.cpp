#include "controls/zeq_tnt_memo.h"
#include "platform/ui/qt_strings.h"
#include <QPlainTextEdit>

namespace qelm {

TZeqTntMemo::TZeqTntMemo(QWidget* owner) : TFramedEditPanel(owner, 120, 50), FMemo(new QPlainTextEdit(this)) {
    FMemo->setFrameShape(QFrame::NoFrame);
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(FMemo, &QPlainTextEdit::textChanged, FMemo, [this] {
        if (OnChange)
            OnChange(FMemo);
    });
    SetInner(FMemo);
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
