#pragma once
// Text tables by number as the generator writes them; shared by the language libraries
// and the program's built-in English table.
#include <cstddef>

namespace qelm {

// Numbers First .. First + Count - 1; a null entry is a number without a text.
struct TTextRange {
    int First;
    std::size_t Count;
    const char* const* Texts;
};

// The three ranges: 1000-1999, 2000-2999, 3000 and above.
inline const char* FindText(const TTextRange* ranges, int number) {
    const TTextRange& range = ranges[number < 2000 ? 0 : number < 3000 ? 1 : 2];
    if (number < range.First || static_cast<std::size_t>(number - range.First) >= range.Count) {
        return nullptr;
    }
    return range.Texts[number - range.First];
}

// Country names by slot: nation codes 0x00-0x33, a second "Unknown", then 0xFD, 0xFE and 0xFF.
inline constexpr int CountrySlots = 56;

} // namespace qelm
