#pragma once

// Conversions between the program's UTF-8 texts and the UTF-16 texts of the run-time library's
// wide strings. Broken sequences become U+FFFD, so no input can make them fail.

#include <optional>
#include <string>
#include <string_view>

namespace qelm {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// The number of characters: every byte but UTF-8 continuation bytes counts.
std::size_t Utf8Length(std::string_view text);

// The code point of the UTF-8 sequence at `pos` and its length in bytes; nothing, with length 1,
// for a byte that opens no complete sequence.
std::optional<char32_t> DecodeUtf8At(std::string_view text, std::size_t pos, int& length);
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace qelm
