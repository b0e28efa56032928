/*
 * Checks how the main window reacts to cards and tokens that come and go on the rig's virtual
 * readers. Card changes reach the window as posted events and queued calls, wait in the event list
 * of Devices and are handled by ticks of the main loop. The tests therefore pump without ticking
 * to see an event still queued, and tick with Run or RunUntil to have it handled. Results are read
 * from the status bar, the loop's state and the number of matching lines in the trace file.
 */
#include "acquisition/device_events.h"
#include "acquisition/pcsc.h"
#include "chrome/xelt_status_bar.h"
#include "mainwindow/devices/device_controller.h"
#include "platform/threads/call_queue.h"
#include "startup/settings.h"
#include "tests/mainwindow/pcsc/main_form_rig.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <fstream>
#include <functional>

namespace qelm {
namespace {

// The main window built while the rig's daemon runs, its settings and trace in the rig's folder.
class MainFormPcsc : public test::TMainFormRigTest {
protected:
    void SetUp() override {
        TMainFormRigTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // These cards hold no download: the read error box of their archiving is closed at once.
        QObject::connect(&FCloseErrors, &QTimer::timeout, [] { MsgBox.CloseCurrent(); });
        // The timer fires only while Qt events are processed, which the pumping helpers do, so a
        // box that runs its own event loop is closed within about 50 ms.
        FCloseErrors.start(50);
    }
    void TearDown() override {
        // Stopped before the base destroys the window, so that no timeout reaches the message box
        // during teardown.
        FCloseErrors.stop();
        TMainFormRigTest::TearDown();
    }
    THobixMainForm_2934& Build() {
        FForm = std::make_unique<THobixMainForm_2934>();
        TMainLoopState& state = FForm->Loop().StateForTests();
        // Cleared before the test's first tick, so the ticks do not start these reloads or the
        // first-run configuration. A test that needs the master data sets its flag again.
        state.BranchListReloadPending = state.MasterListsReloadPending = state.FirstRunConfigPending = false;
        return *FForm;
    }
    QTimer FCloseErrors;
};

// The answer to reset of a tachograph card; a driver card also holds the driver activity file.
test::TVirtualCardFile TachoCard(bool driverCard = true) {
    test::TVirtualCardFile card;
    card.Atr(test::kTachoAtr);
    if (driverCard)
        card.Ef(false, 0x0504, std::vector<std::uint8_t>(16, 0));
    return card;
}

TEST_F(MainFormPcsc, ReadersFoundAtTheEndOfTheBuildAndNoWarningWithADaemon) {
    test::TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", TachoCard()));
    // Gives the card time to be noticed before the window is built, so that it counts as already
    // present and not as an insert.
    test::PumpWindowFor(std::chrono::milliseconds(700));
    THobixMainForm_2934& form = Build();
    EXPECT_TRUE(form.Devices().EventList()->IsQueued(xeReaderFound, test::kReader0));
    EXPECT_FALSE(form.Devices().EventList()->IsQueued(xeCardInsert, test::kReader0))
        << "a card already there is no insert";
    Run(6);
    EXPECT_FALSE(form.Devices().EventList()->IsQueued(xeReaderFound, test::kReader0));
    EXPECT_EQ(Traced("smart card warning"), 0);
    EXPECT_EQ(Traced("card state 4"), 0);

    card.Remove();
    ASSERT_TRUE(card.Insert(40001, "tachograph", TachoCard()));
    // RunUntil gives up silently after 30 seconds, so the check after it is what reports a missing
    // insert, or one handled twice.
    RunUntil([&] { return Traced("card state 4") > 0; });
    EXPECT_EQ(Traced("card state 4"), 1);
}

TEST_F(MainFormPcsc, ACardInsertedWhileClosingReachesNothing) {
    Build();
    Run(3);
    test::TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", TachoCard()));
    ASSERT_TRUE(test::WaitForCardState(test::kReader0, true, std::chrono::seconds(10)));
    // No tick has run since the insert, so the window is destroyed with the card change still
    // unhandled. The pumping afterwards gives late events and calls the chance to show up.
    FForm.reset();
    test::PumpWindowFor(std::chrono::milliseconds(500));
    EXPECT_EQ(Traced("card state 4"), 0);
    EXPECT_TRUE(MainThreadCalls().Empty());
}

TEST_F(MainFormPcsc, ADriverCardWaitsForArchivingAndACardInTheOtherReaderNeedsANewInsert) {
    THobixMainForm_2934& form = Build();
    Run(3);
    test::TVirtualCard first, second;
    ASSERT_TRUE(first.Insert(40001, "tachograph", TachoCard()));
    ASSERT_TRUE(test::PumpWindowUntil(
                                [&] { return form.Devices().EventList()->IsQueued(xeCardInsert, test::kReader0); }));
    // The events are handled directly, without a tick, so the pending archive flag can be seen
    // before the loop acts on it.
    while (form.Devices().EventList()->Count() > 0)
        form.Devices().EventList()->ProcessNext(true);
    EXPECT_EQ(form.StatusBar()->CardStateStr(), "Driver card found")
        << "the card was not connected: " << test::CardUnavailableReason(test::kReader0);
    EXPECT_TRUE(form.Loop().StateForTests().FArchivePending);
    EXPECT_EQ(form.Devices().CardReader(), test::kReader0);
    RunUntil([&] { return Traced("archive card " + test::kReader0) > 0; });
    EXPECT_EQ(Traced("archive card " + test::kReader0), 1);

    ASSERT_TRUE(second.Insert(40002, "tachograph", TachoCard()));
    Run(10);
    first.Remove();
    // Once the first card is gone the window is free again, yet the card still lying in the other
    // reader must not be picked up: only a new insert counts.
    RunUntil([&] { return form.StatusBar()->CardStateStr() == "No driver card inserted"; });
    Run(5);
    EXPECT_EQ(Traced("archive card " + test::kReader1), 0)
        << "the second card was inserted while the first was handled";

    second.Remove();
    Run(5);
    ASSERT_TRUE(second.Insert(40002, "tachograph", TachoCard()));
    RunUntil([&] { return Traced("archive card " + test::kReader1) > 0; });
    EXPECT_EQ(Traced("archive card " + test::kReader1), 1);
}

TEST_F(MainFormPcsc, AnInsertForAnEmptyReaderIsACardAccessErrorAfterThreeTries) {
    THobixMainForm_2934& form = Build();
    RunUntil([&] { return form.Devices().PCSC()->FindReader(test::kReader0) != nullptr; });
    QElapsedTimer clock;
    clock.start();
    // Called directly with no card in the reader, so every try fails. Three tries have two waits
    // between them, 2 x 500 ms, hence the lower limit of 1000 ms.
    form.Devices().CardInserted(test::kReader0, std::string(test::kTachoAtr.begin(), test::kTachoAtr.end()));
    EXPECT_GE(clock.elapsed(), 1000) << "three tries, 500 ms apart";
    EXPECT_EQ(form.StatusBar()->CardStateStr(), "Card access error");
    EXPECT_TRUE(form.Devices().CardReader().empty());
}

TEST_F(MainFormPcsc, ACardWithoutTheDriverActivityFileChangesNothing) {
    THobixMainForm_2934& form = Build();
    Run(3);
    const std::string before = form.StatusBar()->CardStateStr();
    test::TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", TachoCard(false)));
    // Seeing the insert queued first proves that it arrived; otherwise the unchanged status below
    // could simply mean that the card was never noticed.
    ASSERT_TRUE(test::PumpWindowUntil(
                                [&] { return form.Devices().EventList()->IsQueued(xeCardInsert, test::kReader0); }));
    Run(5);
    EXPECT_FALSE(form.Devices().EventList()->IsQueued(xeCardInsert, test::kReader0));
    EXPECT_EQ(form.StatusBar()->CardStateStr(), before);
    EXPECT_TRUE(form.Devices().CardReader().empty());
    EXPECT_FALSE(form.Loop().StateForTests().FArchivePending);
}

TEST_F(MainFormPcsc, ATokenReachesItsHandlerOnlyOnceTheMasterDataAreLoaded) {
    THobixMainForm_2934& form = Build();
    Run(3);
    test::TVirtualCardFile token;
    token.Atr(test::kTokenAtr);
    token.Uid({1, 2, 3, 4});
    test::TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "storage", token));
    ASSERT_TRUE(test::PumpWindowUntil(
                                [&] { return form.Devices().EventList()->IsQueued(xeCardInsert, test::kReader0); }));
    Run(5);
    // Build cleared the reload flag, so the master data are not loaded yet and the token's insert
    // is used up without reaching the handler.
    EXPECT_EQ(Traced("token inserted " + test::kReader0), 0);

    form.Loop().StateForTests().MasterListsReloadPending = true;
    Run(3);
    // The earlier insert is not kept for later, so the token has to be taken away and laid again
    // after the lists are loaded.
    card.Remove();
    Run(5);
    ASSERT_TRUE(card.Insert(40001, "storage", token));
    RunUntil([&] { return Traced("token inserted " + test::kReader0) > 0; });
    EXPECT_EQ(Traced("token inserted " + test::kReader0), 1);
    // A token is not a driver card, so it must not become the current card reader.
    EXPECT_TRUE(form.Devices().CardReader().empty());
}

} // namespace
} // namespace qelm
