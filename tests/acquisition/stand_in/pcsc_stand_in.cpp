// A stand-in for pcsc-lite's client library: one reader named by QELM_PCSC_READER with no card;
// a direct connection succeeds, and each SCardControl is recorded for the test to read through
// StandInLastControl.

#include <PCSC/winscard.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The latest SCardControl call. Each call replaces the code, the input and the output length,
// while Calls keeps counting.
struct TControl {
    DWORD Code = 0;
    std::vector<BYTE> Input;
    DWORD OutputLength = 0;
    int Calls = 0;
};
TControl LastControl;
// Raised by a successful SCardConnect and lowered by SCardDisconnect. Zero means that connections
// were closed as often as opened; one disconnect too many shows as a negative count.
int OpenHandles = 0;

// Read from the environment on each use, so a test can rename the reader between calls.
const char* ReaderName() {
    const char* name = std::getenv("QELM_PCSC_READER");
    return name ? name : "Stand-in Reader 00 00";
}

} // namespace

extern "C" {

// The header's SCARD_PCI_T0 and SCARD_PCI_T1 stand for the addresses of these two objects, so a
// client library has to export them.
const SCARD_IO_REQUEST g_rgSCardT0Pci = {SCARD_PROTOCOL_T0, sizeof(SCARD_IO_REQUEST)};
const SCARD_IO_REQUEST g_rgSCardT1Pci = {SCARD_PROTOCOL_T1, sizeof(SCARD_IO_REQUEST)};

// The last control code, its input bytes (up to `capacity`) and the calls so far; the number of
// connections still open in `open`.
int StandInLastControl(DWORD* code, BYTE* input, DWORD* length, DWORD capacity, int* open) {
    *code = LastControl.Code;
    *length = static_cast<DWORD>(LastControl.Input.size());
    // The length set above is the full input size, even when fewer bytes fit: ten recorded bytes
    // with a capacity of 4 copy four and report ten. The test for empty avoids passing memcpy the
    // null pointer an empty vector may give.
    if (!LastControl.Input.empty())
        std::memcpy(input, LastControl.Input.data(),
                    std::min<std::size_t>(capacity, LastControl.Input.size()));
    *open = OpenHandles;
    return LastControl.Calls;
}

LONG SCardEstablishContext(DWORD, LPCVOID, LPCVOID, LPSCARDCONTEXT context) {
    *context = 1;
    return SCARD_S_SUCCESS;
}
LONG SCardReleaseContext(SCARDCONTEXT) {
    return SCARD_S_SUCCESS;
}
LONG SCardListReaders(SCARDCONTEXT, LPCSTR, LPSTR readers, LPDWORD length) {
    // A reader list ends with an empty string, so the name needs two zero bytes after it: the 21
    // characters of the default name give a size of 23. A call without a buffer learns this size.
    const std::size_t size = std::strlen(ReaderName()) + 2;
    if (readers && *length >= size) {
        std::memset(readers, 0, size);
        std::memcpy(readers, ReaderName(), size - 2);
    }
    *length = static_cast<DWORD>(size);
    return SCARD_S_SUCCESS;
}
// Answers at once, without waiting for the timeout, and leaves the reader states as they were.
LONG SCardGetStatusChange(SCARDCONTEXT, DWORD, SCARD_READERSTATE*, DWORD) {
    return SCARD_E_TIMEOUT;
}
LONG SCardConnect(SCARDCONTEXT, LPCSTR reader, DWORD shareMode, DWORD, LPSCARDHANDLE card, LPDWORD active) {
    if (std::strcmp(reader, ReaderName()) != 0)
        return SCARD_E_UNKNOWN_READER;
    // With no card in the reader, only a direct connection can succeed. The name is compared
    // first, so a wrong name is reported as an unknown reader in any share mode.
    if (shareMode != SCARD_SHARE_DIRECT)
        return SCARD_E_NO_SMARTCARD;
    *card = 7;
    *active = 0;
    ++OpenHandles;
    return SCARD_S_SUCCESS;
}
LONG SCardReconnect(SCARDHANDLE, DWORD, DWORD, DWORD, LPDWORD) {
    return SCARD_E_NO_SMARTCARD;
}
LONG SCardDisconnect(SCARDHANDLE, DWORD) {
    --OpenHandles;
    return SCARD_S_SUCCESS;
}
LONG SCardBeginTransaction(SCARDHANDLE) {
    return SCARD_E_NO_SMARTCARD;
}
LONG SCardEndTransaction(SCARDHANDLE, DWORD) {
    return SCARD_E_NO_SMARTCARD;
}
LONG SCardTransmit(SCARDHANDLE, const SCARD_IO_REQUEST*, LPCBYTE, DWORD, SCARD_IO_REQUEST*, LPBYTE, LPDWORD) {
    return SCARD_E_NO_SMARTCARD;
}
LONG SCardControl(SCARDHANDLE, DWORD code, LPCVOID in, DWORD inLength, LPVOID, DWORD outLength,
                  LPDWORD returned) {
    const auto* bytes = static_cast<const BYTE*>(in);
    // The new record is complete before it is assigned, so Calls + 1 still reads the old count.
    // The input is copied, and the caller may reuse its buffer.
    LastControl = {code, std::vector<BYTE>(bytes, bytes + inLength), outLength, LastControl.Calls + 1};
    *returned = 0;
    return SCARD_S_SUCCESS;
}
LONG SCardCancel(SCARDCONTEXT) {
    return SCARD_S_SUCCESS;
}
LONG SCardStatus(SCARDHANDLE, LPSTR, LPDWORD, LPDWORD, LPDWORD, LPBYTE, LPDWORD) {
    return SCARD_E_NO_SMARTCARD;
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
LONG SCardListReaderGroups(SCARDCONTEXT, LPSTR, LPDWORD) {
    return SCARD_E_UNSUPPORTED_FEATURE;
}

} // extern "C"
