#pragma once

// The PC/SC test rig: pcscd in the foreground with our own reader folder (the vsmartcard-vpcd
// driver: readers "Test Virtual Reader 00 00" on port 40001 and "… 00 01" on 40002, or another
// friendly name before the numbers), and
// virtual cards in Python that connect to a reader's port. Everything is started and stopped here.

#include "platform/threads/call_queue.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qelm::test {

inline const std::string kReader0 = "Test Virtual Reader 00 00";
inline const std::string kReader1 = "Test Virtual Reader 00 01";

// A pcscd that this process did not start.
bool OtherPcscdRuns();

// Waits until the daemon sees a card in the reader (or none): a test that needs the card known
// before it starts a client waits for that, not for a fixed time.
bool WaitForCardState(const std::string& reader, bool present, std::chrono::milliseconds limit);

// Why a client of the rig's daemon cannot have the card in the reader now: the daemon does not
// answer, the reader or its card is gone, another client holds the card exclusively, or a shared
// connection fails (with its PC/SC result); empty when a shared connection succeeds. For the
// failure message of a test whose card read did not start.
std::string CardUnavailableReason(const std::string& reader);

// The machine-wide right to run the rig: test runs of other checkouts wait for each other.
class TRigLock {
public:
    TRigLock() = default;
    ~TRigLock();
    // False when the rig stayed busy for the whole time.
    bool Acquire(std::chrono::seconds patience);

private:
    int FFile = -1;
};

class TPcscDaemon {
public:
    explicit TPcscDaemon(const std::string& friendlyName = "Test Virtual Reader");
    ~TPcscDaemon();
    // Starts the daemon and points this process's smart-card clients at it.
    bool Start();
    void Stop();
    bool Running() const { return FPid > 0; }
    // The daemon's socket, for the programs a test starts.
    const std::string& Socket() const { return FSocket; }

private:
    TTempDir FFolder;
    pid_t FPid = -1;
    std::string FSocket;
};

// A card file for the Python card: the lines it reads, built up by the test.
struct TVirtualCardFile {
    std::vector<std::string> Lines;
    void Atr(const std::vector<std::uint8_t>& atr);
    void Key(const std::vector<std::uint8_t>& modulus, const std::vector<std::uint8_t>& privateExponent);
    void Ef(bool inMasterFile, std::uint16_t fid, const std::vector<std::uint8_t>& data);
    // The signature a real card made of the EF: answered in place of one made with the key.
    void Signature(std::uint16_t fid, const std::vector<std::uint8_t>& signature);
    void Uid(const std::vector<std::uint8_t>& uid);
    void Block(int number, const std::vector<std::uint8_t>& data);
};

// A card holding the EFs of a first-generation card download with the card's own signatures, and
// an EF 050E when the download has none; nothing when the image is no such download.
std::optional<TVirtualCardFile> CardOfDownload(std::span<const std::uint8_t> image,
                                               const std::vector<std::uint8_t>& atr);

class TVirtualCard {
public:
    TVirtualCard() = default;
    ~TVirtualCard();
    // Inserts the card into the reader on `port`.
    bool Insert(int port, const std::string& kind, const TVirtualCardFile& card,
                const std::vector<std::string>& quirks = {});
    void Remove();
    // The APDUs the card has received, as upper-case hex.
    std::vector<std::string> Commands() const;
    // How often the reader powered the card up.
    int PowerUps() const;

private:
    TTempDir FFolder;
    pid_t FPid = -1;
};

// Drains the queue until the condition holds or the time is up; true when it held.
bool PumpUntil(TCallQueue& calls, const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(20000));
// Drains the queue for the whole time.
void PumpFor(TCallQueue& calls, std::chrono::milliseconds time);

} // namespace qelm::test
