#pragma once
// Labels laid out from their measured text: a label that would run under the control to its right
// on its row wraps into the room before that control.

class QWidget;

namespace qelm {

class TZeqLabelBase;

// The nearest control (no label) right of the widget's left edge whose rows meet the widget's.
const QWidget* ControlRightOf(const QWidget& widget);

// The height of the label's text broken into lines of that width.
int WrappedTextHeight(TZeqLabelBase& label, int width);

// The label on one line at its top when it fits before the control right of it on its row;
// otherwise wrapped into the room before that control and centred on it. A word longer than that
// room moves the control's left edge right (up to half its width), until the language changes.
void FitLabelToRow(TZeqLabelBase& label, int top);

} // namespace qelm
