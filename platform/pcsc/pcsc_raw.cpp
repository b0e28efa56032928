/*
 * Opens the PC/SC library at run time, looks up its entry points and forwards the class's calls to
 * them. Load fills the TEntries table and sets FLoaded only when all of it is bound; the
 * forwarding methods test that flag before they touch the table. Unload clears the flag and closes
 * the module, but the table itself stays until the next binding or the destructor.
 */
#include "platform/pcsc/pcsc_raw.h"

#include <dlfcn.h>

namespace qelm {

// decltype takes the signatures from the PC/SC header without calling or linking the functions, so
// a pointer cannot drift from its declaration. A new entry needs its own Bind in Load, or it stays
// null.
struct TPCSCRaw::TEntries {
    decltype(&::SCardEstablishContext) EstablishContext = nullptr;
    decltype(&::SCardReleaseContext) ReleaseContext = nullptr;
    decltype(&::SCardListReaders) ListReaders = nullptr;
    decltype(&::SCardGetStatusChange) GetStatusChange = nullptr;
    decltype(&::SCardConnect) Connect = nullptr;
    decltype(&::SCardReconnect) Reconnect = nullptr;
    decltype(&::SCardDisconnect) Disconnect = nullptr;
    decltype(&::SCardBeginTransaction) BeginTransaction = nullptr;
    decltype(&::SCardEndTransaction) EndTransaction = nullptr;
    decltype(&::SCardTransmit) Transmit = nullptr;
    decltype(&::SCardControl) Control = nullptr;
    decltype(&::SCardCancel) Cancel = nullptr;
    decltype(&::SCardStatus) Status = nullptr;
    decltype(&::SCardGetAttrib) GetAttrib = nullptr;
    decltype(&::SCardSetAttrib) SetAttrib = nullptr;
    decltype(&::SCardFreeMemory) FreeMemory = nullptr;
    decltype(&::SCardListReaderGroups) ListReaderGroups = nullptr;
    // These two are data in the library, not functions: dlsym gives the address of the structure
    // itself, valid while the module is open.
    const SCARD_IO_REQUEST* T0Pci = nullptr;
    const SCARD_IO_REQUEST* T1Pci = nullptr;
};

namespace {

// F is deduced from the table member, so the untyped address gets that member's type. A missing
// symbol leaves the entry null and answers false.
template <class F> bool Bind(void* module, const char* name, F& entry) {
    entry = reinterpret_cast<F>(dlsym(module, name));
    return entry != nullptr;
}

} // namespace

// Defined here because deleting the table needs the complete TEntries type.
TPCSCRaw::~TPCSCRaw() {
    Unload();
    delete FEntries;
}

// Once loaded, a further call returns 0 at once and ignores `library`.
int TPCSCRaw::Load(const std::string& library) {
    if (FLoaded)
        return 0;
    // After a result of 3 the module is still open; the next call binds from it again and does not
    // look at `library`.
    if (!FModule)
        FModule = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!FModule)
        return 2;
    delete FEntries;
    FEntries = new TEntries;
    // The single & below evaluates every Bind, where && would stop at the first missing symbol.
    auto& e = *FEntries;
    // pcsc-lite has no separate ANSI entry points and none for the card database
    // (ListCards, ListInterfaces, GetProviderId, LocateCards); the program needs none of those.
    const bool all =
        Bind(FModule, "SCardEstablishContext", e.EstablishContext) &
        Bind(FModule, "SCardReleaseContext", e.ReleaseContext) &
        Bind(FModule, "SCardListReaders", e.ListReaders) &
        Bind(FModule, "SCardGetStatusChange", e.GetStatusChange) & Bind(FModule, "SCardConnect", e.Connect) &
        Bind(FModule, "SCardReconnect", e.Reconnect) & Bind(FModule, "SCardDisconnect", e.Disconnect) &
        Bind(FModule, "SCardBeginTransaction", e.BeginTransaction) &
        Bind(FModule, "SCardEndTransaction", e.EndTransaction) & Bind(FModule, "SCardTransmit", e.Transmit) &
        Bind(FModule, "SCardControl", e.Control) & Bind(FModule, "SCardCancel", e.Cancel) &
        Bind(FModule, "SCardStatus", e.Status) & Bind(FModule, "SCardGetAttrib", e.GetAttrib) &
        Bind(FModule, "SCardSetAttrib", e.SetAttrib) & Bind(FModule, "SCardFreeMemory", e.FreeMemory) &
        Bind(FModule, "SCardListReaderGroups", e.ListReaderGroups) &
        Bind(FModule, "g_rgSCardT0Pci", e.T0Pci) & Bind(FModule, "g_rgSCardT1Pci", e.T1Pci);
    // FLoaded stays false here, so a partly filled table is never called.
    if (!all)
        return 3;
    FLoaded = true;
    return 0;
}

bool TPCSCRaw::Unload() {
    if (!FLoaded)
        return false;
    // The flag drops before the module closes, because the table still holds addresses inside it.
    // Later calls then answer with the error code, and a second Unload returns false without
    // another dlclose.
    FLoaded = false;
    dlclose(FModule);
    FModule = nullptr;
    return true;
}

// `entry` is pasted in as a member name of the table, so one macro serves functions of different
// signatures. When not loaded, the arguments are not evaluated; the cast gives both branches the
// type LONG.
#define QELM_PCSC_CALL(entry, ...)                                                                           \
    (FLoaded ? FEntries->entry(__VA_ARGS__) : static_cast<LONG>(SCARD_F_INTERNAL_ERROR))

// The two null arguments are parameters that PC/SC reserves.
LONG TPCSCRaw::EstablishContext(DWORD scope, SCARDCONTEXT* context) const {
    return QELM_PCSC_CALL(EstablishContext, scope, nullptr, nullptr, context);
}

LONG TPCSCRaw::ReleaseContext(SCARDCONTEXT context) const {
    return QELM_PCSC_CALL(ReleaseContext, context);
}

// The null group list asks for readers of all groups. With `readers` null the library only reports
// the needed length, so callers can ask for the size first.
LONG TPCSCRaw::ListReaders(SCARDCONTEXT context, LPSTR readers, DWORD* length) const {
    return QELM_PCSC_CALL(ListReaders, context, nullptr, readers, length);
}

// May block for up to `timeout`; Cancel on the same context, from another thread, ends the wait
// early.
LONG TPCSCRaw::GetStatusChange(SCARDCONTEXT context, DWORD timeout, SCARD_READERSTATE* states,
                               DWORD count) const {
    return QELM_PCSC_CALL(GetStatusChange, context, timeout, states, count);
}

LONG TPCSCRaw::Connect(SCARDCONTEXT context, const char* reader, DWORD shareMode, DWORD protocols,
                       SCARDHANDLE* card, DWORD* activeProtocol) const {
    return QELM_PCSC_CALL(Connect, context, reader, shareMode, protocols, card, activeProtocol);
}

LONG TPCSCRaw::Reconnect(SCARDHANDLE card, DWORD shareMode, DWORD protocols, DWORD initialization,
                         DWORD* activeProtocol) const {
    return QELM_PCSC_CALL(Reconnect, card, shareMode, protocols, initialization, activeProtocol);
}

LONG TPCSCRaw::Disconnect(SCARDHANDLE card, DWORD disposition) const {
    return QELM_PCSC_CALL(Disconnect, card, disposition);
}

LONG TPCSCRaw::BeginTransaction(SCARDHANDLE card) const {
    return QELM_PCSC_CALL(BeginTransaction, card);
}

LONG TPCSCRaw::EndTransaction(SCARDHANDLE card, DWORD disposition) const {
    return QELM_PCSC_CALL(EndTransaction, card, disposition);
}

// Written out without the macro because the control block is read from the table before the call,
// which needs the FLoaded test first. Any protocol other than T=0 takes the T=1 block.
// `receiveLength` holds the buffer's size on entry and the reply's length on return.
LONG TPCSCRaw::Transmit(SCARDHANDLE card, DWORD protocol, const BYTE* send, DWORD sendLength, BYTE* receive,
                        DWORD* receiveLength) const {
    if (!FLoaded)
        return static_cast<LONG>(SCARD_F_INTERNAL_ERROR);
    const SCARD_IO_REQUEST* pci = protocol == SCARD_PROTOCOL_T0 ? FEntries->T0Pci : FEntries->T1Pci;
    return FEntries->Transmit(card, pci, send, sendLength, nullptr, receive, receiveLength);
}

LONG TPCSCRaw::Control(SCARDHANDLE card, DWORD code, const void* in, DWORD inLength, void* out,
                       DWORD outLength, DWORD* returned) const {
    return QELM_PCSC_CALL(Control, card, code, in, inLength, out, outLength, returned);
}

LONG TPCSCRaw::Cancel(SCARDCONTEXT context) const {
    return QELM_PCSC_CALL(Cancel, context);
}

#undef QELM_PCSC_CALL

} // namespace qelm
