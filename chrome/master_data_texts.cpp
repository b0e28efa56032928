/*
 * Maps kind bytes to language texts through tables ordered by kind, and unfolds the line breaks of
 * stored remarks.
 */
#include "chrome/master_data_texts.h"
#include "startup/languages.h"

namespace qelm {

namespace {

constexpr int EmploymentTexts[] = {2665, 2666, 2667, 2668, 2669, 2670, 2671, 2638};
constexpr int VehicleTexts[] = {2633, 2634, 2635, 2636, 2637, 3188, 2638};

template <std::size_t N> std::string KindText(std::uint8_t kind, const int (&texts)[N]) {
    // Drops the top bit and counts from 1: 0x83 gives 3 and so the third text, while 0 or a kind
    // past the table's end gives an empty string.
    const int k = kind & 0x7F;
    return k >= 1 && k <= int(N) ? LangText(texts[k - 1]) : std::string();
}

} // namespace

std::string EmploymentKindText(std::uint8_t kind) {
    return KindText(kind, EmploymentTexts);
}

std::string VehicleKindText(std::uint8_t kind) {
    return KindText(kind, VehicleTexts);
}

std::string ExpandNewlines(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before another character, is copied as it is. Two
        // backslashes and an "n" give one backslash and a line break.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += "\r\n";
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace qelm
