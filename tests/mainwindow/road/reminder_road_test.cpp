// The real program on a screen of its own: the card reminder opens by itself after the first load,
// its e-mail button hands the overdue drivers to the desktop's mail program, and its size and
// start-up switch are stored when it closes.
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "platform/rtl/date_time.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/mainwindow/list_archive.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/screen_session.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class ReminderRoad : public test::TProgramSandbox {
protected:
    void SetUp() override {
        TProgramSandbox::SetUp();
        if (!fs::exists("/usr/bin/xdg-email"))
            GTEST_SKIP() << "xdg-email is not installed";
        FScreen = std::make_unique<test::TScreenSession>();
        if (!FScreen->Failure().empty())
            GTEST_SKIP() << FScreen->Failure();
        FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
        FEnvironment.insert("DISPLAY", QString::fromStdString(FScreen->Display()));
        const fs::path recorder = FRoot / "recorder.sh";
        std::ofstream(recorder) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (FRoot / "url.part").string()
                                << "\"\nmv \"" << (FRoot / "url.part").string() << "\" \""
                                << (FRoot / "url").string() << "\"\n";
        fs::permissions(recorder, fs::perms::owner_all);
        FEnvironment.insert("MAILER", QString::fromStdString(recorder.string()));
    }
    void TearDown() override {
        TProgramSandbox::TearDown();
        FScreen.reset();
    }

    // Two active drivers 30 days overdue with addresses, the card reminder on at start.
    void WriteArchive() const {
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (FRoot / "archive").string() + "/";
        Settings->DataFolder2.clear();
        Settings->ImportFolder.clear();
        Settings->ImportFolder2.clear();
        Settings->MessageFolder.clear();
        Settings->EmailUseDefault = true;
        Settings->EmailSender = "qelm@firm.example";
        Settings->CRemindAfter = 21;
        Settings->CShowReminder = true;
        Settings->MShowReminder = Settings->LShowReminder = false;
        test::WriteListArchive(1, 3, 0, [] {
            const char* addresses[] = {"a@x.example", "b@y.example"};
            for (int n = 0; n < 2; ++n) {
                TDriverData& driver = *DriversTable->Find(test::ListDriverKey(n));
                driver.LastDownload = int(Date()) - 30;
                driver.Email = addresses[n];
                driver.Save();
            }
        });
        Settings->Save();
        Settings.reset();
        SetRegistryFolder(TRegScope::CurrentUser, "");
        MarkConfigured();
    }
    std::string RecordedUrl() const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(FRoot / "url") && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(FRoot / "url");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::unique_ptr<test::TScreenSession> FScreen;
};

TEST_F(ReminderRoad, TheCardReminderOpensAtStartAndMailsTheOverdueDrivers) {
    WriteArchive();
    QProcess& program = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists"));
    const fs::path trace = FRoot / "trace";
    test::DismissSmartCardWarning(*FScreen, trace);
    const auto email = test::TracedControl(trace, "TWarnCForm", "EmailButton", 0, 30);
    ASSERT_TRUE(email) << "the card reminder did not open by itself";
    QThread::msleep(500);
    FScreen->Click(*email);
    const std::string url = RecordedUrl();
    EXPECT_NE(url.find("to=a@x.example"), std::string::npos) << url;
    EXPECT_NE(url.find("to=b@y.example"), std::string::npos) << url;
    EXPECT_NE(url.find("subject=Your%20driver%20card%20needs%20to%20be%20archived."), std::string::npos)
        << url;

    QThread::msleep(1500);
    FScreen->Key("Escape");
    QThread::msleep(500);
    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(program.waitForFinished(10000));
    SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
    EXPECT_EQ(RegReadInteger("WDriverWWidth", 0), 700);
    EXPECT_TRUE(RegReadBool("CShowReminder", false));
    SetRegistryFolder(TRegScope::CurrentUser, "");
}

} // namespace
} // namespace qelm
