#pragma once

// The PC/SC library bound at run time: pcsc-lite's libpcsclite.so.1, with its own types and
// constants. While the library is not loaded every call answers SCARD_F_INTERNAL_ERROR without
// calling anything, so a machine without pcsc-lite simply has no readers.

#include <PCSC/reader.h>
#include <PCSC/winscard.h>

#include <string>

namespace qelm {

class TPCSCRaw {
public:
    TPCSCRaw() = default;
    ~TPCSCRaw();
    TPCSCRaw(const TPCSCRaw&) = delete;
    TPCSCRaw& operator=(const TPCSCRaw&) = delete;

    // 0 loaded, 2 the library cannot be loaded, 3 an entry point is missing (the library then
    // stays open but unmarked). `library` names another file, for tests.
    int Load(const std::string& library = "libpcsclite.so.1");
    // True when it was loaded.
    bool Unload();
    bool Loaded() const { return FLoaded; }

    LONG EstablishContext(DWORD scope, SCARDCONTEXT* context) const;
    LONG ReleaseContext(SCARDCONTEXT context) const;
    LONG ListReaders(SCARDCONTEXT context, LPSTR readers, DWORD* length) const;
    LONG GetStatusChange(SCARDCONTEXT context, DWORD timeout, SCARD_READERSTATE* states, DWORD count) const;
    LONG Connect(SCARDCONTEXT context, const char* reader, DWORD shareMode, DWORD protocols,
                 SCARDHANDLE* card, DWORD* activeProtocol) const;
    LONG Reconnect(SCARDHANDLE card, DWORD shareMode, DWORD protocols, DWORD initialization,
                   DWORD* activeProtocol) const;
    LONG Disconnect(SCARDHANDLE card, DWORD disposition) const;
    LONG BeginTransaction(SCARDHANDLE card) const;
    LONG EndTransaction(SCARDHANDLE card, DWORD disposition) const;
    // Sends with the library's own protocol control block of T=0 or T=1.
    LONG Transmit(SCARDHANDLE card, DWORD protocol, const BYTE* send, DWORD sendLength, BYTE* receive,
                  DWORD* receiveLength) const;
    LONG Control(SCARDHANDLE card, DWORD code, const void* in, DWORD inLength, void* out, DWORD outLength,
                 DWORD* returned) const;
    LONG Cancel(SCARDCONTEXT context) const;

private:
    void* FModule = nullptr;
    bool FLoaded = false;
    struct TEntries;
    TEntries* FEntries = nullptr;
};

} // namespace qelm
