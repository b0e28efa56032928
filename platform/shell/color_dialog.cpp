/*
 * Shows Qt's modal colour picker and converts between its QColor values and the caller's packed
 * integers. In the dialog path the caller's colour is written only after a confirmation, so a
 * cancel leaves it as it was.
 */
#include "platform/shell/color_dialog.h"
#include <QColorDialog>

namespace qelm {

std::function<bool(std::uint32_t& color, const TCustomColors& customColors)> ColorDialogHook;

namespace {

// Red sits in the lowest byte: 0x000080FF gives red 255, green 128 and blue 0. The top byte is
// dropped.
QColor ToQt(std::uint32_t color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

std::uint32_t FromQt(const QColor& color) {
    return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 | std::uint32_t(color.blue()) << 16;
}

} // namespace

bool ExecuteColorDialog(QWidget* owner, std::uint32_t& color, const TCustomColors& customColors) {
    if (ColorDialogHook)
        return ColorDialogHook(color, customColors);
    for (int i = 0; i < int(customColors.size()) && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, ToQt(customColors[std::size_t(i)]));
    QColorDialog dialog(ToQt(color), owner);
    dialog.setOptions(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color = FromQt(dialog.selectedColor());
    return true;
}

} // namespace qelm
