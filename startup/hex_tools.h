#pragma once

// Hexadecimal texts of bytes, as download files, keys and stored values are written.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

// Two upper-case hex digits.
std::string ByteToHex(std::uint8_t value);
// The upper-case hex text of the bytes.
std::string BytesToHex(std::span<const std::uint8_t> bytes);
// 0-15 for 0-9, A-F and a-f; 255 for any other character.
std::uint8_t HexDigitValue(char c);
// True when the first two characters are hex digits; `value` is then their byte.
bool HexPairToByte(std::string_view text, std::uint8_t& value);
// The text upper-cased, every character but 0-9 and A-F dropped, an odd count completed by a
// final "0", and the pairs written into `buffer`. Returns the number of bytes written, never more
// than the buffer holds.
std::size_t HexToBytes(std::span<std::uint8_t> buffer, std::string_view hex);
// The same into a vector of the length needed.
std::vector<std::uint8_t> HexToBytes(std::string_view hex);

} // namespace qelm
