#pragma once

// Small text routines that every subsystem calls. None reports an error: each gives the result
// its comment names for any input.

#include "platform/rtl/string_list.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

// Every occurrence of `sought` replaced, case-sensitive; an empty `sought` changes nothing.
std::string ReplaceAllText(std::string_view sought, std::string_view replacement, std::string_view text);
// Every "&" removed.
std::string RemoveAmpersands(std::string_view text);
// Every "&" removed, for menu captions.
std::string StripAccelerators(std::string_view text);
// Every "&" doubled, so that a caption shows it.
std::string DoubleAmpersands(std::string_view text);
// The text from its first character other than "0"; "0" when there is none.
std::string StripLeadingZeros(std::string_view text);
// Blanks appended up to `length` characters.
std::string PadRight(std::string_view text, int length);
// The decimal text filled on the left with `fill` up to `width`, never cut.
std::string IntToStrPadded(int width, char fill, std::int64_t value);
// The decimal text with the thousands separator between groups of three digits.
std::string IntToStrGrouped(std::int64_t value);
std::string IntToStrGrouped(std::int64_t value, std::string_view separator);
// The user's locale's thousands separator; "," when the locale has none.
std::string ThousandSeparator();
// The user's locale's decimal separator; "." when the locale has none.
std::string DecimalSeparator();

// A name for a file in a folder, made from outside data (record keys, names): \ / : * ? " < > |
// become - % + _ _ = $ # ! in that order, control characters are removed, and the names "." and
// ".." become "_" and "__", so the result never leaves its folder. Other characters are kept, so
// existing archive names stay the same.
std::string SafeFileName(std::string_view text);

// A person's name capitalised word by word: "hans von der heide" gives "Hans von der Heide",
// "o'brien" "O'Brien", "mcdonald" "McDonald".
std::string CapitalizeName(std::string_view text);
// CapitalizeName, then "Dvla" becomes "DVLA" and a leading "Tüv" "TÜV".
std::string CapitalizeAuthorityName(std::string_view text);
// The text before its first "(", trimmed; the whole text when it has none.
std::string TextBeforeParenthesis(std::string_view text);

// The pieces between the separators, empty ones included; none for an empty text.
std::vector<std::string> SplitAt(char separator, std::string_view text);

// The list cleared and filled with the parts of the text: the delimiter and blanks separate parts,
// double quotes enclose a part that holds them. The list keeps the delimiter.
template <class T> void SplitDelimited(char delimiter, std::string_view text, TStringList<T>& list) {
    list.Delimiter = delimiter;
    list.SetDelimitedText(text);
}

// The list cleared and filled, in order, with every comma-separated part that is a positive
// integer.
void ParseIntList(std::vector<int>& list, std::string_view text);

// An address of a local part (atoms joined by ".", or a quoted string), "@" and a domain of at
// least two labels of letters, digits and inner hyphens.
bool IsValidEmail(std::string_view text);

// A-Z lowered, any other byte unchanged.
std::uint8_t AsciiLower(std::uint8_t c);

} // namespace qelm
