// The real program on a screen of its own: the title bar's info button shows the About box, and
// the main menu's update entry downloads a signed installer from a loopback server, runs it and
// ends the program.
#include "platform/registry/registry.h"
#include "platform/rtl/date_time.h"
#include "startup/registry_store.h"
#include "tests/mainwindow/road/window_road_session.h"
#include "tests/support/net_servers.h"
#include "tests/update/signing_key.h"

namespace qelm {
namespace {

namespace fs = std::filesystem;

class MenuRoad : public test::TWindowRoadSession {
protected:
    // The main menu's drop-down, then one of its entries.
    bool ChooseFromMainMenu(const std::string& entry) const {
        // Marked before the click, so the entry is looked up in the menu this click opens; the
        // main button itself is sought with mark 0, as it was there before.
        const std::size_t mark = Mark();
        if (!ClickControl(test::MainWindow, "MainButton", 0))
            return false;
        const auto item = test::TracedControl(TracePath(), "TXeltMainMenuForm", entry, mark);
        // The order matters: the entry is dereferenced only once found, and clicked only once the
        // menu window is exposed.
        return item && Exposed("TXeltMainMenuForm", mark) && ClickTaken("TXeltMainMenuForm", *item);
    }
    // Reads the width from the settings under the test's config folder, -1 when none is stored.
    // The registry folder is shared state of the test process, so it is set back before returning.
    int StoredDriverWidth() const {
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        const int width = RegReadInteger("DriverWidth", -1);
        SetRegistryFolder(TRegScope::CurrentUser, "");
        return width;
    }
};

TEST_F(MenuRoad, TheInfoButtonShowsTheAboutBoxAndEscapeClosesIt) {
    WriteQuietSettings();
    QProcess& program = StartProgram();
    ASSERT_TRUE(Opens("TAboutForm", "TitleInfoButton")) << "no About box:\n" << TraceWithoutControls();
    EXPECT_TRUE(EscapeCloses("TAboutForm", "TitleInfoButton")) << TraceWithoutControls();
    StopProgram(program);
}

TEST_F(MenuRoad, TheUpdateEntryRunsTheSignedInstallerAndTheProgramEnds) {
    test::THttpTestServer server;
    ASSERT_NE(server.Port(), 0) << "the HTTP server did not start";
    const fs::path keys = FRoot / "keys";
    fs::create_directories(keys);
    test::TSigningKey key(keys);
    ASSERT_TRUE(key.Made()) << "gpg made no key";
    const fs::path installer = FRoot / "installer", marker = FRoot / "marker";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the next line signs it.
    std::ofstream(installer) << "#!/bin/sh\necho ran > '" << marker.string() << "'\n";
    ASSERT_TRUE(key.Sign(installer, FRoot / "installer.sig"));
    // The check's answer carries the installer's address; the signature is served at that same
    // address with ".sig" added.
    server.Answer({{"/check", 200, "OK  " + server.Url("/f") + " "},
                   {"/f", 200, "", "", installer.string()},
                   {"/f.sig", 200, "", "", (FRoot / "installer.sig").string()}});
    WriteQuietSettings();
    // The program only reads these; an absolute key file replaces the program folder.
    SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
    // Both values must be stored while the registry folder points at the test's config, and before
    // the program starts.
    RegWriteString("UpdateCheckURL", server.Url("/check"));
    RegWriteString("UpdateKeyFile", key.PublicKeyFile().string());
    SetRegistryFolder(TRegScope::CurrentUser, "");
    WriteArchiveFile("C_Files/CARD_0001.DDD", test::CardFileFrom(int(Date()) - 1));
    QProcess& program = StartProgram();

    const std::size_t mark = Mark();
    ASSERT_TRUE(ChooseFromMainMenu("MenuUpdateButton")) << "no update entry:\n" << TraceWithoutControls();
    // The question depends on the server's answer, so this lookup is given a longer wait.
    const auto yes = test::TracedControl(TracePath(), "TXELTQuestionForm", "JaKnopf", mark, 30);
    ASSERT_TRUE(yes) << "no question:\n" << TraceWithoutControls();
    ASSERT_TRUE(Active("TXELTQuestionForm", mark)) << "the question never got the keys";
    ASSERT_TRUE(ClickTaken("TXELTQuestionForm", *yes));
    // Only the installer script writes the marker, so its presence proves that the script ran.
    EXPECT_TRUE(test::WaitForFile(marker, 30)) << "the installer did not run:\n" << TraceWithoutControls();
    // StopProgram is not called here, as the program has to end by itself; its exit status and
    // code mean something only after that.
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // Read once the program has ended. A width that was never stored comes back as -1 and fails
    // the check.
    EXPECT_GT(StoredDriverWidth(), 0) << "the session's layout was not saved first";
}

} // namespace
} // namespace qelm
