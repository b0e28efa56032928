#pragma once
// The main window on the rig: its settings, archive and trace in the rig's folder. Each test
// builds the window itself, once the daemon and its cards are as it needs them.
#include "mainwindow/hobix_main_form_2934.h"
#include "startup/settings.h"
#include "tests/acquisition/pcsc/rig_test.h"
#include "tests/mainwindow/trace_file.h"
#include "tests/support/settings_sandbox.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace qelm::test {

class TMainFormRigTest : public TPcscRigTest {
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
    int Traced(const std::string& line) const { return TraceCount(FConfig.Path() / "trace", line); }

    std::optional<TSettingsSandbox> FSandbox;
    std::unique_ptr<THobixMainForm_2934> FForm;
};

} // namespace qelm::test
