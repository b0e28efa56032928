/*
 * Checks which events the PC/SC client raises as cards, readers and the daemon itself come and go,
 * using a running pcscd and virtual cards. The events collect as text in FEvents while the call
 * queue FCalls is pumped, so a test has to pump before it can judge. Tests clear FEvents between
 * steps to tie events to the action that follows. Where silence is expected, they pump for a fixed
 * time and then look at the list.
 */
#include "platform/pcsc/pcsc_raw.h"
#include "tests/acquisition/pcsc/rig_test.h"

#include <chrono>

namespace qelm::test {
namespace {

using std::chrono::milliseconds;

// An ATR is all these tests need, since they watch the card's presence and read no files.
TVirtualCardFile PlainCard() {
    TVirtualCardFile card;
    card.Atr(kTachoAtr);
    return card;
}

class ReaderEvents : public TPcscRigTest {};

TEST_F(ReaderEvents, StartReportsTheVirtualReadersAndOneEventPerInsertAndRemoval) {
    TPCSC& pcsc = StartPcsc();
    ASSERT_EQ(pcsc.Readers.size(), 2u);
    EXPECT_EQ(pcsc.Readers[0]->Name, kReader0);
    EXPECT_EQ(pcsc.Readers[1]->Name, kReader1);
    // Comparing the whole list also checks the order and that nothing else was reported.
    EXPECT_EQ(FEvents, (std::vector<std::string>{"found " + kReader0, "found " + kReader1}));
    FEvents.clear();

    TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", PlainCard()));
    const std::string inserted = "insert " + kReader0 + " " + BytesToHex(kTachoAtr);
    ASSERT_TRUE(WaitForEvent(inserted)) << "no insert event";
    // Pumping on after the first event gives a duplicate time to arrive, which the exact
    // comparison would then catch.
    PumpFor(FCalls, milliseconds(500));
    EXPECT_EQ(FEvents, std::vector<std::string>{inserted});
    // CardAtr holds the raw bytes, while the event text carries them in hex.
    EXPECT_EQ(pcsc.FindReader(kReader0)->CardAtr, std::string("\x3B\x02\x14\x50", 4));

    FEvents.clear();
    card.Remove();
    ASSERT_TRUE(WaitForEvent("remove " + kReader0));
    PumpFor(FCalls, milliseconds(500));
    EXPECT_EQ(FEvents, std::vector<std::string>{"remove " + kReader0});
    EXPECT_FALSE(pcsc.FindReader(kReader0)->CardUsable);
}

TEST_F(ReaderEvents, CardAlreadyInTheReaderIsNotReportedUntilReinserted) {
    TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", PlainCard()));
    // The daemon must know the card before the client starts. Otherwise the client could see it
    // arrive and rightly report an insertion.
    ASSERT_TRUE(WaitForCardState(kReader0, true, milliseconds(10000))) << "the daemon never saw the card";
    TPCSC& pcsc = StartPcsc();
    PumpFor(FCalls, milliseconds(400));
    EXPECT_EQ(Count("found " + kReader0), 1);
    // The card is usable although no insert event was raised for it.
    EXPECT_TRUE(pcsc.FindReader(kReader0)->CardUsable);
    EXPECT_EQ(std::count_if(FEvents.begin(), FEvents.end(),
                            [](const std::string& e) { return e.rfind("insert", 0) == 0; }),
              0);

    card.Remove();
    ASSERT_TRUE(WaitForEvent("remove " + kReader0));
    // The same object starts a new card process, and this time the client is watching, so the
    // event is due.
    ASSERT_TRUE(card.Insert(40001, "tachograph", PlainCard()));
    EXPECT_TRUE(WaitForEvent("insert " + kReader0 + " " + BytesToHex(kTachoAtr)));
}

// A test whose card another client of the daemon holds fails with that reason, not with what the
// missing read left behind.
TEST_F(ReaderEvents, ACardHeldExclusivelyByAnotherClientIsNamedAsTheReason) {
    TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", PlainCard()));
    ASSERT_TRUE(WaitForCardState(kReader0, true, milliseconds(20000))) << "the daemon never saw the card";
    // The empty reason beforehand shows that the later one comes from the exclusive connection.
    EXPECT_EQ(CardUnavailableReason(kReader0), "");
    // A context of its own makes this a separate client to the daemon, although it lives in the
    // same process.
    TPCSCRaw other;
    SCARDCONTEXT context = 0;
    ASSERT_EQ(other.Load(), 0);
    ASSERT_EQ(other.EstablishContext(SCARD_SCOPE_SYSTEM, &context), SCARD_S_SUCCESS);
    SCARDHANDLE handle = 0;
    DWORD protocol = 0;
    ASSERT_EQ(other.Connect(context, kReader0.c_str(), SCARD_SHARE_EXCLUSIVE, SCARD_PROTOCOL_T0, &handle, &protocol),
              SCARD_S_SUCCESS);
    const std::string reason = CardUnavailableReason(kReader0);
    EXPECT_NE(reason.find("another client"), std::string::npos) << reason;
    // Once the holder lets go, the reason must be empty again, so the check below also shows that
    // asking left nothing behind.
    other.Disconnect(handle, SCARD_LEAVE_CARD);
    other.ReleaseContext(context);
    EXPECT_EQ(CardUnavailableReason(kReader0), "");
}

TEST_F(ReaderEvents, RemovingTheCardDisconnectsItsHandle) {
    TVirtualCard card;
    TPCSCReader* connected = InsertAndConnect(card, "tachograph", PlainCard());
    ASSERT_TRUE(connected) << "the card could not be connected";
    TPCSCReader& reader = *connected;
    // Without a live handle here, the -1 expected after the removal would prove nothing.
    ASSERT_NE(reader.CardHandle, -1);
    card.Remove();
    ASSERT_TRUE(WaitForEvent("remove " + kReader0));
    EXPECT_EQ(reader.CardHandle, -1);
    EXPECT_EQ(reader.Protocol, 0);
    std::uint8_t answer[8];
    // Starts at 1 so that the 0 checked at the end shows that Transmit cleared it even though it
    // failed.
    std::uint16_t status = 1;
    DWORD length = sizeof(answer);
    const std::uint8_t command[] = {0x00, 0xA4, 0x04, 0x0C, 0x00};
    EXPECT_EQ(reader.Transmit(command, status, length, answer), 87);
    EXPECT_EQ(status, 0);
}

TEST_F(ReaderEvents, StoppingTheDaemonMakesTheServiceUnavailableWithoutHanging) {
    TPCSC& pcsc = StartPcsc();
    EXPECT_TRUE(pcsc.ServiceAvailable());
    FEvents.clear();
    FDaemon.Stop();
    // The measured time covers the service query, the wait for the removal event and the
    // destruction of the client. A thread still blocked on the dead daemon would push it past the
    // limit.
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_FALSE(pcsc.ServiceAvailable());
    EXPECT_TRUE(WaitForEvent("removed " + kReader0));
    EXPECT_TRUE(pcsc.Readers.empty());
    FPcsc.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
}

TEST_F(ReaderEvents, ReadersOfARestartedDaemonAreFoundAfreshAndWatched) {
    TPCSC& pcsc = StartPcsc();
    FDaemon.Stop();
    ASSERT_TRUE(WaitForEvent("removed " + kReader1));
    // Drops the events of the first start, so that a "found" seen from here on comes from the
    // restarted daemon.
    FEvents.clear();
    ASSERT_TRUE(FDaemon.Start());
    ASSERT_TRUE(WaitForEvent("found " + kReader0));
    EXPECT_TRUE(pcsc.ServiceAvailable());
    TVirtualCard card;
    // Being listed is not enough: the insert event shows that the new readers are watched too. The
    // client is the same object throughout.
    ASSERT_TRUE(card.Insert(40001, "tachograph", PlainCard()));
    EXPECT_TRUE(WaitForEvent("insert " + kReader0 + " " + BytesToHex(kTachoAtr)));
}

TEST_F(ReaderEvents, AnotherApplicationUsingTheCardRaisesNothing) {
    TPCSC& pcsc = StartPcsc();
    TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", PlainCard()));
    ASSERT_TRUE(WaitForEvent("insert " + kReader0 + " " + BytesToHex(kTachoAtr)));
    FEvents.clear();
    // Another program: its own context, holding the card exclusively for a while.
    SCARDCONTEXT context = EstablishAnyContext(pcsc.Raw());
    ASSERT_NE(context, 0);
    SCARDHANDLE handle = 0;
    DWORD protocol = 0;
    ASSERT_EQ(pcsc.Raw().Connect(context, kReader0.c_str(), SCARD_SHARE_EXCLUSIVE,
                                 SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &handle, &protocol),
              SCARD_S_SUCCESS);
    // Time for a false event to arrive while the card is held; the state must stay csPresent and
    // not turn into a removal.
    PumpFor(FCalls, milliseconds(500));
    EXPECT_EQ(pcsc.FindReader(kReader0)->CardState, csPresent);
    pcsc.Raw().Disconnect(handle, SCARD_LEAVE_CARD);
    pcsc.Raw().ReleaseContext(context);
    // Letting go of the card changes the reader's state once more, so this second wait covers the
    // release as well.
    PumpFor(FCalls, milliseconds(500));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(FEvents.empty()) << FEvents.front();
}

} // namespace
} // namespace qelm::test
