/*
 * Runs the update checker without a main window: the fixture is itself the checker's host and
 * notes each request made of it. The server's answer decides the outcome, either the page it names
 * or, after an error, the update page from the settings.
 */
#include "mainwindow/commands/main/update_checker.h"

#include "startup/settings.h"
#include "tests/support/config_sandbox.h"
#include "tests/support/net_servers.h"

#include <gmock/gmock.h>

namespace qelm {
namespace {

// The check against the loopback server, over a window that notes what it is asked to do.
class UpdateChecker : public test::TConfigSandbox, private TUpdateCheckHost {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        ASSERT_GT(FServer.Port(), 0) << "the HTTP server did not start";
        FSettings.UpdateCheckURL = FServer.Url("/check");
        FSettings.UpdatePageURL = "https://www.qelm.example/update.php?";
    }
    // Each run gets a new checker, built on this fixture as host, so no state passes from one run
    // to the next.
    void Run() { TUpdateChecker(*this, FSettings, FRoot.Path().string()).Run(); }

    QWidget* Window() override { return nullptr; }
    void SetWindowEnabled(bool enabled) override { FAsked.push_back(enabled ? "enable" : "disable"); }
    bool AskYesNo(const std::string& text, bool) override {
        FAsked.push_back("ask " + text);
        // Every question is answered No, whatever default the checker suggests.
        return false;
    }
    void ShowError(const std::string& text) override { FAsked.push_back("error " + text); }
    void OpenLink(const std::string& url) override { FAsked.push_back("open " + url); }
    void EndForInstaller() override { FAsked.push_back("end"); }

    test::THttpTestServer FServer;
    TZeqAppSettings FSettings;
    std::vector<std::string> FAsked;
};

TEST_F(UpdateChecker, TheSettingsServerIsAskedAsThisProgramAndItsAnswerOpens) {
    FServer.Answer({{"/check", 200, "URL" + FServer.Url("/page")}});
    Run();
    EXPECT_THAT(FAsked, testing::Contains("open " + FServer.Url("/page")));
    ASSERT_EQ(FServer.Posts().size(), 1u);
    EXPECT_TRUE(FServer.Posts()[0].starts_with("version=SK003")) << FServer.Posts()[0];
}

TEST_F(UpdateChecker, AFailedCheckOpensTheSettingsUpdatePageInTheDefaultLanguage) {
    FServer.Answer({{"/check", 500, ""}});
    Run();
    // Only the beginning is compared. With no language set here the query says "en", and os and
    // ver stay empty.
    EXPECT_THAT(FAsked, testing::Contains(testing::StartsWith(
                            "open https://www.qelm.example/update.php?lang=en&os=&ver=")));
}

} // namespace
} // namespace qelm
