#include "acquisition/pcsc.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qelm {
namespace {

TEST(PcscLayer, SplitsMultiStrings) {
    struct TCase {
        std::string Buffer;
        int Result;
        std::vector<std::string> Names;
    };
    // Lengths are passed explicitly because the text holds zero bytes: the first row is 4 + 1 + 4
    // + 1 + 1 = 11. A name without its terminator or a list without the closing zero gives -1. An
    // empty name in the middle is skipped, so "B" is still found after it.
    const TCase cases[] = {
        {std::string("A 00\0B 01\0\0", 11), 0, {"A 00", "B 01"}},
        {std::string("\0\0", 2), 0, {}},
        {std::string("\0", 1), 0, {}},
        {std::string("A", 1), -1, {}},
        {std::string("A\0", 2), -1, {"x"}},
        {std::string("A\0\0B\0\0", 6), 0, {"A", "B"}},
        {"", 0, {}},
    };
    for (const auto& c : cases) {
        // The leftover "x" shows whether a successful call replaces the list or merely appends to
        // it.
        std::vector<std::string> names = {"x"};
        EXPECT_EQ(SplitMultiString(c.Buffer.data(), c.Buffer.size(), &names), c.Result) << c.Buffer.size();
        if (c.Result == 0) {
            EXPECT_EQ(names, c.Names);
        }
    }
    EXPECT_EQ(SplitMultiString("A\0\0", 3, nullptr), -1);
}

TEST(PcscLayer, DerivesCardStatesInTheOrderOfTheirConditions) {
    struct TCase {
        DWORD State;
        DWORD AtrLength;
        std::uint8_t Expected;
    };
    // The rows set competing flags together to fix their rank: exclusive wins over in use, and in
    // use over mute.
    const TCase cases[] = {
        {SCARD_STATE_PRESENT | SCARD_STATE_EXCLUSIVE | SCARD_STATE_INUSE, 4, csExclusive},
        {SCARD_STATE_PRESENT | SCARD_STATE_INUSE | SCARD_STATE_MUTE, 4, csInUse},
        {SCARD_STATE_PRESENT | SCARD_STATE_MUTE, 0, csMute},
        {SCARD_STATE_PRESENT, 4, csPresent},
        {SCARD_STATE_EMPTY, 0, csEmpty},
        {SCARD_STATE_UNAVAILABLE, 4, csOther},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeriveCardState(c.State, c.AtrLength, csMute), c.Expected) << c.State;
    // With no ATR, an unavailable reader keeps the state passed as the third argument; with an ATR
    // length of 4 the same flag gave csOther above.
    EXPECT_EQ(DeriveCardState(SCARD_STATE_UNAVAILABLE, 0, csMute), csMute);
    EXPECT_EQ(DeriveCardState(SCARD_STATE_UNAVAILABLE, 0, csEmpty), csEmpty);
}

TEST(PcscLayer, WithoutTheLibraryEverythingFailsQuietly) {
    TPCSCRaw raw;
    // The two codes tell apart a library that cannot be opened (2) and one that opens but lacks
    // the PC/SC functions, as the maths library does (3).
    EXPECT_EQ(raw.Load("libno-such-pcsc.so.1"), 2);
    EXPECT_EQ(raw.Load("libm.so.6"), 3);
    EXPECT_FALSE(raw.Loaded());
    SCARDCONTEXT context = 0;
    EXPECT_EQ(raw.EstablishContext(SCARD_SCOPE_SYSTEM, &context), static_cast<LONG>(SCARD_F_INTERNAL_ERROR));

    TCallQueue calls;
    TPCSC pcsc(calls, "libno-such-pcsc.so.1");
    int found = 0;
    pcsc.OnReaderFound = [&](void*, const std::string&) { ++found; };
    pcsc.Start();
    // Runs what Start may have queued, so that a count of zero is not merely an event still
    // waiting.
    calls.Drain();
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(pcsc.Readers.empty());
    EXPECT_FALSE(pcsc.ServiceAvailable());
}

TEST(PcscLayer, TransmitWithoutAConnectionIsRefused) {
    TPCSCRaw raw;
    TCallQueue calls;
    TPCSCReader reader(raw, calls, "Some Reader 00 00");
    EXPECT_FALSE(reader.Connect(SCARD_SHARE_SHARED)) << "no usable card";
    std::uint8_t answer[16];
    // Preset to a nonzero value, so the zero expected below proves that the refused call resets
    // the status.
    std::uint16_t status = 1;
    DWORD length = sizeof(answer);
    const std::uint8_t command[] = {0x00, 0xA4, 0x02, 0x0C, 0x02, 0x05, 0x01};
    EXPECT_EQ(reader.Transmit(command, status, length, answer), 87);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(reader.ResetCard());
    EXPECT_FALSE(reader.BeginTransaction());
    // Disconnecting with nothing connected counts as success, unlike the other calls.
    EXPECT_TRUE(reader.Disconnect(SCARD_UNPOWER_CARD));
}

// pcsc-lite's CCID driver takes vendor escapes under its own control code, SCARD_CTL_CODE(3500)
// of pcsc-lite: 0x42000DAC, not the 0x3136B0 of the other platform's encoding.
TEST(PcscLayer, TheVendorEscapeGoesOutUnderPcscLitesControlCode) {
    const struct Case {
        const char* reader;
        bool escaped;
    } cases[] = {{"Kvt Reader 00 00", true},
                 {"Kvt Contactless Reader 00 00", false},
                 {"KvtReader 00 00", false},
                 {"kvt reader 00 00", false}};
    for (const Case& c : cases) {
        setenv("QELM_PCSC_READER", c.reader, 1);
        TPCSCRaw raw;
        ASSERT_EQ(raw.Load(QELM_PCSC_STAND_IN), 0);
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so the query
        // reads the same state that the wrapper's calls change. The handle holds its own
        // reference, which dlclose releases at the end of the pass.
        void* standIn = dlopen(QELM_PCSC_STAND_IN, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(standIn, nullptr);
        using TLastControl = int (*)(DWORD*, BYTE*, DWORD*, DWORD, int*);
        const auto lastControl = reinterpret_cast<TLastControl>(dlsym(standIn, "StandInLastControl"));
        ASSERT_NE(lastControl, nullptr);
        DWORD code = 0, length = 0;
        BYTE input[8] = {};
        int open = 0;
        // The count is compared with this starting value, so calls made in an earlier pass do not
        // matter.
        const int callsBefore = lastControl(&code, input, &length, sizeof input, &open);

        // A reader found is sent the escape at once.
        TCallQueue calls;
        TPCSCReader reader(raw, calls, c.reader);
        const int callsAfter = lastControl(&code, input, &length, sizeof input, &open);
        EXPECT_EQ(open, 0) << c.reader << ": the direct connection is left open";
        EXPECT_EQ(callsAfter, callsBefore + (c.escaped ? 1 : 0)) << c.reader;
        if (c.escaped) {
            EXPECT_EQ(code, 0x42000DACu) << c.reader;
            EXPECT_EQ(length, 2u);
            EXPECT_EQ(input[0], 0x01);
            EXPECT_EQ(input[1], 0x00);
        }
        EXPECT_EQ(reader.SendVendorEscape(), c.escaped) << c.reader;
        dlclose(standIn);
    }
    unsetenv("QELM_PCSC_READER");
}

} // namespace
} // namespace qelm
