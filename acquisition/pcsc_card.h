#pragma once

// Every command the program sends to a card: the tachograph application's ISO 7816 commands
// (select, read, update, hash of file, digital signature) and the PC/SC storage-card commands for
// the drivers' contactless licence tokens. TCardFile adds file access with selection caching and
// progress. Main thread only; the caller connects the reader and brackets longer work with a
// transaction.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qelm {

class TPCSC;

// Results of the tachograph commands; any other value is the PC/SC result of the transmission.
enum : int {
    crOk = 0,
    crUnexpectedStatus = 1,
    crNoSuchFile = 7,
};

// The name of the tachograph application's DF: FF 54 41 43 48 4F.
const std::string& TachographDfName();

// The token keys by role, 6 bytes each, from the registry store (hex texts).
std::vector<std::uint8_t> TokenKeyG();
std::vector<std::uint8_t> TokenKeyR();
std::vector<std::uint8_t> TokenKeyW();
std::vector<std::uint8_t> TokenKeyP();
std::vector<std::uint8_t> FactoryTransportKey();

class TPCSCCard {
public:
    TPCSCCard(TPCSC& manager, std::string readerName);

    int SelectEF(std::uint16_t identifier);
    int SelectDF(const std::string& name);
    int ReadBinary(std::span<std::uint8_t> destination, std::uint16_t offset, std::size_t length);
    int UpdateBinary(std::span<const std::uint8_t> source, std::uint16_t offset);
    int PerformHashOfFile();
    int ComputeSignature(std::span<std::uint8_t, 128> destination);
    bool IsTachoCard();

    bool GetUid(std::string& uid);
    bool LoadKeyA(std::span<const std::uint8_t> key);
    bool LoadKeyB(std::span<const std::uint8_t> key);
    bool AuthenticateA(std::uint8_t block);
    bool AuthenticateB(std::uint8_t block);
    bool ReadBlock(std::uint8_t block, std::span<std::uint8_t, 16> destination);
    bool WriteBlock(std::uint8_t block, std::span<const std::uint8_t, 16> data);
    static bool IsTokenAtr(const std::string& atr);

    bool IsGenuineToken();
    bool ReadTokenDriver(std::string& driverKey);
    bool WriteTokenDriver(const std::string& driverKey);
    bool InitializeToken(const std::string& driverKey);

    // The PC/SC result; SCARD_E_UNKNOWN_READER when the reader has gone. `answer` holds the
    // whole answer, status bytes included.
    long Send(std::span<const std::uint8_t> command, std::vector<std::uint8_t>& answer,
              std::uint16_t& status);
    void ReportProgress(double percent);

    std::function<void(int percent)> OnProgress;

private:
    // The answer's data bytes (without status) for a tachograph command with SW1 90.
    int SendExpecting90(std::span<const std::uint8_t> command, std::vector<std::uint8_t>* data = nullptr);
    int ReadPiece(std::span<std::uint8_t> destination, std::uint16_t offset, std::size_t length,
                  std::size_t& received);
    bool SendStorage(std::span<const std::uint8_t> command, std::vector<std::uint8_t>* answer = nullptr);
    bool LoadKey(std::uint8_t slot, std::span<const std::uint8_t> key);
    bool Authenticate(std::uint8_t block, std::uint8_t keyType);

    TPCSC& FManager;
    std::string FReaderName;
};

class TCardFile {
public:
    explicit TCardFile(TPCSCCard& card);

    bool SelectDF(const std::string& name);
    int SelectEF(std::uint16_t identifier);
    bool PerformHash();
    bool ComputeSignature(std::span<std::uint8_t, 128> destination);
    bool SelectProbe();
    // `length` bytes from `offset` into the destination, which must hold them.
    int ReadFile(const std::string& dfName, std::uint16_t ef, std::size_t length, std::uint16_t offset,
                 std::span<std::uint8_t> destination);
    // Selects afresh and has the card hash the whole EF before reading it.
    int ReadSignedFile(const std::string& dfName, std::uint16_t ef, std::size_t length, std::uint16_t offset,
                       std::span<std::uint8_t> destination);
    bool UpdateFile(const std::string& dfName, std::uint16_t ef, std::uint16_t offset,
                    std::span<const std::uint8_t> source);

    std::uint16_t CurrentEF = 0;
    std::string CurrentDF;
    std::function<void(int percent)> OnProgress;

protected:
    TPCSCCard& FCard;

private:
    void RelayProgress(int percent) const;
    void BindProgress();
};

} // namespace qelm
