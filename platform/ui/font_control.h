#pragma once
// A control that draws with a font of its own, so that whole windows can have
// their fonts' character set changed at once.
#include "platform/ui/font.h"

class QWidget;

namespace qelm {

class TFontControl {
public:
    virtual ~TFontControl() = default;
    virtual TFont& ControlFont() = 0;
    // Called after the font was changed from outside.
    virtual void FontChanged() {}
};

// Sets the character set of the control's font and, recursively, of all its
// child controls' fonts.
void ApplyCharset(QWidget* control, int charset);

} // namespace qelm
