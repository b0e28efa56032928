/*
 * Watches smart card readers through a PC/SC library loaded at run time and turns what it sees
 * into events. TReaderListThread waits for changes of the reader list, and TPCSC then compares the
 * listed names with its Readers. Each TPCSCReader owns a TCardStateThread, whose reports come back
 * through the call queue or the posted TCardEvent and end in ApplyState, which sets the card's
 * state and calls TPCSC::HandleReaderState. The worker threads hand results over instead of
 * changing readers themselves. On destruction threads stop first, then queued calls are dropped,
 * then contexts are released.
 */
#include "acquisition/pcsc.h"

#include "platform/rtl/strings.h"

#include <algorithm>
#include <chrono>

namespace qelm {

namespace {

// Serials start at 1 and are not reused, so a reader that comes back under its old name can be
// told from its predecessor.
std::uint64_t NextReaderSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

constexpr LONG kErrorInvalidHandle = 6;
constexpr LONG kErrorBrokenPipe = 109;
constexpr LONG kErrorInvalidParameter = 87;
constexpr DWORD kAnyProtocol = SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1;
// PC/SC's special reader name: waiting on it reports readers that come or go, not cards.
const char kPnpReader[] = "\\\\?PnP?\\Notification";

void Pause(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}

// The length is passed on explicitly because an ATR is binary and may hold zero bytes; it is
// capped at the array's size.
std::string AtrOf(const SCARD_READERSTATE& record) {
    const auto length = std::min<DWORD>(record.cbAtr, sizeof(record.rgbAtr));
    return std::string(reinterpret_cast<const char*>(record.rgbAtr), length);
}

} // namespace

// Exclusive is tested before in use, so a record with both flags gives csExclusive. `unclear` is
// the answer when the flags say neither present nor empty and there is no ATR: the watching thread
// passes csEmpty, PollState passes csMute.
std::uint8_t DeriveCardState(DWORD eventState, DWORD atrLength, std::uint8_t unclear) {
    if (eventState & SCARD_STATE_PRESENT) {
        if (eventState & SCARD_STATE_EXCLUSIVE)
            return csExclusive;
        if (eventState & SCARD_STATE_INUSE)
            return csInUse;
        return (eventState & SCARD_STATE_MUTE) ? csMute : csPresent;
    }
    if (eventState & SCARD_STATE_EMPTY)
        return csEmpty;
    return atrLength != 0 ? std::uint8_t{csOther} : unclear;
}

// Splits zero-terminated names closed by one more zero. "A\0B\0\0" has length 5: the zeros at 1
// and 3 end "A" and "B", the one at 4 finds start already at 4 and adds nothing. Returns -1 when
// the closing zeros are missing, with the list left empty; a single zero is a valid empty list.
int SplitMultiString(const char* buffer, std::size_t length, std::vector<std::string>* list) {
    if (!list)
        return -1;
    list->clear();
    if (!buffer || length == 0)
        return 0;
    if (length == 1)
        return buffer[0] == 0 ? 0 : -1;
    if (buffer[length - 1] != 0 || buffer[length - 2] != 0)
        return -1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (buffer[i] != 0)
            continue;
        if (i > start)
            list->emplace_back(buffer + start, i - start);
        start = i + 1;
    }
    return 0;
}

bool IsLostService(LONG result) {
    // pcsc-lite answers "no service" where Windows reports a stopped service or a broken pipe.
    return result == kErrorBrokenPipe || result == kErrorInvalidHandle ||
           result == static_cast<LONG>(SCARD_E_INVALID_HANDLE) ||
           result == static_cast<LONG>(SCARD_E_SERVICE_STOPPED) ||
           result == static_cast<LONG>(SCARD_E_NO_SERVICE);
}

// Tries the system scope, then the user scope. Zero stands for "no context" throughout, and
// callers test for it before releasing.
SCARDCONTEXT EstablishAnyContext(const TPCSCRaw& raw) {
    SCARDCONTEXT context = 0;
    if (raw.EstablishContext(SCARD_SCOPE_SYSTEM, &context) == SCARD_S_SUCCESS)
        return context;
    // Clears whatever the failed call may have left behind.
    context = 0;
    if (raw.EstablishContext(SCARD_SCOPE_USER, &context) == SCARD_S_SUCCESS)
        return context;
    return 0;
}

// The thread gets a context of its own, so that the Cancel in Stop ends this wait and no other
// reader's. `knownState` is the state the owner already has; the first report comes when the card
// differs from it.
TCardStateThread::TCardStateThread(const TPCSCRaw& raw, std::string reader, std::uint8_t knownState,
                                   TChange onChange)
    : FRaw(raw), FReader(std::move(reader)), FLastState(knownState), FOnChange(std::move(onChange)) {
    SCARDCONTEXT context = 0;
    if (FRaw.EstablishContext(SCARD_SCOPE_SYSTEM, &context) == SCARD_S_SUCCESS)
        FContext = context;
}

TCardStateThread::~TCardStateThread() {
    Stop();
    if (FContext != 0)
        FRaw.ReleaseContext(FContext);
}

void TCardStateThread::Start() {
    FThread = std::jthread([this](std::stop_token stop) { Execute(stop); });
}

// The stop is requested before the cancel, so the woken loop sees it. Should the cancel come
// before the wait has begun, the 100 ms timeout still lets the loop end. The change callback must
// not call this, since a thread cannot join itself.
void TCardStateThread::Stop() {
    if (!FThread.joinable())
        return;
    FThread.request_stop();
    FRaw.Cancel(FContext);
    FThread.join();
}

void TCardStateThread::Execute(std::stop_token stop) {
    SCARD_READERSTATE record{};
    record.szReader = FReader.c_str();
    // Unaware makes the first call answer at once with the present state instead of waiting for a
    // change.
    record.dwCurrentState = SCARD_STATE_UNAWARE;
    while (!stop.stop_requested()) {
        const LONG result = FRaw.GetStatusChange(FContext, 100, &record, 1);
        if (stop.stop_requested() || result == static_cast<LONG>(SCARD_E_CANCELLED))
            break;
        if (result == SCARD_S_SUCCESS) {
            // Handing the seen state back makes the next call wait until something differs from
            // it.
            record.dwCurrentState = record.dwEventState;
            const auto state = DeriveCardState(record.dwEventState, record.cbAtr, csEmpty);
            // Flag changes that lead to the same derived state are not reported again.
            if (state != FLastState) {
                FLastState = state;
                FOnChange(state, state == csPresent ? AtrOf(record) : std::string());
            }
        }
        // Also taken after an error, where the call may return at once; without it a stopped
        // service would keep this loop spinning.
        Pause(std::chrono::milliseconds(50));
    }
}

TReaderListThread::TReaderListThread(const TPCSCRaw& raw, std::function<void()> onChange,
                                     std::function<void()> onServiceLost)
    : FRaw(raw), OnChange(std::move(onChange)), OnServiceLost(std::move(onServiceLost)) {
    SCARDCONTEXT context = 0;
    if (FRaw.EstablishContext(SCARD_SCOPE_SYSTEM, &context) == SCARD_S_SUCCESS)
        FContext = context;
}

TReaderListThread::~TReaderListThread() {
    Stop();
    if (FContext != 0)
        FRaw.ReleaseContext(FContext);
}

void TReaderListThread::Start() {
    FThread = std::jthread([this](std::stop_token stop) { Execute(stop); });
}

void TReaderListThread::Stop() {
    if (!FThread.joinable())
        return;
    FThread.request_stop();
    FRaw.Cancel(FContext);
    FThread.join();
}

// Reports list changes and outages. `lost` remembers an outage, so OnServiceLost runs once for it
// however many rounds fail, and the first answer afterwards triggers OnChange even if it is a mere
// timeout.
void TReaderListThread::Execute(std::stop_token stop) {
    SCARD_READERSTATE record{};
    record.szReader = kPnpReader;
    record.dwCurrentState = SCARD_STATE_UNAWARE;
    bool lost = false;
    while (!stop.stop_requested()) {
        const LONG result = FRaw.GetStatusChange(FContext, 250, &record, 1);
        if (stop.stop_requested() || result == static_cast<LONG>(SCARD_E_CANCELLED))
            break;
        // A timeout means that the service is there and nothing changed, so it counts as an
        // answer.
        const bool answered = result == SCARD_S_SUCCESS || result == static_cast<LONG>(SCARD_E_TIMEOUT);
        if (result == SCARD_S_SUCCESS)
            record.dwCurrentState = record.dwEventState;
        // A new daemon found its readers before this thread could watch for them: look once.
        if ((result == SCARD_S_SUCCESS || (answered && lost)) && OnChange)
            OnChange();
        if (answered) {
            lost = false;
        } else if (IsLostService(result)) {
            if (!lost && OnServiceLost)
                OnServiceLost();
            lost = true;
            if (FContext != 0)
                FRaw.ReleaseContext(FContext);
            // May be zero while the service is still down. The next wait then fails with an
            // invalid handle, which IsLostService accepts, so a new context is tried each round
            // until one is granted.
            FContext = EstablishAnyContext(FRaw);
            // A new daemon knows nothing of what this thread saw.
            record.dwCurrentState = SCARD_STATE_UNAWARE;
        }
        Pause(std::chrono::milliseconds(50));
    }
}

// The order matters: PollState settles CardState before the watching thread is made, because that
// thread takes CardState as its starting point and reports differences from it.
TPCSCReader::TPCSCReader(const TPCSCRaw& raw, TCallQueue& calls, std::string name, TCardEventPost post)
    : Name(std::move(name)), Serial(NextReaderSerial()), FRaw(raw), FCalls(calls) {
    Context = EstablishAnyContext(FRaw);
    ClearCardAtr();
    SendVendorEscape();
    PollState();
    // Runs on the watching thread, so it queues the change under this reader's address, by which
    // the destructor can discard it.
    TCardStateThread::TChange change = [this](std::uint8_t state, std::string atr) {
        FCalls.Post(this, [this, state, atr = std::move(atr)] { Apply(state, atr); });
    };
    // This variant captures the name and serial rather than the reader, so a posted event may
    // outlive it; ApplyCardEvent sorts out the late ones.
    if (post)
        change = [post = std::move(post), name = Name, serial = Serial](std::uint8_t state, std::string atr) {
            post(TCardEvent{name, state, std::move(atr), serial});
        };
    FThread = std::make_unique<TCardStateThread>(FRaw, Name, CardState, std::move(change));
    FThread->Start();
}

// The ATR must be stored before ApplyState, which copies it to CardAtr for a present card.
void TPCSCReader::Apply(std::uint8_t state, const std::string& atr) {
    Atr = atr;
    PendingState = state;
    ApplyState();
}

TPCSCReader::~TPCSCReader() {
    // The thread goes first: once it has been joined nothing new is posted, so the discard leaves
    // no queued call that points to this reader.
    FThread.reset();
    FCalls.Discard(this);
    if (Context != 0)
        FRaw.ReleaseContext(Context);
}

// 1 is T=0, 2 is T=1, 4 is a raw or direct connection and 0 none. Transmit accepts 1 and 2; a
// direct connection without an active protocol is recorded as 4.
void TPCSCReader::RecordProtocol(DWORD active, bool direct) {
    if (active == SCARD_PROTOCOL_T0)
        Protocol = 1;
    else if (active == SCARD_PROTOCOL_T1)
        Protocol = 2;
    else if (active == SCARD_PROTOCOL_RAW || direct)
        Protocol = 4;
    else
        Protocol = 0;
}

// Needs a usable card unless the mode is direct, which talks to the reader itself. An open
// connection is kept whatever mode it was opened with; a CardHandle of -1 means there is none.
bool TPCSCReader::Connect(DWORD mode) {
    const bool direct = mode == SCARD_SHARE_DIRECT;
    if (!CardUsable && !direct)
        return false;
    if (CardHandle != -1)
        return true;
    Protocol = 0;
    // Reader names are cut to 254 bytes, as the program has always passed them.
    const std::string name = Name.substr(0, 254);
    SCARDHANDLE handle = 0;
    DWORD active = 0;
    // A direct connection asks for no protocol, as there may be no card to agree on one with.
    if (FRaw.Connect(Context, name.c_str(), mode, direct ? 0 : kAnyProtocol, &handle, &active) !=
        SCARD_S_SUCCESS)
        return false;
    CardHandle = handle;
    RecordProtocol(active, direct);
    return true;
}

// The handle is forgotten even when the call fails, so a later Connect opens a fresh one. Without
// a connection this counts as success.
bool TPCSCReader::Disconnect(DWORD disposition) {
    if (CardHandle == -1)
        return true;
    const LONG result = FRaw.Disconnect(CardHandle, disposition);
    Protocol = 0;
    CardHandle = -1;
    return result == SCARD_S_SUCCESS;
}

bool TPCSCReader::ResetCard() {
    if (CardHandle == -1)
        return false;
    // Cleared before the attempt: after a failed reset Transmit refuses to send. The handle stays,
    // so Disconnect must come before Connect can negotiate a protocol again.
    Protocol = 0;
    DWORD active = 0;
    if (FRaw.Reconnect(CardHandle, SCARD_SHARE_EXCLUSIVE, kAnyProtocol, SCARD_RESET_CARD, &active) !=
        SCARD_S_SUCCESS)
        return false;
    RecordProtocol(active, false);
    return true;
}

bool TPCSCReader::BeginTransaction() {
    return CardHandle != -1 && FRaw.BeginTransaction(CardHandle) == SCARD_S_SUCCESS;
}

bool TPCSCReader::EndTransaction() {
    return CardHandle != -1 && FRaw.EndTransaction(CardHandle, SCARD_LEAVE_CARD) == SCARD_S_SUCCESS;
}

// `answerLength` goes in as the size of `answer` and comes back as the bytes received, the two
// status bytes included. An answer ending in 90 00 gives the status 0x9000; the status stays 0
// when the call fails or the answer has fewer than two bytes.
LONG TPCSCReader::Transmit(std::span<const std::uint8_t> command, std::uint16_t& status, DWORD& answerLength,
                           std::uint8_t* answer) {
    status = 0;
    if (Protocol != 1 && Protocol != 2)
        return kErrorInvalidParameter;
    const DWORD protocol = Protocol == 1 ? SCARD_PROTOCOL_T0 : SCARD_PROTOCOL_T1;
    const LONG result = FRaw.Transmit(CardHandle, protocol, command.data(),
                                      static_cast<DWORD>(command.size()), answer, &answerLength);
    if (result == SCARD_S_SUCCESS && answerLength >= 2)
        status = static_cast<std::uint16_t>(answer[answerLength - 2] << 8 | answer[answerLength - 1]);
    return result;
}

// Asks for the state once on the caller's thread. When the call fails, the last known state stays
// in force.
void TPCSCReader::PollState() {
    SCARD_READERSTATE record{};
    record.szReader = Name.c_str();
    record.dwCurrentState = SCARD_STATE_UNAWARE;
    if (FRaw.GetStatusChange(Context, 250, &record, 1) != SCARD_S_SUCCESS)
        return;
    PendingState = DeriveCardState(record.dwEventState, record.cbAtr, csMute);
    Atr = PendingState == csPresent ? AtrOf(record) : std::string();
    ApplyState();
}

// Makes PendingState the reader's state and tells the owner. A card going from csPresent to
// csInUse and back causes no event: the second state is ignored, and the third equals the
// unchanged CardState.
void TPCSCReader::ApplyState() {
    if (PendingState == CardState)
        return;
    // Another application's use of the card neither inserts nor removes it.
    if (PendingState == csExclusive || PendingState == csInUse)
        return;
    // The old ATR goes on every change, so CardUsable is true for csPresent alone and a mute card
    // cannot be connected except directly.
    ClearCardAtr();
    CardState = PendingState;
    // The card is gone: its handle is worth nothing, so let the daemon free it.
    if (CardState == csOther || CardState == csEmpty)
        Disconnect(SCARD_LEAVE_CARD);
    if (CardState == csPresent) {
        CardAtr = Atr;
        CardUsable = true;
    }
    // Called last, since the handler reads CardState and CardAtr.
    if (OnStateChange)
        OnStateChange(*this);
}

void TPCSCReader::ClearCardAtr() {
    CardAtr.clear();
    CardUsable = false;
}

// Concerns readers whose name holds "Kvt " and not "contactless", in any case. The direct mode
// works without a card. A connection that is already open is used as it stands, and it is closed
// afterwards too.
bool TPCSCReader::SendVendorEscape() {
    if (Name.find("Kvt ") == std::string::npos || LowerCase(Name).find("contactless") != std::string::npos)
        return false;
    if (!Connect(SCARD_SHARE_DIRECT))
        return false;
    const std::uint8_t input[] = {0x01, 0x00};
    std::uint8_t output[256];
    DWORD returned = 0;
    const bool sent = FRaw.Control(CardHandle, SCARD_CTL_CODE(3500), input, sizeof(input), output,
                                   sizeof(output), &returned) == SCARD_S_SUCCESS;
    Disconnect(SCARD_UNPOWER_CARD);
    return sent;
}

// The list thread is made here but runs from Start on, which leaves time to set the event
// handlers. Its callbacks only queue work, so Readers is not changed on that thread.
TPCSC::TPCSC(TCallQueue& calls, const std::string& library) : FCalls(calls) {
    BindLibrary(library);
    FListThread = std::make_unique<TReaderListThread>(
        FRaw, [this] { FCalls.Post(this, [this] { HandleReaderListChange(); }); },
        [this] { FCalls.Post(this, [this] { HandleServiceLost(); }); });
}

TPCSC::~TPCSC() {
    // The library is unloaded last because the threads, the readers and the contexts all call
    // through FRaw until they are gone.
    FListThread.reset();
    FCalls.Discard(this);
    Readers.clear();
    if (FContext != 0) {
        FRaw.Cancel(FContext);
        FRaw.ReleaseContext(FContext);
    }
    FRaw.Unload();
}

void TPCSC::BindLibrary(const std::string& library) {
    if (CheckServiceConfig() && FRaw.Load(library) == 0)
        FContext = EstablishAnyContext(FRaw);
}

bool TPCSC::CheckServiceConfig() {
    // The Windows service's registry entries have no counterpart: pcscd needs no configuration
    // that the program could check, and a missing daemon shows as an unavailable service.
    return true;
}

void TPCSC::Start() {
    if (!CheckServiceConfig())
        return;
    // The first listing runs on the caller's thread, so Readers is filled when Start returns.
    HandleReaderListChange();
    FListThread->Start();
}

TPCSCReader* TPCSC::FindReader(const std::string& name) const {
    for (const auto& reader : Readers)
        if (reader->Name == name)
            return reader.get();
    return nullptr;
}

bool TPCSC::ServiceAvailable() {
    if (!CheckServiceConfig())
        return false;
    // A context made for this question shows whether the service answers now and leaves FContext
    // alone.
    const SCARDCONTEXT context = EstablishAnyContext(FRaw);
    return context != 0 && FRaw.ReleaseContext(context) == SCARD_S_SUCCESS;
}

void TPCSC::RenewContext() {
    if (FContext != 0)
        FRaw.ReleaseContext(FContext);
    FContext = EstablishAnyContext(FRaw);
}

// Leaves `names` empty after two failed size queries, which UpdateReaders takes as no readers at
// all. A lost service gets a new context after the first failure, so the second query can reach a
// restarted daemon.
void TPCSC::ListReaderNames(std::vector<std::string>& names) {
    names.clear();
    int failures = 0;
    while (failures < 2) {
        DWORD length = 0;
        const LONG sized = FRaw.ListReaders(FContext, nullptr, &length);
        if (sized != SCARD_S_SUCCESS) {
            if (++failures < 2 && IsLostService(sized))
                RenewContext();
            continue;
        }
        std::vector<char> buffer(length);
        if (FRaw.ListReaders(FContext, buffer.data(), &length) == SCARD_S_SUCCESS) {
            SplitMultiString(buffer.data(), std::min<std::size_t>(length, buffer.size()), &names);
            return;
        }
    }
}

void TPCSC::UpdateReaders() {
    std::vector<std::string> names;
    ListReaderNames(names);
    // Runs backwards so that an erase does not shift entries still to be visited: with A, B, C
    // held and A, C listed, index 1 goes and index 0 stays valid. The handler is called while the
    // reader is still in Readers and must not change that list.
    for (auto i = Readers.size(); i-- > 0;) {
        if (std::find(names.begin(), names.end(), Readers[i]->Name) != names.end())
            continue;
        const std::string name = Readers[i]->Name;
        if (OnReaderRemoved)
            OnReaderRemoved(this, name);
        Readers.erase(Readers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& name : names) {
        // Skips readers already held and also a name listed twice.
        if (FindReader(name))
            continue;
        auto reader = std::make_unique<TPCSCReader>(FRaw, FCalls, name, PostCardEvent);
        reader->OnStateChange = [this](TPCSCReader& r) { HandleReaderState(r); };
        Readers.push_back(std::move(reader));
        Readers.back()->PollState();
        if (OnReaderFound)
            OnReaderFound(this, name);
    }
}

void TPCSC::ApplyCardEvent(const TCardEvent& event) {
    TPCSCReader* reader = FindReader(event.Reader);
    // An event from serial 3 is dropped when the reader was unplugged and now exists again as
    // serial 4.
    if (reader && reader->Serial == event.ReaderSerial)
        reader->Apply(event.State, event.Atr);
}

void TPCSC::HandleReaderListChange() {
    UpdateReaders();
    if (OnReaderListChanged)
        OnReaderListChanged(this);
}

// Removes the readers from the back, each announced before it goes. With none held it stays
// silent. FContext is renewed later, when ListReaderNames meets the lost service.
void TPCSC::HandleServiceLost() {
    if (Readers.empty())
        return;
    while (!Readers.empty()) {
        const std::string name = Readers.back()->Name;
        if (OnReaderRemoved)
            OnReaderRemoved(this, name);
        Readers.pop_back();
    }
    if (OnReaderListChanged)
        OnReaderListChanged(this);
}

// The general event comes before the specific one. csInUse and csExclusive do not arrive here, as
// ApplyState holds them back; csOther gets the general event alone.
void TPCSC::HandleReaderState(TPCSCReader& reader) {
    const std::string name = reader.Name;
    if (OnReaderStateChanged)
        OnReaderStateChanged(this, name);
    switch (reader.CardState) {
    case csPresent:
        // Such a card is not announced as inserted; the reader is sent the escape command instead.
        if (reader.CardAtr == "UNKNOWN")
            reader.SendVendorEscape();
        else if (OnCardInsert)
            OnCardInsert(this, name, reader.CardAtr);
        break;
    case csEmpty:
        if (OnCardRemove)
            OnCardRemove(this, name);
        break;
    case csMute:
        if (OnCardError)
            OnCardError(this, name);
        break;
    default:
        break;
    }
}

} // namespace qelm
