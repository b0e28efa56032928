#pragma once
// The colours every control, bar and list draws with; set once before any
// window exists and never changed afterwards.
#include "platform/ui/color.h"

namespace qelm {

inline constexpr TColor SkinTextColor = 0x000000;
inline constexpr TColor SkinHoverColor = 0x69E4FF;
inline constexpr TColor SkinPressedColor = 0x69BAFF;
inline constexpr TColor SkinBackColor = 0xF6EDEA;
inline constexpr TColor SkinBorderColor = 0xB79A75;
inline constexpr TColor SkinLineColor = 0x6C3826;
inline constexpr TColor SkinLightColor = 0xF1D2C7;
inline constexpr TColor SkinDisabledColor = 0xF8F8F8;
inline constexpr TColor SkinDisabledBorderColor = 0xA1A1A1;
inline constexpr TColor SkinDisabledTextColor = 0x606060;
inline constexpr TColor SkinColor = 0xA6614A;
inline constexpr TColor SkinButtonColor = SkinColor;
inline constexpr TColor SkinPaleColor = 0xF2E0DA;
inline constexpr TColor SkinMidColor = 0xCA7A5E;

// The class library's panel face colour.
inline constexpr TColor clBtnFace = 0xF0F0F0;

} // namespace qelm
