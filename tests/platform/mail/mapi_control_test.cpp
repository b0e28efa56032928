// The hand-over to the mail program through the real xdg-email, with MAILER standing in for the
// mail program.
#include "platform/mail/mapi_control.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(MapiControl, ExitOfTheHandOverDecidesTheEvent) {
    if (InitMapi().empty())
        GTEST_SKIP() << "xdg-email is not installed";
    test::TTempDir dir;
    struct TCase {
        const char* Mailer;
        const char* Event;
    } cases[] = {{"true", "success"}, {"false", "error 4"}};
    for (const TCase& c : cases) {
        // xdg-email starts the program named in MAILER, so "true" acts as a mail program that
        // succeeds and "false" as one that fails, which comes back as error 4.
        setenv("MAILER", c.Mailer, 1);
        std::string event;
        TMapiControl control;
        control.Recipients = {"a@x.example"};
        control.OnSuccess = [&] { event = "success"; };
        control.OnUserAbort = [&] { event = "abort"; };
        control.OnMapiError = [&](int code) { event = "error " + std::to_string(code); };
        // Nothing was put into the folder under this name, so the outcome is error 2 in both rows,
        // whatever MAILER would have returned.
        control.AttachedFiles = {(dir / "missing.DDD").string()};
        control.SendMail();
        EXPECT_EQ(event, "error 2") << "a missing attachment is xdg-email's exit 2";
        EXPECT_EQ(control.DisplayFileName(), std::vector<std::string>{"missing.DDD"});
        control.AttachedFiles.clear();
        control.SendMail();
        EXPECT_EQ(event, c.Event) << c.Mailer;
    }
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returns.
    const std::string path = std::getenv("PATH");
    // With PATH reduced to the temporary folder no mail starter can be found. PATH is put back
    // right after the call, since later tests in this process need it.
    setenv("PATH", dir.Path().c_str(), 1);
    std::string event;
    TMapiControl control;
    control.OnUserAbort = [&] { event = "abort"; };
    control.SendMail();
    setenv("PATH", path.c_str(), 1);
    unsetenv("MAILER");
    EXPECT_EQ(event, "abort") << "no program to start";
}

} // namespace
} // namespace qelm
