#pragma once
// The 22 languages an attestation prints in. Their order is the bit order of a record's language mask
// and the column order of every multilingual text table of the attestation layouts.
#include <bitset>
#include <cstdint>
#include <string>

namespace qelm {

using AttestLanguage = std::uint8_t;
inline constexpr int AttestLanguageCount = 22;
inline constexpr AttestLanguage AttestGerman = 0;
inline constexpr AttestLanguage AttestEnglish = 1;
inline constexpr AttestLanguage AttestLatvian = 8;
inline constexpr AttestLanguage AttestHungarian = 17;
inline constexpr AttestLanguage AttestBulgarian = 19;
inline constexpr AttestLanguage AttestGreek = 20;
// Turkish pages are always drawn in the current layout.
inline constexpr AttestLanguage AttestTurkish = 21;

using AttestLanguageSet = std::bitset<AttestLanguageCount>;

// Bit i of the mask stands for language i; bits 22 to 31 are dropped both ways.
std::uint32_t LanguageMaskOf(const AttestLanguageSet& languages);
AttestLanguageSet LanguageSetOf(std::uint32_t mask);

// The ISO 639-1 code ("de", "en", ...); empty outside 0..21.
std::string AttestLanguageCode(AttestLanguage language);
// The font character set the earlier layout names for the language's texts (0 Western, 186 Baltic,
// 238 Central European, 204 Cyrillic, 161 Greek). It selects nothing on this platform: texts are Unicode.
int AttestLanguageCharset(AttestLanguage language);
// The language's name in the user-interface language; the code itself without a language library.
std::string AttestLanguageName(AttestLanguage language);

// The footnotes of the current layout, marker first ("(¹) ", "(²) ", "(*) "). Only the low 7 bits of
// the language count; an index outside 0..21 gives the marker alone.
std::string AttestWebNoteText(std::uint8_t language);
std::string AttestAetrTitleText(std::uint8_t language);
std::string AttestChooseOneText(std::uint8_t language);

} // namespace qelm
