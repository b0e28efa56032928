#pragma once

// A test that runs against its own pcscd: skipped when another one runs on the machine.

#include "acquisition/pcsc.h"
#include "platform/registry/registry.h"
#include "startup/hex_tools.h"
#include "tests/acquisition/pcsc/pcsc_rig.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace qelm::test {

// The answer to reset of the virtual tachograph card (T=0).
inline const std::vector<std::uint8_t> kTachoAtr = {0x3B, 0x02, 0x14, 0x50};
// The answer to reset of a 1 KB contactless memory tag behind a PC/SC reader.
inline const std::vector<std::uint8_t> kTokenAtr = HexToBytes("3B8F8001804F0CA000000306030001000000006A");

class TPcscRigTest : public testing::Test {
protected:
    // The readers' friendly name: one holding "Contactless" takes licence tokens.
    explicit TPcscRigTest(const std::string& readerName = "Test Virtual Reader")
        : FDaemon(readerName), FReader0(readerName + " 00 00") {}

    void SetUp() override {
        if (!std::filesystem::exists("/usr/sbin/pcscd") || !std::filesystem::exists(QELM_VPCD_DRIVER))
            GTEST_SKIP() << "pcscd or the vsmartcard-vpcd driver is not installed (scripts/install-deps)";
        if (access("/run", W_OK) != 0 && access("/run/pcscd", W_OK) != 0)
            GTEST_SKIP() << "pcscd must create its socket under /run/pcscd: run the PC/SC tests as root";
        if (!FLock.Acquire(std::chrono::seconds(600)))
            GTEST_SKIP() << "another test run kept the PC/SC rig busy";
        if (OtherPcscdRuns())
            GTEST_SKIP()
                << "another pcscd runs on this machine; the PC/SC tests need the daemon to themselves";
        SetRegistryFolder(TRegScope::CurrentUser, (FConfig / "user").string());
        ASSERT_TRUE(FDaemon.Start()) << "pcscd did not start";
    }
    void TearDown() override {
        FPcsc.reset();
        FDaemon.Stop();
        SetRegistryFolder(TRegScope::CurrentUser, "");
    }

    // A started manager whose events are written to FEvents as "kind reader [ATR hex]".
    TPCSC& StartPcsc() {
        FPcsc = std::make_unique<TPCSC>(FCalls);
        auto named = [this](const char* kind) {
            return [this, kind](void*, const std::string& reader) {
                FEvents.push_back(std::string(kind) + " " + reader);
            };
        };
        FPcsc->OnReaderFound = named("found");
        FPcsc->OnReaderRemoved = named("removed");
        FPcsc->OnCardRemove = named("remove");
        FPcsc->OnCardError = named("error");
        FPcsc->OnCardInsert = [this](void*, const std::string& reader, const std::string& atr) {
            FEvents.push_back("insert " + reader + " " +
                              BytesToHex({reinterpret_cast<const std::uint8_t*>(atr.data()), atr.size()}));
        };
        FPcsc->Start();
        return *FPcsc;
    }

    bool WaitForEvent(const std::string& event) {
        return PumpUntil(FCalls, [&] { return Count(event) > 0; });
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(FEvents.begin(), FEvents.end(), event));
    }

    // Inserts the card into reader 0 and connects to it, as the main window does before a read;
    // nullptr when any step fails.
    TPCSCReader* InsertAndConnect(TVirtualCard& card, const std::string& kind, const TVirtualCardFile& file,
                                  const std::vector<std::string>& quirks = {}) {
        if (!FPcsc)
            StartPcsc();
        if (!card.Insert(40001, kind, file, quirks))
            return nullptr;
        TPCSCReader* reader = nullptr;
        if (!PumpUntil(FCalls, [&] {
                reader = FPcsc->FindReader(FReader0);
                return reader && reader->CardUsable;
            }))
            return nullptr;
        if (!reader->Connect(SCARD_SHARE_SHARED) || !reader->BeginTransaction() || !reader->ResetCard()) {
            const std::string reason = CardUnavailableReason(FReader0);
            ADD_FAILURE() << "the card could not be connected: "
                          << (reason.empty() ? "the connection, its transaction or the reset failed" : reason);
            return nullptr;
        }
        return reader;
    }

    TRigLock FLock;
    TTempDir FConfig;
    TPcscDaemon FDaemon;
    const std::string FReader0;
    TCallQueue FCalls;
    std::unique_ptr<TPCSC> FPcsc;
    std::vector<std::string> FEvents;
};

} // namespace qelm::test
