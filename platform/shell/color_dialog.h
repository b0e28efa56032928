#pragma once
// The colour picker: a non-native dialog with sixteen custom colours. Tests answer it through
// ColorDialogHook instead.
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace qelm {

// Colours are 0x00BBGGRR, as the drawing layer holds them.
using TCustomColors = std::array<std::uint32_t, 16>;

// Shows the picker preset to `color`; true with the chosen colour when the user confirmed.
bool ExecuteColorDialog(QWidget* owner, std::uint32_t& color, const TCustomColors& customColors);

// When set, ExecuteColorDialog asks it instead of showing a dialog.
extern std::function<bool(std::uint32_t& color, const TCustomColors& customColors)> ColorDialogHook;

} // namespace qelm
