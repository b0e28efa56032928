// Mail through the desktop's mail program: the real xdg-email with a recorder in MAILER that
// writes the mailto URL it is handed.
#include "mainwindow/sending/mail_sending.h"
#include "platform/mail/mapi_control.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "tests/mainwindow/sending/mail_test_support.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// xdg-email starts the program named in MAILER, here a script that writes the URL it gets into a
// file. Each test then compares that URL, or the errors recorded by FWindow.
class MailProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (InitMapi().empty())
            GTEST_SKIP() << "xdg-email is not installed";
        // The URL is written to url.part and then renamed, so a file named url is complete as soon
        // as it exists. The delay and the exit code come from the environment when the script
        // runs, and the exit code is 0 unless a test sets one.
        std::ofstream(FDir / "recorder.sh")
            << "#!/bin/sh\nsleep \"$QELM_RECORDER_SLEEP\"\nprintf '%s' \"$1\" > \""
            << (FDir / "url.part").string() << "\"\nmv \"" << (FDir / "url.part").string() << "\" \""
            << (FDir / "url").string() << "\"\nexit \"${QELM_RECORDER_EXIT:-0}\"\n";
        fs::permissions(FDir / "recorder.sh", fs::perms::owner_all);
        setenv("MAILER", (FDir / "recorder.sh").c_str(), 1);
        setenv("QELM_RECORDER_SLEEP", "0", 1);
        std::ofstream(FDir / "C_card.DDD") << "card";
        std::ofstream(FDir / "M unit.DDD") << "unit";
        FWindow.Settings = {
            "qelm@firm.example", "office@firm.example", "", "", "", false, true, false, "", ""};
    }
    // The environment belongs to the whole process, so a value left here would reach the next
    // test.
    void TearDown() override {
        unsetenv("MAILER");
        unsetenv("QELM_RECORDER_SLEEP");
        unsetenv("QELM_RECORDER_EXIT");
    }
    bool MailArchive() {
        return MailArchiveFiles({(FDir / "C_card.DDD").string()}, (FDir / "tmp/").string(), FWindow.Hooks());
    }
    // The URL the recorder got, waiting up to five seconds.
    std::string RecordedUrl() const {
        // If the time runs out, the file cannot be opened and the result is an empty string, which
        // fails the comparison in the test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!fs::exists(FDir / "url") && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(FDir / "url");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::TTempDir FDir;
    test::TRecordedWindow FWindow;
};

TEST_F(MailProgram, ArchiveFilesAreHandedOverWithoutWaitingForTheMailProgram) {
    // The recorder sleeps for 2 seconds and the call must return within 1.5, so a call that waited
    // for the mail program would be noticed. The file url must not exist yet right after it.
    setenv("QELM_RECORDER_SLEEP", "2", 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(MailArchiveFiles({(FDir / "C_card.DDD").string(), (FDir / "M unit.DDD").string()},
                                  (FDir / "tmp/").string(), FWindow.Hooks()))
        << "the hand-over tells no outcome";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_FALSE(fs::exists(FDir / "url"));
    const std::string url = RecordedUrl();
    EXPECT_TRUE(url.starts_with("mailto:?subject=Morvane%20Files&")) << url;
    EXPECT_NE(url.find("&to=office@firm.example"), std::string::npos) << url;
    // xdg-email encodes the paths: "_" and blanks too.
    EXPECT_NE(url.find("C%5Fcard.DDD&attach="), std::string::npos) << url;
    EXPECT_TRUE(url.ends_with("/M%20unit.DDD")) << url;
    EXPECT_TRUE(FWindow.Errors.empty());
}

// On xdg-email's way to a mail program's command line, a line break in a path starts a line of its own.
TEST_F(MailProgram, AFileWhoseNameHoldsAControlCharacterIsNamedAndLeftOut) {
    // A file name cannot hold a slash, so it is written as %2F. The name falls into three lines,
    // the middle one looking like an assignment.
    const fs::path hostile = FDir / "k\r\nattachment='..%2Fshadow'\r\nx.DDD";
    std::ofstream(hostile) << "hostile";
    ASSERT_TRUE(fs::exists(hostile));
    EXPECT_FALSE(MailArchiveFiles({hostile.string(), (FDir / "C_card.DDD").string()},
                                  (FDir / "tmp/").string(), FWindow.Hooks()));
    EXPECT_EQ(FWindow.Errors,
              std::vector<std::string>{LangText(3816) + "|" + LabelLiteral(hostile.string())});
    const std::string url = RecordedUrl();
    EXPECT_TRUE(url.ends_with("/C%5Fcard.DDD")) << url;
    // The first and the last "&attach=" are at the same place, so the URL carries a single
    // attachment.
    EXPECT_EQ(url.find("&attach="), url.rfind("&attach=")) << url;
    FWindow.Errors.clear();
    // With no other file beside it, the name is still told once.
    EXPECT_FALSE(MailArchiveFiles({hostile.string()}, (FDir / "tmp/").string(), FWindow.Hooks()));
    EXPECT_EQ(FWindow.Errors.size(), 1u);
}

// The hand-over does not wait, so its failure comes back to the window's thread later.
TEST_F(MailProgram, AMissingOrFailingMailProgramIsToldOnTheWindowsThread) {
    setenv("QELM_RECORDER_EXIT", "1", 1);
    EXPECT_FALSE(MailArchive());
    // The error is not told during the call. It appears only when RunPosted runs what was posted
    // to the window's thread.
    EXPECT_TRUE(FWindow.Errors.empty());
    ASSERT_TRUE(FWindow.RunPosted());
    EXPECT_EQ(FWindow.Errors,
              std::vector<std::string>{"Error while trying to send the e-mail|xdg-email: 4||<b>"
                                       "The e-mail was not sent."});
    // The value is copied into a string because setenv may make the pointer from getenv invalid.
    const std::string path = std::getenv("PATH");
    // With only the test's folder in PATH, xdg-email is not found. PATH is put back before the
    // next ASSERT, which could leave the test early.
    setenv("PATH", FDir.Path().c_str(), 1);
    FWindow.Errors.clear();
    EXPECT_FALSE(MailArchive());
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(FWindow.RunPosted());
    EXPECT_EQ(FWindow.Errors, std::vector<std::string>{"The default e-mail client could not be started."});
}

// An empty subject and an empty list of lines leave their fields out of the URL. Lines are joined
// by %0D%0A. In "x@y?bcc=evil@z" the "?" and "=" become %3F and %3D, so the text stays one address
// and no bcc field arises, and "&" in a subject or body becomes %26 for the same reason.
TEST_F(MailProgram, AComposedMailGivesEveryAddressItsOwnFieldAndEncodesWhatCouldStartAnother) {
    struct TCase {
        std::vector<std::string> Recipients;
        std::string Subject;
        std::vector<std::string> Lines;
        std::string Url;
    } cases[] = {
        {{"a@x.example", "b@y.example"},
         "",
         {"Line 1", "Line 2"},
         "mailto:?to=a@x.example&to=b@y.example&body=Line%201%0D%0ALine%202"},
        {{"x@y?bcc=evil@z"},
         "Due & overdue",
         {},
         "mailto:?subject=Due%20%26%20overdue&to=x@y%3Fbcc%3Devil@z"},
        {{"a@x.example"}, "", {"Über&body=x"}, "mailto:?to=a@x.example&body=%C3%9Cber%26body%3Dx"},
    };
    for (const TCase& c : cases) {
        // The URL of the previous case must go first, or RecordedUrl would find it at once and
        // return it.
        fs::remove(FDir / "url");
        SendComposedMail(c.Recipients, c.Subject, c.Lines, FWindow.Hooks());
        EXPECT_EQ(RecordedUrl(), c.Url);
    }
    EXPECT_TRUE(FWindow.Errors.empty());
}

TEST_F(MailProgram, WithoutTheHandOverProgramAComposedMailIsToldAsNotSent) {
    const std::string path = std::getenv("PATH");
    setenv("PATH", FDir.Path().c_str(), 1);
    SendComposedMail({"a@x.example"}, "Subject", {}, FWindow.Hooks());
    setenv("PATH", path.c_str(), 1);
    // The error is there without RunPosted, so for a composed mail it is told during the call
    // itself.
    EXPECT_EQ(FWindow.Errors, std::vector<std::string>{"Error while trying to send the e-mail"});
}

} // namespace
} // namespace qelm
