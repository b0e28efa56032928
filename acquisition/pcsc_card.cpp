/*
 * Builds command bytes, sends them through the reader that the manager finds by name, and reduces
 * each answer to a result code or a bool. Every command passes through Send; above it,
 * SendExpecting90 accepts 90 with any second byte for file commands, while SendStorage wants
 * exactly 9000 for token commands. File access needs an order: select a DF, then an EF in it, then
 * read, hash or update that EF. Token access needs one too: load a key, authenticate a block, then
 * read or write it. TCardFile remembers its last selection to skip repeated select commands.
 */
#include "acquisition/pcsc_card.h"

#include "acquisition/pcsc.h"
#include "platform/rtl/strings.h"
#include "startup/code_tables.h"
#include "startup/hex_tools.h"
#include "startup/registry_store.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace qelm {

namespace {

constexpr std::size_t kAnswerLength = 271;
// Both piece lengths must stay below 256, since ReadPiece and UpdateBinary put them into a single
// length byte.
constexpr std::size_t kReadPiece = 200;
constexpr std::size_t kWritePiece = 250;
// Block 15 holds the keys and access bytes of the sector that block 12 lies in, so rewriting it
// changes which keys open block 12.
constexpr std::uint8_t kTokenDataBlock = 12;
constexpr std::uint8_t kTokenTrailerBlock = 15;
constexpr std::uint8_t kTokenMarker = 0xDD;
constexpr std::uint8_t kTokenAccessBytes[] = {0x7F, 0x07, 0x88, 0x69};

void Wait(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::uint8_t High(std::uint16_t value) {
    return static_cast<std::uint8_t>(value >> 8);
}

std::uint8_t Low(std::uint16_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Read anew at each call, so a changed setting acts on the next token operation. LoadKey, not this
// function, refuses a key that is not 6 bytes long.
std::vector<std::uint8_t> KeySetting(const char* name, const char* defaultHex) {
    return HexToBytes(RegReadString(name, defaultHex));
}

} // namespace

const std::string& TachographDfName() {
    static const std::string name("\xFF\x54\x41\x43\x48\x4F", 6);
    return name;
}

// Our own defaults; each site sets its values under the same names.
std::vector<std::uint8_t> TokenKeyG() {
    return KeySetting("TokenKeyG", "A0A1A2A3A4A5");
}

std::vector<std::uint8_t> TokenKeyR() {
    return KeySetting("TokenKeyR", "3A51C7E0924B");
}

std::vector<std::uint8_t> TokenKeyW() {
    return KeySetting("TokenKeyW", "8E2D46B1F05C");
}

std::vector<std::uint8_t> TokenKeyP() {
    return KeySetting("TokenKeyP", "C41F9A7730E2");
}

std::vector<std::uint8_t> FactoryTransportKey() {
    return std::vector<std::uint8_t>(6, 0xFF);
}

// Keeps the reader's name instead of a pointer, so a reader unplugged between two commands becomes
// an error from Send and not a dangling pointer. The manager must outlive the card.
TPCSCCard::TPCSCCard(TPCSC& manager, std::string readerName)
    : FManager(manager), FReaderName(std::move(readerName)) {}

long TPCSCCard::Send(std::span<const std::uint8_t> command, std::vector<std::uint8_t>& answer,
                     std::uint16_t& status) {
    status = 0;
    answer.assign(kAnswerLength, 0);
    TPCSCReader* reader = FManager.FindReader(FReaderName);
    if (!reader) {
        answer.clear();
        return static_cast<long>(SCARD_E_UNKNOWN_READER);
    }
    DWORD length = kAnswerLength;
    const LONG result = reader->Transmit(command, status, length, answer.data());
    // After a failure the answer is empty, so callers may test its size alone. The limit keeps
    // resize from appending zeros that the card never sent.
    answer.resize(result == SCARD_S_SUCCESS ? std::min<std::size_t>(length, kAnswerLength) : 0);
    return result;
}

void TPCSCCard::ReportProgress(double percent) {
    const int value = std::clamp(static_cast<int>(std::nearbyint(percent)), 0, 100);
    if (OnProgress)
        OnProgress(value);
}

// The int carries either a cr code or a PC/SC result; success is 0 in both. `data` is left
// untouched unless the command succeeds.
int TPCSCCard::SendExpecting90(std::span<const std::uint8_t> command, std::vector<std::uint8_t>* data) {
    std::vector<std::uint8_t> answer;
    std::uint16_t status = 0;
    const long result = Send(command, answer, status);
    if (result != SCARD_S_SUCCESS)
        return static_cast<int>(result);
    if (answer.size() < 2 || High(status) != 0x90)
        return crUnexpectedStatus;
    if (data)
        data->assign(answer.begin(), answer.end() - 2);
    return crOk;
}

// Looks for the EF inside the DF selected before. Identifier 0x0504 is sent as the bytes 05 04.
int TPCSCCard::SelectEF(std::uint16_t identifier) {
    const std::uint8_t command[] = {0x00, 0xA4, 0x02, 0x0C, 0x02, High(identifier), Low(identifier)};
    std::vector<std::uint8_t> answer;
    std::uint16_t status = 0;
    const long result = Send(command, answer, status);
    if (result != SCARD_S_SUCCESS)
        return static_cast<int>(result);
    if (High(status) == 0x90)
        return crOk;
    // 6A82 means that the file does not exist; its own code lets a caller tell an absent file from
    // a failing card.
    return status == 0x6A82 ? crNoSuchFile : crUnexpectedStatus;
}

int TPCSCCard::SelectDF(const std::string& name) {
    // The length travels in one byte, so a longer name would be sent with a wrong length.
    if (name.size() > 255)
        return crUnexpectedStatus;
    std::vector<std::uint8_t> command = {0x00, 0xA4, 0x04, 0x0C, static_cast<std::uint8_t>(name.size())};
    command.insert(command.end(), name.begin(), name.end());
    return SendExpecting90(command);
}

int TPCSCCard::ReadPiece(std::span<std::uint8_t> destination, std::uint16_t offset, std::size_t length,
                         std::size_t& received) {
    const std::uint8_t command[] = {0x00, 0xB0, High(offset), Low(offset), static_cast<std::uint8_t>(length)};
    std::vector<std::uint8_t> data;
    const int result = SendExpecting90(command, &data);
    if (result != crOk)
        return result;
    // A card that answers more than asked would write past the piece; one that answers nothing
    // would never finish.
    if (data.empty() || data.size() > length)
        return crUnexpectedStatus;
    std::copy(data.begin(), data.end(), destination.begin());
    received = data.size();
    return crOk;
}

int TPCSCCard::ReadBinary(std::span<std::uint8_t> destination, std::uint16_t offset, std::size_t length) {
    // The second test keeps the 16-bit casts below from wrapping round to the start of the file.
    if (length > destination.size() || offset + length > 0x10000)
        return crUnexpectedStatus;
    ReportProgress(0);
    std::size_t done = 0;
    std::size_t received = 0;
    if (length > kReadPiece) {
        // One equal step per full piece: 500 bytes give 100 / 3, so 33 and 67 are reported, then
        // 100 after the last piece.
        const double step = 100.0 / static_cast<double>(length / kReadPiece + 1);
        double progress = 0;
        std::size_t piece = kReadPiece;
        // The loop ends while something is still left, and the last read asks for exactly that. If
        // 500 bytes are wanted and the card delivers 128 at a time, three rounds bring 384 and the
        // last read asks for 116.
        while (length - done > piece) {
            const int result = ReadPiece(destination.subspan(done), static_cast<std::uint16_t>(offset + done),
                                         piece, received);
            if (result != crOk)
                return result;
            // The first answer sets the piece length for the rest, as the card may deliver less.
            piece = received;
            done += received;
            progress += step;
            ReportProgress(progress);
        }
    } else if (length > 6) {
        ReportProgress(50);
    }
    const std::size_t rest = length - done;
    // Only a read of length 0 has nothing left here. It must not reach ReadPiece, as a length byte
    // of 0 asks a card for up to 256 bytes.
    if (rest == 0)
        return crOk;
    const int result =
        ReadPiece(destination.subspan(done), static_cast<std::uint16_t>(offset + done), rest, received);
    if (result != crOk)
        return result;
    // No further read follows, so a short answer is an error here, unlike in the loop.
    if (received != rest)
        return crUnexpectedStatus;
    if (rest > 6)
        ReportProgress(100);
    return crOk;
}

// Sends pieces of at most 250 bytes: 600 bytes at offset 0 go out as 250, 250 and 100, at offsets
// 0, 250 and 500. A failure leaves the earlier pieces written. An empty source sends nothing and
// succeeds.
int TPCSCCard::UpdateBinary(std::span<const std::uint8_t> source, std::uint16_t offset) {
    if (offset + source.size() > 0x10000)
        return crUnexpectedStatus;
    for (std::size_t done = 0; done < source.size();) {
        const std::size_t piece = std::min(kWritePiece, source.size() - done);
        const bool last = done + piece == source.size();
        const auto at = static_cast<std::uint16_t>(offset + done);
        std::vector<std::uint8_t> command = {0x00, 0xD6, High(at), Low(at), static_cast<std::uint8_t>(piece)};
        command.insert(command.end(), source.begin() + static_cast<std::ptrdiff_t>(done),
                       source.begin() + static_cast<std::ptrdiff_t>(done + piece));
        std::vector<std::uint8_t> answer;
        std::uint16_t status = 0;
        const long result = Send(command, answer, status);
        if (result != SCARD_S_SUCCESS)
            return static_cast<int>(result);
        // Status 61xx is accepted between pieces, but the last one must end with 90xx.
        const bool accepted = High(status) == 0x90 || (!last && High(status) == 0x61);
        if (answer.size() < 2 || !accepted)
            return crUnexpectedStatus;
        done += piece;
    }
    return crOk;
}

// Hashes the EF selected at the time; the card keeps the hash for the ComputeSignature that
// follows.
int TPCSCCard::PerformHashOfFile() {
    const std::uint8_t command[] = {0x80, 0x2A, 0x90, 0x00};
    return SendExpecting90(command);
}

// Signs the hash held by the card. The destination is overwritten even on failure, with zeros or
// part of an answer, so it counts only after crOk.
int TPCSCCard::ComputeSignature(std::span<std::uint8_t, 128> destination) {
    const std::uint8_t command[] = {0x00, 0x2A, 0x9E, 0x9A, 0x80};
    std::vector<std::uint8_t> answer;
    std::uint16_t status = 0;
    const long result = Send(command, answer, status);
    std::fill(destination.begin(), destination.end(), 0);
    std::copy_n(answer.begin(), std::min<std::size_t>(answer.size(), 128), destination.begin());
    if (result != SCARD_S_SUCCESS)
        return static_cast<int>(result);
    // Less than a whole signature with its status is no signature.
    if (answer.size() < 130 || High(status) != 0x90)
        return crUnexpectedStatus;
    return crOk;
}

// Leaves these files selected on the card. A TCardFile does not notice, as CurrentDF and CurrentEF
// follow only its own selections.
bool TPCSCCard::IsTachoCard() {
    return SelectDF(TachographDfName()) == crOk && SelectEF(0x0504) == crOk;
}

// `answer` receives whatever arrived, status bytes included, even when the result is false.
bool TPCSCCard::SendStorage(std::span<const std::uint8_t> command, std::vector<std::uint8_t>* answer) {
    std::vector<std::uint8_t> received;
    std::uint16_t status = 0;
    const bool ok =
        Send(command, received, status) == SCARD_S_SUCCESS && received.size() >= 2 && status == 0x9000;
    if (answer)
        *answer = std::move(received);
    return ok;
}

bool TPCSCCard::GetUid(std::string& uid) {
    const std::uint8_t command[] = {0xFF, 0xCA, 0x00, 0x00, 0x00};
    std::vector<std::uint8_t> answer;
    if (!SendStorage(command, &answer))
        return false;
    // The text keeps the status bytes: stored token ids have always carried them.
    uid = BytesToHex(answer);
    return true;
}

// The command states a fixed length of 6, so a key of another size is refused before anything is
// sent. Loading only hands the key to the reader; the token checks it in Authenticate.
bool TPCSCCard::LoadKey(std::uint8_t slot, std::span<const std::uint8_t> key) {
    if (key.size() != 6)
        return false;
    std::vector<std::uint8_t> command = {0xFF, 0x82, 0x00, slot, 0x06};
    command.insert(command.end(), key.begin(), key.end());
    return SendStorage(command);
}

bool TPCSCCard::LoadKeyA(std::span<const std::uint8_t> key) {
    return LoadKey(0x60, key);
}

bool TPCSCCard::LoadKeyB(std::span<const std::uint8_t> key) {
    return LoadKey(0x61, key);
}

// Uses the key loaded before, and must succeed for a block's sector before ReadBlock or WriteBlock
// can work there.
bool TPCSCCard::Authenticate(std::uint8_t block, std::uint8_t keyType) {
    const std::uint8_t command[] = {0xFF, 0x86, 0x00, 0x00, 0x05, 0x01, 0x00, block, keyType, 0x01};
    return SendStorage(command);
}

bool TPCSCCard::AuthenticateA(std::uint8_t block) {
    return Authenticate(block, 0x60);
}

bool TPCSCCard::AuthenticateB(std::uint8_t block) {
    return Authenticate(block, 0x61);
}

bool TPCSCCard::ReadBlock(std::uint8_t block, std::span<std::uint8_t, 16> destination) {
    const std::uint8_t command[] = {0xFF, 0xB0, 0x00, block, 0x10};
    std::vector<std::uint8_t> answer;
    const bool ok = SendStorage(command, &answer);
    std::fill(destination.begin(), destination.end(), 0);
    std::copy_n(answer.begin(), std::min<std::size_t>(answer.size(), 16), destination.begin());
    // A full answer is 16 data bytes and 2 status bytes.
    return ok && answer.size() >= 18;
}

bool TPCSCCard::WriteBlock(std::uint8_t block, std::span<const std::uint8_t, 16> data) {
    std::vector<std::uint8_t> command = {0xFF, 0xD6, 0x00, block, 0x10};
    command.insert(command.end(), data.begin(), data.end());
    return SendStorage(command);
}

// The explicit length is needed because the bytes contain zeros; a plain C string would end after
// 8 of the 20.
bool TPCSCCard::IsTokenAtr(const std::string& atr) {
    static const std::string tokenAtr(
        "\x3B\x8F\x80\x01\x80\x4F\x0C\xA0\x00\x00\x03\x06\x03\x00\x01\x00\x00\x00\x00\x6A", 20);
    return atr == tokenAtr;
}

// Nothing is read or compared: the result is true when key G opens block 0.
bool TPCSCCard::IsGenuineToken() {
    return LoadKeyA(TokenKeyG()) && AuthenticateA(0);
}

// True with an empty driverKey means that the block was read but does not start with the marker;
// false means that it could not be read.
bool TPCSCCard::ReadTokenDriver(std::string& driverKey) {
    driverKey.clear();
    std::uint8_t block[16];
    if (!LoadKeyA(TokenKeyR()) || !AuthenticateA(kTokenDataBlock) || !ReadBlock(kTokenDataBlock, block))
        return false;
    if (block[0] == kTokenMarker)
        driverKey = NationKey(block[1], std::string(reinterpret_cast<const char*>(block + 2), 14));
    return true;
}

// Takes three digits, one separator and the card number. 009_DF12 becomes the marker DD, the
// nation byte 09, the characters DF12 and ten blanks. A number is cut after 14 characters, and a
// nation above 255 is refused because it has one byte.
bool TPCSCCard::WriteTokenDriver(const std::string& driverKey) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (driverKey.size() < 3 || !std::all_of(driverKey.begin(), driverKey.begin() + 3, isDigit))
        return false;
    const int nation = StrToIntDef(driverKey.substr(0, 3), -1);
    if (nation < 0 || nation > 255)
        return false;
    std::uint8_t block[16] = {kTokenMarker, static_cast<std::uint8_t>(nation)};
    // Blanks fill a card number shorter than 14 characters, as card numbers are padded.
    const std::string number = driverKey.size() > 4 ? driverKey.substr(4, 14) : std::string();
    std::fill(block + 2, block + 16, ' ');
    std::copy(number.begin(), number.end(), block + 2);
    Wait(200);
    return LoadKeyB(TokenKeyW()) && AuthenticateB(kTokenDataBlock) && WriteBlock(kTokenDataBlock, block);
}

// Writes the trailer before the driver, because WriteTokenDriver authenticates with key W as key
// B, which opens the block only once the trailer holds it.
bool TPCSCCard::InitializeToken(const std::string& driverKey) {
    Wait(200);
    if (!LoadKeyA(FactoryTransportKey()))
        return false;
    // A token that refuses the factory key is tried with key P. Authenticating block 12 or block
    // 15 opens their common sector, so both paths can go on to write the trailer.
    if (!AuthenticateA(kTokenDataBlock)) {
        Wait(100);
        if (!LoadKeyA(TokenKeyP()))
            return false;
        Wait(100);
        if (!AuthenticateA(kTokenTrailerBlock))
            return false;
    }
    const auto keyR = TokenKeyR();
    const auto keyW = TokenKeyW();
    // A longer key would run past its place in the trailer, and a shorter one would leave
    // uninitialised bytes to be written as part of a key.
    if (keyR.size() != 6 || keyW.size() != 6)
        return false;
    // Key A takes bytes 0 to 5, the access bytes 6 to 9 and key B 10 to 15.
    std::uint8_t trailer[16];
    std::copy(keyR.begin(), keyR.end(), trailer);
    std::copy(std::begin(kTokenAccessBytes), std::end(kTokenAccessBytes), trailer + 6);
    std::copy(keyW.begin(), keyW.end(), trailer + 10);
    if (!WriteBlock(kTokenTrailerBlock, trailer))
        return false;
    return WriteTokenDriver(driverKey);
}

TCardFile::TCardFile(TPCSCCard& card) : FCard(card) {
    BindProgress();
}

// Takes over the card's single progress callback, so among several TCardFile objects on one card
// the last one bound hears it; both read methods therefore bind again. The callback holds `this`,
// so the object must stay in place while the card can report.
void TCardFile::BindProgress() {
    FCard.OnProgress = [this](int percent) { RelayProgress(percent); };
}

void TCardFile::RelayProgress(int percent) const {
    if (OnProgress)
        OnProgress(percent);
}

// A failure empties CurrentDF, so that later access does not rely on a selection the card may not
// have.
bool TCardFile::SelectDF(const std::string& name) {
    const bool ok = FCard.SelectDF(name) == crOk;
    CurrentDF = ok ? name : std::string();
    return ok;
}

int TCardFile::SelectEF(std::uint16_t identifier) {
    const int result = FCard.SelectEF(identifier);
    CurrentEF = result == crOk ? identifier : 0;
    return result;
}

bool TCardFile::PerformHash() {
    return FCard.PerformHashOfFile() == crOk;
}

bool TCardFile::ComputeSignature(std::span<std::uint8_t, 128> destination) {
    return FCard.ComputeSignature(destination) == crOk;
}

// Bypasses the SelectDF above, so CurrentDF keeps its value whatever the card answers.
bool TCardFile::SelectProbe() {
    return FCard.SelectDF("x") == crOk;
}

// Sends only selections that differ from the remembered ones, but a new DF always brings a new EF
// selection. An empty dfName stays in the DF selected now. Errors of SelectEF, such as
// crNoSuchFile, pass through; a failed DF selection or read becomes crUnexpectedStatus.
int TCardFile::ReadFile(const std::string& dfName, std::uint16_t ef, std::size_t length, std::uint16_t offset,
                        std::span<std::uint8_t> destination) {
    BindProgress();
    RelayProgress(0);
    if (dfName != CurrentDF) {
        if (!dfName.empty() && !SelectDF(dfName))
            return crUnexpectedStatus;
        if (const int result = SelectEF(ef); result != crOk)
            return result;
    } else if (ef != CurrentEF) {
        if (const int result = SelectEF(ef); result != crOk)
            return result;
    }
    return FCard.ReadBinary(destination, offset, length) == crOk ? crOk : crUnexpectedStatus;
}

int TCardFile::ReadSignedFile(const std::string& dfName, std::uint16_t ef, std::size_t length,
                              std::uint16_t offset, std::span<std::uint8_t> destination) {
    BindProgress();
    RelayProgress(0);
    if (!dfName.empty() && !SelectDF(dfName))
        return crUnexpectedStatus;
    if (const int result = SelectEF(ef); result != crOk)
        return result;
    // Must follow SelectEF, as the hash covers the selected file. A ComputeSignature after this
    // method then signs that hash.
    if (!PerformHash())
        return crUnexpectedStatus;
    return FCard.ReadBinary(destination, offset, length) == crOk ? crOk : crUnexpectedStatus;
}

// Unlike ReadFile, sends even an empty dfName as a name when CurrentDF is not empty.
bool TCardFile::UpdateFile(const std::string& dfName, std::uint16_t ef, std::uint16_t offset,
                           std::span<const std::uint8_t> source) {
    if (dfName != CurrentDF) {
        if (!SelectDF(dfName) || SelectEF(ef) != crOk)
            return false;
    } else if (ef != CurrentEF && SelectEF(ef) != crOk) {
        return false;
    }
    return FCard.UpdateBinary(source, offset) == crOk;
}

} // namespace qelm
