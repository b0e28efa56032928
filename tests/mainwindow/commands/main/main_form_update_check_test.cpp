/*
 * Runs the update command of a real main window against a loopback HTTP server. The command only
 * marks the check as due; a later loop tick posts the request and hands the resulting link to
 * UpdateLinkOpener, which records it in place of a browser. First the server names a page, then it
 * fails.
 */
#include "mainwindow/loop/main_loop.h"
#include "startup/settings.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/support/net_servers.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// The main menu's update command runs the check on a later tick, against the loopback server.
class MainFormUpdateCheck : public test::TMainFormSandbox {};

TEST_F(MainFormUpdateCheck, TheCommandChecksOnALaterTickAndOpensWhatTheAnswerNames) {
    test::THttpTestServer server;
    ASSERT_GT(server.Port(), 0) << "the HTTP server did not start";
    server.Answer({{"/check", 200, "URL" + server.Url("/page")}});
    Settings->UpdateCheckURL = server.Url("/check");
    test::WriteListArchive(1, 1, 0);
    THobixMainForm_2934& form = LoadedForm(3);
    std::vector<std::string> opened;
    bool enabledWhileOpening = false;
    form.UpdateLinkOpener = [&](const std::string& url) {
        opened.push_back(url);
        // Recorded at the moment of opening, since the window must already be enabled again when
        // the link opens.
        enabledWhileOpening = form.isEnabled();
        return true;
    };
    // Waits for a total, not for new links: opened is never cleared, so the second check waits for
    // 2. After 20 ticks it gives up.
    const auto tickUntilOpened = [&](std::size_t count) {
        for (int tick = 0; tick < 20 && opened.size() < count; ++tick)
            form.Loop().Tick();
    };
    form.UpdateCommand();
    EXPECT_TRUE(opened.empty()); // only set for the loop
    tickUntilOpened(1);
    EXPECT_EQ(opened, std::vector<std::string>{server.Url("/page")});
    EXPECT_TRUE(enabledWhileOpening);
    ASSERT_EQ(server.Posts().size(), 1u);
    EXPECT_TRUE(server.Posts()[0].starts_with("version=SK003")) << server.Posts()[0];
    // A failed check opens the update page with its query.
    server.Answer({{"/check", 500, ""}});
    Settings->UpdatePageURL = "https://www.qelm.example/update.php?";
    form.UpdateCommand();
    tickUntilOpened(2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].starts_with("https://www.qelm.example/update.php?lang=")) << opened[1];
}

} // namespace
} // namespace qelm
