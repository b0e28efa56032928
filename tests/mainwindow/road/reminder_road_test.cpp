// The real program on a screen of its own: the card reminder opens by itself after the first load,
// its e-mail button hands the overdue drivers to the desktop's mail program, and its size and
// start-up switch are stored when it closes.
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "platform/rtl/date_time.h"
#include "startup/registry_store.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/mainwindow/road/road_session.h"

#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class ReminderRoad : public test::TRoadSession {
protected:
    void SetUp() override {
        TRoadSession::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before going on.
        if (IsSkipped())
            return;
        if (!fs::exists("/usr/bin/xdg-email"))
            GTEST_SKIP() << "xdg-email is not installed";
        const fs::path recorder = FRoot / "recorder.sh";
        // The script writes its first argument to url.part and renames that to url. The rename is
        // one step, so whoever waits for url never reads half an address.
        std::ofstream(recorder) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (FRoot / "url.part").string()
                                << "\"\nmv \"" << (FRoot / "url.part").string() << "\" \""
                                << (FRoot / "url").string() << "\"\n";
        fs::permissions(recorder, fs::perms::owner_all);
        FEnvironment.insert("MAILER", QString::fromStdString(recorder.string()));
    }

    // Two active drivers 30 days overdue with addresses, the card reminder on at start.
    void WriteArchive() const {
        WriteSettings([](TZeqAppSettings& settings) {
            settings.EmailUseDefault = true;
            settings.EmailSender = "qelm@firm.example";
            settings.CRemindAfter = 21;
            settings.CShowReminder = true;
            settings.MShowReminder = settings.LShowReminder = false;
        });
        // Comes after WriteSettings, because WriteRecords reads the stored settings to find the
        // archive.
        WriteRecords([] {
            test::WriteListArchive(1, 3, 0, [] {
                const char* addresses[] = {"a@x.example", "b@y.example"};
                for (int n = 0; n < 2; ++n) {
                    TDriverData& driver = *DriversTable->Find(test::ListDriverKey(n));
                    // A last download 30 days back lies beyond the limit of 21 set above, so both
                    // drivers count as overdue.
                    driver.LastDownload = int(Date()) - 30;
                    driver.Email = addresses[n];
                    driver.Save();
                }
            });
        });
    }
    // Gives an empty string when the script never ran, and the searches in the test then fail.
    std::string RecordedUrl() const {
        test::WaitForFile(FRoot / "url");
        std::ifstream in(FRoot / "url");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ReminderRoad, TheCardReminderOpensAtStartAndMailsTheOverdueDrivers) {
    WriteArchive();
    QProcess& program = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists"));
    DismissSmartCardWarning();
    const auto email = test::TracedControl(TracePath(), "TWarnCForm", "EmailButton", 0, 30);
    ASSERT_TRUE(email) << "the card reminder did not open by itself";
    ASSERT_TRUE(Active("TWarnCForm", 0)) << "the card reminder never got the keys";
    ASSERT_TRUE(ClickTaken("TWarnCForm", *email));
    const std::string url = RecordedUrl();
    EXPECT_NE(url.find("to=a@x.example"), std::string::npos) << url;
    EXPECT_NE(url.find("to=b@y.example"), std::string::npos) << url;
    EXPECT_NE(url.find("subject=Your%20driver%20card%20needs%20to%20be%20archived."), std::string::npos)
        << url;
    // Closed, the reminder stores its size and switch.
    const std::size_t closing = Mark();
    FScreen->Key("Escape");
    ASSERT_TRUE(Closed("TWarnCForm", closing)) << "Escape did not close the card reminder";
    StopProgram(program);
    // Read only after the program has stopped, from the folder it stored to. The defaults 0 and
    // false differ from the expected values, so a missing entry fails the test.
    SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
    EXPECT_EQ(RegReadInteger("WDriverWWidth", 0), 700);
    EXPECT_TRUE(RegReadBool("CShowReminder", false));
    SetRegistryFolder(TRegScope::CurrentUser, "");
}

} // namespace
} // namespace qelm
