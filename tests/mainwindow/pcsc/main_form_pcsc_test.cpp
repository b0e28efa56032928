#include "acquisition/device_events.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "platform/threads/call_queue.h"
#include "startup/settings.h"
#include "tests/acquisition/pcsc/rig_test.h"
#include "tests/mainwindow/trace_file.h"
#include "tests/support/settings_sandbox.h"

#include <QApplication>
#include <fstream>
#include <optional>
#include <thread>

namespace qelm {
namespace {

// The main window built while the rig's daemon runs, its settings and trace in the rig's folder.
class MainFormPcsc : public test::TPcscRigTest {
protected:
    void SetUp() override {
        TPcscRigTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FSandbox.emplace(FConfig.Path());
        setenv("QELM_TEST_TRACE", (FConfig.Path() / "trace").c_str(), 1);
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (FConfig.Path() / "archive").string() + "/";
        Settings->ImportFolder.clear();
        Settings->MessageFolder.clear();
    }
    void TearDown() override {
        FForm.reset();
        Settings.reset();
        unsetenv("QELM_TEST_TRACE");
        FSandbox.reset();
        TPcscRigTest::TearDown();
    }
    std::optional<test::TSettingsSandbox> FSandbox;

    THobixMainForm_2934& Build() {
        FForm = std::make_unique<THobixMainForm_2934>();
        TMainLoopState& state = FForm->Loop().State();
        state.BranchListReloadPending = state.MasterListsReloadPending = state.FirstRunConfigPending = false;
        return *FForm;
    }
    // Ticks of the main loop with the calls of the reader threads run in between.
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            test::PumpFor(MainThreadCalls(), std::chrono::milliseconds(100));
            QApplication::processEvents();
            FForm->Loop().Tick();
        }
    }
    int Traced(const std::string& line) const { return test::TraceCount(FConfig.Path() / "trace", line); }

    std::unique_ptr<THobixMainForm_2934> FForm;
};

test::TVirtualCardFile TachoCard() {
    test::TVirtualCardFile card;
    card.Atr(test::kTachoAtr);
    return card;
}

TEST_F(MainFormPcsc, ReadersFoundAtTheEndOfTheBuildAndNoWarningWithADaemon) {
    test::TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", TachoCard()));
    test::PumpFor(MainThreadCalls(), std::chrono::milliseconds(700));
    THobixMainForm_2934& form = Build();
    EXPECT_TRUE(form.EventList()->IsQueued(xeReaderFound, test::kReader0));
    EXPECT_FALSE(form.EventList()->IsQueued(xeCardInsert, test::kReader0))
        << "a card already there is no insert";
    Run(6);
    EXPECT_EQ(Traced("command ReaderFound " + test::kReader0), 1);
    EXPECT_EQ(Traced("smart card warning"), 0);

    card.Remove();
    ASSERT_TRUE(card.Insert(40001, "tachograph", TachoCard()));
    for (int i = 0; i < 30 && Traced("command CardInserted " + test::kReader0) == 0; ++i)
        Run(1);
    EXPECT_EQ(Traced("command CardInserted " + test::kReader0), 1);
}

TEST_F(MainFormPcsc, ACardInsertedWhileClosingReachesNothing) {
    Build();
    Run(3);
    test::TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", TachoCard()));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    FForm.reset();
    test::PumpFor(MainThreadCalls(), std::chrono::milliseconds(500));
    EXPECT_EQ(Traced("command CardInserted " + test::kReader0), 0);
    EXPECT_TRUE(MainThreadCalls().Empty());
}

} // namespace
} // namespace qelm
