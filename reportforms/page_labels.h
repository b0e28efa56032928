#pragma once
// The wizards' plain labels: transparent on their page, sized to their text.
#include <string>

class QWidget;

namespace qelm {

class TZeqLabel;

TZeqLabel* NewPageLabel(QWidget* parent, int left, int top);
void SetLabelText(TZeqLabel* label, const std::string& text);

} // namespace qelm
