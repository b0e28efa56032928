/*
 * Splits the input into records and a trailing script, then answers each command in two stages:
 * TrueAnswer builds the answer those records call for, and ApplyFault bends it by the next script
 * byte. The selected file and the place in the script carry over between commands, so equal input
 * and equal commands in the same order give equal answers. Once the script is used up, answers
 * pass through unchanged.
 */
#include "fuzz/served_card.h"

#include <PCSC/winscard.h>

#include <algorithm>
#include <array>

namespace qelm::fuzz {

namespace {

constexpr std::uint8_t TachographDf[] = {0xFF, 0x54, 0x41, 0x43, 0x48, 0x4F};

// Appends high byte first, so 0x6A82 goes out as 6A 82 behind any data already there.
void Status(std::vector<std::uint8_t>& answer, std::uint16_t status) {
    answer.push_back(static_cast<std::uint8_t>(status >> 8));
    answer.push_back(static_cast<std::uint8_t>(status));
}

} // namespace

// A record is a two-byte file number, a kind byte (1 for a signature, anything else for a file), a
// two-byte length, high byte first, and the data. So 05 20 00 00 02 AA BB stores AA BB as file
// 0x0520. A repeated number replaces the earlier record.
TServedCard::TServedCard(std::span<const std::uint8_t> input) {
    std::size_t at = 0;
    while (at + 5 <= input.size()) {
        const std::size_t length = std::size_t{input[at + 3]} << 8 | input[at + 4];
        // `at` stays on the header of a record that runs past the end, so that header becomes
        // script too.
        if (at + 5 + length > input.size())
            break;
        const auto fid = static_cast<std::uint16_t>(input[at] << 8 | input[at + 1]);
        auto& target = input[at + 2] == 1 ? FSignatures : FFiles;
        target[fid].assign(input.begin() + at + 5, input.begin() + at + 5 + length);
        at += 5 + length;
    }
    FScript.assign(input.begin() + at, input.end());
}

// Gives 0 past the end, so a fault that needs further bytes can still finish.
std::uint8_t TServedCard::NextScriptByte() {
    return FNext < FScript.size() ? FScript[FNext++] : 0;
}

long TServedCard::Answer(std::span<const std::uint8_t> command, std::vector<std::uint8_t>& answer) {
    answer.clear();
    // Runs before any fault, so a select takes effect even when its answer is then lost.
    TrueAnswer(command, answer);
    // Answers promised whole use up no script byte. The max keeps the count at 0 once only the
    // script's end brings us here.
    if (FWholeAnswers > 0 || FNext >= FScript.size()) {
        FWholeAnswers = std::max(0, FWholeAnswers - 1);
        return SCARD_S_SUCCESS;
    }
    return ApplyFault(NextScriptByte(), answer);
}

void TServedCard::TrueAnswer(std::span<const std::uint8_t> c, TBytes& answer) {
    if (c.size() < 4)
        return Status(answer, 0x6700);
    const std::uint16_t p1p2 = static_cast<std::uint16_t>(c[2] << 8 | c[3]);
    switch (c[0] << 8 | c[1]) {
    case 0x00A4: {
        // Data follows the four header bytes and the length byte; the min gives an empty span for
        // a four-byte command.
        const auto data = c.subspan(std::min<std::size_t>(5, c.size()));
        if (c[2] == 0x04)
            return Status(answer, std::ranges::equal(data, TachographDf) ? 0x9000 : 0x6A82);
        const std::uint16_t fid = data.size() == 2 ? static_cast<std::uint16_t>(data[0] << 8 | data[1]) : 0;
        if (!FFiles.contains(fid))
            return Status(answer, 0x6A82);
        // Set only on success: a failed select leaves the earlier file selected.
        FSelected = fid;
        return Status(answer, 0x9000);
    }
    case 0x00B0:
        // A length byte of 0, or none at all, asks for 256 bytes.
        return Read(p1p2, c.size() > 4 ? (c[4] == 0 ? 256 : c[4]) : 256, answer);
    case 0x002A: {
        const auto signature = FSignatures.find(FSelected);
        // A file without a signature record still gets 128 bytes, of filler.
        answer = signature != FSignatures.end() ? signature->second : TBytes(128, 0x5A);
        return Status(answer, 0x9000);
    }
    case 0xFFCA:
        answer = {0x04, 0x1F, 0x7A, 0x22};
        return Status(answer, 0x9000);
    case 0xFFB0: {
        // A token's data block: the marker, a nation and a card number.
        const std::array<std::uint8_t, 16> block = {0xDD, 0x0D, 'D', 'F', '0', '0', '0', '0',
                                                    '0',  '1',  '2', '3', '4', '5', '6', '0'};
        answer.assign(block.begin(), block.end());
        return Status(answer, 0x9000);
    }
    default: // update binary, hash of file, token keys and authentication, writes
        return Status(answer, 0x9000);
    }
}

void TServedCard::Read(std::uint16_t offset, std::size_t length, TBytes& answer) const {
    const auto file = FFiles.find(FSelected);
    if (file == FFiles.end())
        return Status(answer, 0x6986);
    const TBytes& data = file->second;
    // An empty file ends here at every offset.
    if (offset >= data.size())
        return Status(answer, 0x6B00);
    const std::size_t count = std::min(length, data.size() - offset);
    answer.assign(data.begin() + offset, data.begin() + static_cast<std::ptrdiff_t>(offset + count));
    // Reading 4 bytes at offset 8 of a 10-byte file gives 2 bytes and 0x6282.
    Status(answer, count < length ? 0x6282 : 0x9000);
}

// The step's high three bits name the fault, the low five its argument.
long TServedCard::ApplyFault(std::uint8_t step, TBytes& answer) {
    static constexpr std::uint16_t statuses[] = {0x6A82, 0x6B00, 0x6700, 0x6982, 0x6D00, 0x6E00,
                                                 0x6F00, 0x6281, 0x6C10, 0x61FF, 0x9001, 0x90FF,
                                                 0x6400, 0x6581, 0x0000, 0xFFFF};
    static constexpr long errors[] = {static_cast<long>(SCARD_W_REMOVED_CARD),
                                      static_cast<long>(SCARD_E_NO_SMARTCARD),
                                      static_cast<long>(SCARD_E_TIMEOUT),
                                      static_cast<long>(SCARD_E_NOT_TRANSACTED),
                                      static_cast<long>(SCARD_E_READER_UNAVAILABLE),
                                      static_cast<long>(SCARD_E_COMM_DATA_LOST),
                                      static_cast<long>(SCARD_F_COMM_ERROR),
                                      static_cast<long>(SCARD_W_RESET_CARD)};
    // Step 0x25 is fault 1 with argument 5, which puts 0x6E00 in place of the status.
    const std::size_t argument = step & 0x1F;
    const std::size_t dataLength = answer.size() >= 2 ? answer.size() - 2 : 0;
    switch (step >> 5) {
    case 0:
        // This answer stays whole as well, and up to 124 after it.
        FWholeAnswers = static_cast<int>(argument) * 4;
        break;
    case 1:
        answer.resize(dataLength);
        Status(answer, statuses[argument % std::size(statuses)]);
        break;
    case 2:
        // Counts from the front, so the status bytes go first.
        answer.resize(std::min(answer.size(), argument));
        break;
    case 3:
        answer.erase(answer.begin(),
                     answer.begin() + static_cast<std::ptrdiff_t>(std::min(dataLength, argument + 1)));
        break;
    case 4:
        // One script byte repeated 8 to 256 times.
        answer.insert(answer.begin(), (argument + 1) * 8, NextScriptByte());
        break;
    case 5:
        // Argument 3 alters bytes 3, 7, 11 and so on, each with its own script byte; the status
        // stays.
        for (std::size_t i = argument; i < dataLength; i += argument + 1)
            answer[i] = NextScriptByte();
        break;
    case 6:
        answer.clear();
        return errors[argument % std::size(errors)];
    default:
        answer.clear();
        Status(answer, 0x9000);
        break;
    }
    return SCARD_S_SUCCESS;
}

} // namespace qelm::fuzz
