#pragma once

// The program's door to smart-card readers: the list of attached readers, one object per reader,
// and worker threads that watch readers coming and going and cards being inserted and removed.
// Workers hand every change to the main thread as a value, through a call queue or, for a card's
// change, the poster the owner sets; only there are the events raised. The card operations that the card commands need run on the main thread.

#include "acquisition/card_event.h"
#include "platform/pcsc/pcsc_raw.h"
#include "platform/threads/call_queue.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace qelm {

// Card states derived from one reader-state record.
enum : std::uint8_t {
    csOther = 0,
    csExclusive = 1,
    csInUse = 2,
    csPresent = 3,
    csMute = 4,
    csEmpty = 5,
};

// The card state of a record's event state; a reader that reports neither present nor empty
// and no ATR gives `unclear` (mute for the immediate poll, empty for the watcher thread).
std::uint8_t DeriveCardState(DWORD eventState, DWORD atrLength, std::uint8_t unclear);

// Names of a PC/SC multi-string (each ended by a zero byte, the list by a second one) into the
// list: 0 on success (also for an empty buffer), -1 for a malformed one or no list. Empty names
// are skipped.
int SplitMultiString(const char* buffer, std::size_t length, std::vector<std::string>* list);

// Whether a result means the daemon went away, so that a context must be established anew.
bool IsLostService(LONG result);
// A context with system scope, else user scope; 0 when neither can be had.
SCARDCONTEXT EstablishAnyContext(const TPCSCRaw& raw);

// Watches one reader on its own context; posts each change of its card state to the main thread.
class TCardStateThread {
public:
    using TChange = std::function<void(std::uint8_t state, std::string atr)>;
    TCardStateThread(const TPCSCRaw& raw, std::string reader, std::uint8_t knownState, TChange onChange);
    ~TCardStateThread();
    void Start();
    // Asks the thread to end, wakes its wait and joins it.
    void Stop();

private:
    void Execute(std::stop_token stop);

    const TPCSCRaw& FRaw;
    std::string FReader;
    std::uint8_t FLastState;
    TChange FOnChange;
    std::atomic<SCARDCONTEXT> FContext = 0;
    std::jthread FThread;
};

// Watches the PnP pseudo-reader and posts a call whenever the reader list changes, and once
// when the daemon goes away.
class TReaderListThread {
public:
    TReaderListThread(const TPCSCRaw& raw, std::function<void()> onChange,
                      std::function<void()> onServiceLost);
    ~TReaderListThread();
    void Start();
    void Stop();

private:
    void Execute(std::stop_token stop);

    const TPCSCRaw& FRaw;
    std::function<void()> OnChange;
    std::function<void()> OnServiceLost;
    std::atomic<SCARDCONTEXT> FContext = 0;
    std::jthread FThread;
};

class TPCSCReader {
public:
    // Without `post` a card's change goes through `calls`.
    TPCSCReader(const TPCSCRaw& raw, TCallQueue& calls, std::string name, TCardEventPost post = {});
    ~TPCSCReader();
    TPCSCReader(const TPCSCReader&) = delete;
    TPCSCReader& operator=(const TPCSCReader&) = delete;

    // Mode is a share mode; SCARD_SHARE_DIRECT asks for a direct connection.
    bool Connect(DWORD mode);
    bool Disconnect(DWORD disposition);
    bool ResetCard();
    bool BeginTransaction();
    bool EndTransaction();
    // The PC/SC result; 87 without a T=0 or T=1 connection. `status` is the answer's last two
    // bytes, first byte high.
    LONG Transmit(std::span<const std::uint8_t> command, std::uint16_t& status, DWORD& answerLength,
                  std::uint8_t* answer);
    void PollState();
    // A state the watcher thread saw, with its answer to reset.
    void Apply(std::uint8_t state, const std::string& atr);
    void ApplyState();
    void ClearCardAtr();
    bool SendVendorEscape();

    std::function<void(TPCSCReader& reader)> OnStateChange;
    std::string Name;
    std::uint8_t CardState = csOther;
    std::uint8_t PendingState = csOther;
    std::string Atr;
    SCARDHANDLE CardHandle = -1;
    std::uint8_t Protocol = 0; // 0 none, 1 T=0, 2 T=1, 4 raw
    SCARDCONTEXT Context = 0;
    std::string CardAtr;
    bool CardUsable = false;
    // Unique for the run.
    const std::uint64_t Serial;

private:
    void RecordProtocol(DWORD active, bool direct);

    const TPCSCRaw& FRaw;
    TCallQueue& FCalls;
    std::unique_ptr<TCardStateThread> FThread;
};

class TPCSC {
public:
    using TReaderEvent = std::function<void(void* sender, const std::string& reader)>;

    // Binds the library and the manager's context; nothing runs before Start. `calls` is the
    // queue that the main loop drains; `library` names another PC/SC library, for tests.
    explicit TPCSC(TCallQueue& calls = MainThreadCalls(), const std::string& library = "libpcsclite.so.1");
    ~TPCSC();
    TPCSC(const TPCSC&) = delete;
    TPCSC& operator=(const TPCSC&) = delete;

    // Reports every attached reader, then watches the list.
    void Start();
    // Set before Start: the readers' threads post their card changes through it.
    TCardEventPost PostCardEvent;
    // A card change posted by a reader thread, on the main thread; nothing once its reader is gone.
    void ApplyCardEvent(const TCardEvent& event);
    TPCSCReader* FindReader(const std::string& name) const;
    bool ServiceAvailable();
    static bool CheckServiceConfig();

    void UpdateReaders();
    void ListReaderNames(std::vector<std::string>& names);
    void HandleReaderState(TPCSCReader& reader);
    void HandleReaderListChange();
    // Every reader leaves the list: their contexts died with the daemon. A new daemon's readers
    // are found afresh.
    void HandleServiceLost();

    const TPCSCRaw& Raw() const { return FRaw; }

    std::vector<std::unique_ptr<TPCSCReader>> Readers; // in the order found
    TReaderEvent OnReaderFound;
    TReaderEvent OnReaderRemoved;
    std::function<void(void* sender)> OnReaderListChanged;
    TReaderEvent OnReaderStateChanged;
    std::function<void(void* sender, const std::string& reader, const std::string& atr)> OnCardInsert;
    TReaderEvent OnCardRemove;
    TReaderEvent OnCardError;

private:
    void BindLibrary(const std::string& library);
    void RenewContext();

    TCallQueue& FCalls;
    TPCSCRaw FRaw;
    SCARDCONTEXT FContext = 0;
    std::unique_ptr<TReaderListThread> FListThread;
};

} // namespace qelm
