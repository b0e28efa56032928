#pragma once

// A PC/SC library of the fuzzer's own, loaded by its path as pcsc-lite would be: one reader with a
// card that is always present, each command answered by the function set here. The fuzz target
// links it too, so both see the same answerer.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qelm::fuzz {

inline constexpr const char* ScriptedReaderName = "Fuzz Reader 00 00";

// The PC/SC result of one transmission; `answer` holds the bytes, status bytes included.
using TCardAnswerer =
    std::function<long(std::span<const std::uint8_t> command, std::vector<std::uint8_t>& answer)>;

void SetCardAnswerer(TCardAnswerer answerer);

} // namespace qelm::fuzz
