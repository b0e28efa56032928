#pragma once
// What the small dialogs of this folder share: the light dialog colour painted under every
// control, the language's character set, and labels on that colour.
#include "platform/ui/color.h"
#include "platform/ui/form.h"

namespace qelm {

class TJaqoLabel;
class TZeqLabel;

class TDialogForm : public TForm {
public:
    static constexpr TColor FormColor = 0xF8F0F0; // RGB 240, 240, 248

protected:
    using TForm::TForm;
    // A dialog of its own colour paints that under its controls.
    void SetFormColor(TColor color) { FFormColor = color; }
    // The current language's character set on every control.
    void ApplyLanguageCharset();
    // A fixed-width rich-text label on the dialog colour.
    static TJaqoLabel* NewLabel(QWidget* parent, int left, int top, int width);
    // A one-line label that sizes itself, on whatever lies below it.
    static TZeqLabel* NewPlainLabel(QWidget* parent, int left, int top);
    void paintEvent(QPaintEvent*) override;

private:
    TColor FFormColor = FormColor;
};

} // namespace qelm
