#pragma once
// Controls that answer Enter or Esc for their whole form when the focused
// control does not take the key (the class library's dialog keys).
#include <Qt>

namespace qelm {

class TDialogKeyTarget {
public:
    virtual ~TDialogKeyTarget() = default;
    // True when the control took the key.
    virtual bool DialogKey(int key, Qt::KeyboardModifiers modifiers) = 0;
};

} // namespace qelm
