#pragma once

// A first-generation driver card answering in process from a card download: each EF of the
// download is a file of the card, and its signature record the card's signature of it. Bytes after
// the download's last whole record are a fault script, one step for each command: the answer
// comes whole, or with another status, cut, shortened, lengthened, altered, or as a PC/SC error.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace qelm::fuzz {

class TServedCard {
public:
    explicit TServedCard(std::span<const std::uint8_t> input);

    // The PC/SC result; `answer` holds data and status bytes.
    long Answer(std::span<const std::uint8_t> command, std::vector<std::uint8_t>& answer);

private:
    using TBytes = std::vector<std::uint8_t>;
    void TrueAnswer(std::span<const std::uint8_t> command, TBytes& answer);
    void Read(std::uint16_t offset, std::size_t length, TBytes& answer) const;
    long ApplyFault(std::uint8_t step, TBytes& answer);
    std::uint8_t NextScriptByte();

    std::map<std::uint16_t, TBytes> FFiles;
    std::map<std::uint16_t, TBytes> FSignatures;
    std::uint16_t FSelected = 0;
    TBytes FScript;
    std::size_t FNext = 0;
    int FWholeAnswers = 0;
};

} // namespace qelm::fuzz
