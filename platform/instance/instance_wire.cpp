/*
 * Turns messages and results into bytes for the instance socket and back. Encoder and decoder
 * share one fixed layout, so a change to a field's order or width must be made in both. The
 * decoder reports Incomplete until the buffer holds a whole message, and then how many bytes it
 * used.
 */
#include "platform/instance/instance_wire.h"

namespace qelm {
namespace {

// Lowest byte first, whatever the machine's own order: 0x0102 in 4 bytes becomes 02 01 00 00.
void PutLe(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t GetLe(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    // Each byte is widened before the shift, because a shift by 32 or more would overflow an int.
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t(in[at + i]) << (8 * i);
    return value;
}

} // namespace

std::vector<std::uint8_t> EncodeInstanceMessage(const TInstanceMessage& message) {
    std::vector<std::uint8_t> out;
    out.reserve(InstanceHeaderBytes + message.Data.size());
    out.push_back(message.Sent ? 1 : 0);
    PutLe(out, message.Msg, 4);
    PutLe(out, static_cast<std::uint64_t>(message.WParam), 8);
    PutLe(out, static_cast<std::uint64_t>(message.LParam), 8);
    PutLe(out, message.DwData, 8);
    PutLe(out, message.Data.size(), 4);
    out.insert(out.end(), message.Data.begin(), message.Data.end());
    return out;
}

std::vector<std::uint8_t> EncodeInstanceResult(std::int64_t result) {
    std::vector<std::uint8_t> out;
    PutLe(out, static_cast<std::uint64_t>(result), 8);
    return out;
}

// Needs at least 8 bytes, as GetLe checks no bounds.
std::int64_t DecodeInstanceResult(std::span<const std::uint8_t> bytes) {
    return static_cast<std::int64_t>(GetLe(bytes, 0, 8));
}

TDecodedMessage DecodeInstanceMessage(std::span<const std::uint8_t> buffer) {
    TDecodedMessage decoded;
    if (buffer.size() < InstanceHeaderBytes)
        return decoded;
    const std::uint64_t kind = buffer[0];
    const std::uint64_t length = GetLe(buffer, 29, 4);
    // Checked before the data is waited for, so an oversized length is rejected from the header
    // alone.
    if (kind > 1 || length > MaxCopyDataBytes) {
        decoded.State = TDecodeState::Invalid;
        return decoded;
    }
    // With 5 data bytes a message takes 33 + 5 = 38: 36 bytes stay Incomplete, 40 give Used = 38
    // and leave 2 for the next.
    if (buffer.size() < InstanceHeaderBytes + length)
        return decoded;
    TInstanceMessage& message = decoded.Message;
    message.Sent = kind == 1;
    message.Msg = static_cast<unsigned>(GetLe(buffer, 1, 4));
    message.WParam = static_cast<std::intptr_t>(GetLe(buffer, 5, 8));
    message.LParam = static_cast<std::intptr_t>(GetLe(buffer, 13, 8));
    message.DwData = static_cast<std::uintptr_t>(GetLe(buffer, 21, 8));
    const auto data = buffer.subspan(InstanceHeaderBytes, length);
    message.Data.assign(data.begin(), data.end());
    decoded.State = TDecodeState::Complete;
    decoded.Used = InstanceHeaderBytes + length;
    return decoded;
}

} // namespace qelm
