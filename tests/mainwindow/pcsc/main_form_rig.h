#pragma once
// The main window on the rig: its settings, archive and trace in the rig's folder. Each test
// builds the window itself, once the daemon and its cards are as it needs them.
#include "platform/threads/call_queue.h"
#include "startup/settings.h"
#include "tests/acquisition/pcsc/rig_test.h"
#include "tests/mainwindow/common/trace_file.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/support/settings_sandbox.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qelm::test {

// The reader threads' card changes come as posted events, the reader list's as queued calls: both
// run until the condition holds, five seconds at most.
inline bool PumpWindowUntil(const std::function<bool()>& condition) {
    return PumpUntil(MainThreadCalls(), [&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

inline void PumpWindowFor(std::chrono::milliseconds time) {
    PumpWindowUntil([end = std::chrono::steady_clock::now() + time] { return std::chrono::steady_clock::now() >= end; });
}

class TMainFormRigTest : public TPcscRigTest {
protected:
    explicit TMainFormRigTest(const std::string& readerName = "Test Virtual Reader")
        : TPcscRigTest(readerName) {}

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
    // Ticks of the main loop with the calls of the reader threads run in between.
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            PumpWindowFor(std::chrono::milliseconds(100));
            QCoreApplication::processEvents();
            FForm->Loop().Tick();
        }
    }
    // Ticks until the condition holds; the limit is generous for a loaded machine.
    void RunUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < end)
            Run(1);
    }
    int Traced(const std::string& line) const { return TraceCount(FConfig.Path() / "trace", line); }

    std::optional<TSettingsSandbox> FSandbox;
    std::unique_ptr<THobixMainForm_2934> FForm;
};

} // namespace qelm::test
