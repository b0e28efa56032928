#pragma once
// How a message travels over the instance socket: a fixed little-endian header, then the
// copy-data bytes; a sent message is answered with its 8-byte result.

#include "platform/instance/instance_message.h"

#include <cstddef>
#include <optional>
#include <span>

namespace qelm {

inline constexpr std::size_t InstanceHeaderBytes = 1 + 4 + 8 + 8 + 8 + 4;
inline constexpr std::size_t InstanceResultBytes = 8;

std::vector<std::uint8_t> EncodeInstanceMessage(const TInstanceMessage& message);
std::vector<std::uint8_t> EncodeInstanceResult(std::int64_t result);
std::int64_t DecodeInstanceResult(std::span<const std::uint8_t> bytes);

enum class TDecodeState { Incomplete, Complete, Invalid };
struct TDecodedMessage {
    TDecodeState State = TDecodeState::Incomplete;
    TInstanceMessage Message;
    std::size_t Used = 0; // bytes of the buffer that the message took
};
// Reads one message from the front of a buffer; Invalid when it can never become one.
TDecodedMessage DecodeInstanceMessage(std::span<const std::uint8_t> buffer);

} // namespace qelm
