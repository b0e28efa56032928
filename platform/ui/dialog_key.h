#pragma once
// Controls that answer Enter or Esc for their whole form when the focused
// control does not take the key (the class library's dialog keys).
#include <QChar>
#include <QString>
#include <Qt>

namespace qelm {

class TDialogKeyTarget {
public:
    virtual ~TDialogKeyTarget() = default;
    // True when the control took the key.
    virtual bool DialogKey(int key, Qt::KeyboardModifiers modifiers) = 0;
    // A plain character typed into the form: true when it is the control's access key and it acted.
    virtual bool DialogChar(QChar) { return false; }
};

// The character after the single "&" of a caption, or a null character.
QChar AccessKeyOf(const QString& caption);

} // namespace qelm
