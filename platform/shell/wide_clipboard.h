#pragma once
// The clipboard for Unicode text. The X11 and Wayland clipboards convert text
// between encodings themselves, so one text format serves every reader.
#include <QString>

namespace qelm {

class TWideClipboard {
public:
    // The clipboard's text; empty when it holds none.
    QString GetAsWideText() const;
    void SetAsWideText(const QString& text);
};

// The program's one clipboard object.
extern TWideClipboard WideClipboard;

} // namespace qelm
