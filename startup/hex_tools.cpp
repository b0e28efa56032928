/*
 * Turns bytes into hex text and hex text back into bytes. Decoding first filters the text down to
 * its digits, then reads them pair by pair through HexDigitValue, whose 255 marks a character that
 * is no digit. The vector overload works out the length and lets the buffer overload fill it.
 */
#include "startup/hex_tools.h"

#include "platform/rtl/strings.h"

namespace qelm {

namespace {

// The hex digits of the text, upper-cased, completed to an even count.
std::string HexDigitsOf(std::string_view hex) {
    std::string digits;
    // The extra character leaves room for the completing zero.
    digits.reserve(hex.size() + 1);
    for (char c : UpperCase(hex)) {
        if (HexDigitValue(c) != 255)
            digits += c;
    }
    // A lone last digit becomes the high half of its byte: "ABC" turns into "ABC0", read as AB and
    // C0.
    if (digits.size() % 2 != 0)
        digits += '0';
    return digits;
}

} // namespace

std::string ByteToHex(std::uint8_t value) {
    return IntToHex(value, 2);
}

std::string BytesToHex(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes)
        out += ByteToHex(b);
    return out;
}

std::uint8_t HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint8_t>(c - 'a' + 10);
    return 255;
}

// On failure `value` keeps what it held.
bool HexPairToByte(std::string_view text, std::uint8_t& value) {
    if (text.size() < 2)
        return false;
    const std::uint8_t high = HexDigitValue(text[0]);
    const std::uint8_t low = HexDigitValue(text[1]);
    if (high == 255 || low == 255)
        return false;
    value = static_cast<std::uint8_t>(high << 4 | low);
    return true;
}

std::size_t HexToBytes(std::span<std::uint8_t> buffer, std::string_view hex) {
    const std::string digits = HexDigitsOf(hex);
    std::size_t written = 0;
    // The digit count is even, so each `pos` has a full pair; a full buffer ends the loop early
    // and the remaining digits are ignored.
    for (std::size_t pos = 0; pos < digits.size() && written < buffer.size(); pos += 2) {
        if (!HexPairToByte(std::string_view(digits).substr(pos), buffer[written]))
            break;
        ++written;
    }
    return written;
}

std::vector<std::uint8_t> HexToBytes(std::string_view hex) {
    std::vector<std::uint8_t> bytes(HexDigitsOf(hex).size() / 2);
    bytes.resize(HexToBytes(bytes, hex));
    return bytes;
}

} // namespace qelm
