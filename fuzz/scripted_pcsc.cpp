/*
 * Answers the PC/SC calls with fixed values, apart from SCardTransmit, which hands each command to
 * the function last given to SetCardAnswerer. Context and card handle are constants that no call
 * checks, and connections and transactions keep no state. The answerer is the one thing that
 * changes, and a mutex guards it. A target sets it before connecting and clears it afterwards;
 * from then on a command fails with SCARD_E_NO_SMARTCARD.
 */
#include "fuzz/scripted_pcsc.h"

#include <PCSC/winscard.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

namespace qelm::fuzz {

namespace {

constexpr std::uint8_t Atr[] = {0x3B, 0x02, 0x14, 0x50};
constexpr SCARDHANDLE CardHandle = 1;

// Lock and answerer are function-local statics, so they exist at their first use, whatever the
// order in which other globals are initialised.
std::mutex& AnswererLock() {
    static std::mutex lock;
    return lock;
}

TCardAnswerer& Answerer() {
    static TCardAnswerer answerer;
    return answerer;
}

// The watcher threads poll; a short nap keeps them from spinning.
LONG NothingChanged(DWORD timeout) {
    // The cap of 20 ms holds for an infinite timeout too, so a waiting thread soon gets its
    // timeout back and can notice that it should end.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<DWORD>(timeout, 20)));
    return SCARD_E_TIMEOUT;
}

} // namespace

// SCardTransmit holds the same lock while the answerer runs, so once this returns the former
// answerer is no longer in use. An answerer must not call this itself: the mutex is not recursive.
void SetCardAnswerer(TCardAnswerer answerer) {
    const std::lock_guard guard(AnswererLock());
    Answerer() = std::move(answerer);
}

} // namespace qelm::fuzz

using namespace qelm::fuzz;

extern "C" {

// The SCARD_PCI_* macros of winscard.h refer to these variables, so a PC/SC library has to export
// them beside its functions.
const SCARD_IO_REQUEST g_rgSCardT0Pci = {SCARD_PROTOCOL_T0, sizeof(SCARD_IO_REQUEST)};
const SCARD_IO_REQUEST g_rgSCardT1Pci = {SCARD_PROTOCOL_T1, sizeof(SCARD_IO_REQUEST)};
const SCARD_IO_REQUEST g_rgSCardRawPci = {SCARD_PROTOCOL_RAW, sizeof(SCARD_IO_REQUEST)};

LONG SCardEstablishContext(DWORD, LPCVOID, LPCVOID, LPSCARDCONTEXT context) {
    *context = 1;
    return SCARD_S_SUCCESS;
}

LONG SCardReleaseContext(SCARDCONTEXT) {
    return SCARD_S_SUCCESS;
}

LONG SCardIsValidContext(SCARDCONTEXT) {
    return SCARD_S_SUCCESS;
}

LONG SCardListReaders(SCARDCONTEXT, LPCSTR, LPSTR readers, LPDWORD length) {
    const std::string_view name(ScriptedReaderName);
    // The list is a multi-string: a zero ends the name and a second one ends the list. The 17
    // characters of the reader's name therefore need 19 bytes. A null buffer only asks for this
    // length.
    const DWORD needed = static_cast<DWORD>(name.size() + 2);
    if (readers && *length < needed)
        return SCARD_E_INSUFFICIENT_BUFFER;
    if (readers) {
        std::memcpy(readers, name.data(), name.size());
        readers[name.size()] = readers[name.size() + 1] = '\0';
    }
    *length = needed;
    return SCARD_S_SUCCESS;
}

LONG SCardListReaderGroups(SCARDCONTEXT, LPSTR, LPDWORD) {
    return SCARD_E_NO_READERS_AVAILABLE;
}

LONG SCardGetStatusChange(SCARDCONTEXT, DWORD timeout, SCARD_READERSTATE* states, DWORD count) {
    bool changed = false;
    for (DWORD i = 0; i < count; ++i) {
        SCARD_READERSTATE& s = states[i];
        // A caller that already knows of the card sees no change, and entries for other names are
        // left untouched. A watcher thus gets the card's arrival once, and timeouts after it has
        // copied the new state into dwCurrentState.
        if (std::string_view(s.szReader) != ScriptedReaderName || (s.dwCurrentState & SCARD_STATE_PRESENT))
            continue;
        s.dwEventState = SCARD_STATE_PRESENT | SCARD_STATE_CHANGED;
        s.cbAtr = sizeof(Atr);
        std::memcpy(s.rgbAtr, Atr, sizeof(Atr));
        changed = true;
    }
    return changed ? SCARD_S_SUCCESS : NothingChanged(timeout);
}

LONG SCardConnect(SCARDCONTEXT, LPCSTR, DWORD, DWORD, LPSCARDHANDLE card, LPDWORD active) {
    *card = CardHandle;
    *active = SCARD_PROTOCOL_T1;
    return SCARD_S_SUCCESS;
}

LONG SCardReconnect(SCARDHANDLE, DWORD, DWORD, DWORD, LPDWORD active) {
    *active = SCARD_PROTOCOL_T1;
    return SCARD_S_SUCCESS;
}

LONG SCardDisconnect(SCARDHANDLE, DWORD) {
    return SCARD_S_SUCCESS;
}

LONG SCardBeginTransaction(SCARDHANDLE) {
    return SCARD_S_SUCCESS;
}

LONG SCardEndTransaction(SCARDHANDLE, DWORD) {
    return SCARD_S_SUCCESS;
}

LONG SCardStatus(SCARDHANDLE, LPSTR, LPDWORD, LPDWORD, LPDWORD, LPBYTE, LPDWORD) {
    return SCARD_E_UNSUPPORTED_FEATURE;
}

LONG SCardTransmit(SCARDHANDLE, const SCARD_IO_REQUEST*, LPCBYTE send, DWORD sendLength, SCARD_IO_REQUEST*,
                   LPBYTE receive, LPDWORD receiveLength) {
    std::vector<std::uint8_t> answer;
    LONG result = SCARD_E_NO_SMARTCARD;
    {
        // The lock covers the whole answer, so transmissions from several threads run one after
        // another.
        const std::lock_guard guard(AnswererLock());
        if (Answerer())
            result = Answerer()(std::span<const std::uint8_t>(send, sendLength), answer);
    }
    if (result != SCARD_S_SUCCESS)
        return result;
    // As pcsc-lite: an answer longer than the buffer is an error, not a cut answer.
    if (answer.size() > *receiveLength)
        return SCARD_E_INSUFFICIENT_BUFFER;
    std::copy(answer.begin(), answer.end(), receive);
    *receiveLength = static_cast<DWORD>(answer.size());
    return SCARD_S_SUCCESS;
}

LONG SCardControl(SCARDHANDLE, DWORD, LPCVOID, DWORD, LPVOID, DWORD, LPDWORD) {
    return SCARD_E_UNSUPPORTED_FEATURE;
}

// Nothing to wake: a status wait ends by itself within its short nap.
LONG SCardCancel(SCARDCONTEXT) {
    return SCARD_S_SUCCESS;
}

LONG SCardGetAttrib(SCARDHANDLE, DWORD, LPBYTE, LPDWORD) {
    return SCARD_E_UNSUPPORTED_FEATURE;
}

LONG SCardSetAttrib(SCARDHANDLE, DWORD, LPCBYTE, DWORD) {
    return SCARD_E_UNSUPPORTED_FEATURE;
}

LONG SCardFreeMemory(SCARDCONTEXT, LPCVOID) {
    return SCARD_S_SUCCESS;
}

} // extern "C"
