/*
 * Reads and writes the clipboard's text through Qt; without a clipboard object a read gives an
 * empty string and a write does nothing.
 */
#include "platform/shell/wide_clipboard.h"
#include <QClipboard>
#include <QGuiApplication>

namespace qelm {

TWideClipboard WideClipboard;

QString TWideClipboard::GetAsWideText() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void TWideClipboard::SetAsWideText(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace qelm
