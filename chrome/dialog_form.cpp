/*
 * Paints a dialog's client area in one flat colour and hands out labels whose colour or
 * transparency suits it.
 */
#include "chrome/dialog_form.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "startup/languages.h"
#include <QPainter>

namespace qelm {

void TDialogForm::ApplyLanguageCharset() {
    // Before a language table is loaded the controls get DEFAULT_CHARSET.
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
}

TJaqoLabel* TDialogForm::NewLabel(QWidget* parent, int left, int top, int width) {
    auto* label = new TJaqoLabel(parent);
    label->SetAutoSizeWidth(false);
    label->SetBounds(left, top, width, 16);
    // The label takes the constant, not FFormColor, so a colour set through SetFormColor does not
    // reach it.
    label->SetColor(FormColor);
    return label;
}

TZeqLabel* TDialogForm::NewPlainLabel(QWidget* parent, int left, int top) {
    auto* label = new TZeqLabel(parent);
    label->SetTransparent(true);
    label->move(left, top);
    return label;
}

void TDialogForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = FFormColor;
    c.FillRect({0, 0, width(), height()});
}

} // namespace qelm
