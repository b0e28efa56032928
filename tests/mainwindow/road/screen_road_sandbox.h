#pragma once
// The real program on an Xvfb screen of the test's own, over a configured archive folder.
#include "startup/settings.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/screen_session.h"

#include <algorithm>
#include <filesystem>

namespace qelm::test {

class TScreenRoadSandbox : public TProgramSandbox {
protected:
    void SetUp() override {
        TProgramSandbox::SetUp();
        FScreen = std::make_unique<TScreenSession>();
        if (!FScreen->Failure().empty())
            GTEST_SKIP() << FScreen->Failure();
        FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
        FEnvironment.insert("DISPLAY", QString::fromStdString(FScreen->Display()));
    }
    void TearDown() override {
        TProgramSandbox::TearDown();
        FScreen.reset();
    }

    // The settings of a configured program whose only data folder is "archive", printing without
    // asking.
    void WriteSettings() const {
        std::filesystem::create_directories(FRoot / "archive");
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        {
            TZeqAppSettings settings;
            settings.DataFolder1 = (FRoot / "archive").string() + "/";
            settings.DataFolder2.clear();
            settings.ImportFolder.clear();
            settings.ImportFolder2.clear();
            settings.MessageFolder.clear();
            settings.AutoDirectPrint = settings.AskDirectPrint = false;
            settings.Save();
        }
        SetRegistryFolder(TRegScope::CurrentUser, "");
        MarkConfigured();
    }
    // Without a PC/SC service the program warns once at start; Return closes the box.
    void DismissSmartCardWarning() const {
        if (!WaitForTrace("smart card warning"))
            return;
        const auto lines = Trace();
        const std::size_t warned =
            std::size_t(std::find(lines.begin(), lines.end(), "smart card warning") - lines.begin());
        const auto box = TracedWindow(FRoot / "trace", "qelm::TForm", warned, 5);
        if (!box)
            return;
        FScreen->Click(box->X + 10, box->Y + box->Height / 2);
        FScreen->Key("Return");
        QThread::msleep(300);
    }

    std::unique_ptr<TScreenSession> FScreen;
};

} // namespace qelm::test
