/*
 * Runs the update check against a local HTTP server, from the posted version through the answer,
 * download and signature to the started installer. A recording host takes the place of the
 * program's window, so a test reads the questions, errors and opened links from its lists.
 * ServeInstaller sets up an offered script with its signature. The marker file that script writes
 * tells whether it ran, and Leftovers tells whether a declined or refused download left files
 * behind.
 */
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "tests/support/modal_steps.h"
#include "tests/support/net_servers.h"
#include "tests/support/temp_dir.h"
#include "tests/update/signing_key.h"
#include "update/download_form.h"
#include "update/update_check.h"
#include "update/update_signature.h"
#include <QApplication>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
    // The temporary stream closes with this statement, so the server and gpg can read the whole
    // file right after the call.
    std::ofstream(path, std::ios::binary) << text;
}

// What the check asked of its window.
class TRecordingHost : public TUpdateCheckHost {
public:
    QWidget* Window() override { return nullptr; }
    // The calls are kept in order, which lets a test tell disabling followed by enabling from the
    // reverse.
    void SetWindowEnabled(bool enabled) override { Enabled.push_back(enabled); }
    bool AskYesNo(const std::string& text, bool defaultNo) override {
        Asked.push_back(text);
        AskedDefaultNo = defaultNo;
        return Yes;
    }
    void ShowError(const std::string& text) override { Errors.push_back(text); }
    void OpenLink(const std::string& url) override { Opened.push_back(url); }
    void EndForInstaller() override { Ended = true; }

    bool Yes = true;
    std::vector<bool> Enabled;
    std::vector<std::string> Asked, Errors, Opened;
    bool AskedDefaultNo = false;
    bool Ended = false;
};

class UpdateCheck : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so a missing server or gpg
        // shows as itself and not as a failed update.
        ASSERT_GT(Server.Port(), 0) << "the HTTP server did not start";
        ASSERT_TRUE(Key.Made()) << "gpg made no key";
        fs::create_directories(Folder);
        Settings.CheckUrl = Server.Url("/check");
        Settings.PageUrl = "https://www.qelm.example/update.php?";
        Settings.KeyFile = Key.PublicKeyFile().string();
        Settings.Folder = Folder.string();
        // Version 3 with build 382 appears as 00300000000382 in the posted data and in the page's
        // address.
        Settings.Version.Major = 3;
        Settings.Version.Build = 382;
    }
    // The installer: a script writing the marker, served with its signature.
    void ServeInstaller(const std::string& text, bool signature = true, bool changed = false) {
        WriteFile(FRoot.Path() / "f", text);
        if (signature)
            Key.Sign(FRoot.Path() / "f", FRoot.Path() / "f.sig");
        // Changed after signing, so the signature belongs to the text without the added blank.
        if (changed)
            WriteFile(FRoot.Path() / "f", text + " ");
        // The address has blanks on both sides, which the check must cut off before it downloads.
        std::vector<test::THttpRoute> routes = {{"/check", 200, "OK  " + Server.Url("/f") + " "},
                                                {"/f", 200, "", "", (FRoot.Path() / "f").string()}};
        // Without this route the signature cannot be fetched, even when an earlier call has left
        // f.sig on the disk.
        if (signature)
            routes.push_back({"/f.sig", 200, "", "", (FRoot.Path() / "f.sig").string()});
        Server.Answer(routes);
    }
    std::string Marker() const { return (FRoot.Path() / "marker").string(); }
    bool Leftovers() const {
        for (const char* name : {"zequpdate", "zequpdate.part", "zequpdate.sig"})
            if (fs::exists(Folder / name))
                return true;
        return false;
    }

    // The order of these members matters. Key and Folder are built from FRoot, and since members
    // are destroyed in reverse, Key stops gpg's agent before FRoot removes the folder it works in.
    test::TTempDir FRoot;
    test::THttpTestServer Server;
    test::TSigningKey Key{FRoot.Path()};
    fs::path Folder = FRoot.Path() / "private";
    TUpdateCheckSettings Settings;
    TRecordingHost Host;
};

TEST_F(UpdateCheck, AnswersOfTheServer) {
    const std::string page = "https://www.qelm.example/update.php?lang=en&os=&ver=00300000000382";
    // The answer is matched to the letter. URL opens the address behind it, or nothing when there
    // is none, and a plain NO or OK means no newer version. Whatever else comes, such as NO with a
    // line break, a small ok or status 500, opens the update page instead.
    const struct {
        std::string Body;
        int Status;
        std::vector<std::string> Opened, Errors;
    } cases[] = {
        {"URL" + Server.Url("/page"), 200, {Server.Url("/page")}, {}},
        {"URL", 200, {}, {}},
        {"NO", 200, {}, {"There is currently no newer version available."}},
        {"OK", 200, {}, {"There is currently no newer version available."}},
        {"ERR", 200, {page}, {}},
        {"NO\r\n", 200, {page}, {}},
        {"ok " + Server.Url("/f"), 200, {page}, {}},
        {"NO", 500, {page}, {}},
    };
    for (const auto& c : cases) {
        Server.Answer({{"/check", c.Status, c.Body}});
        // A new host for each case, so that its lists hold the calls of this one check.
        TRecordingHost host;
        CheckForUpdate(host, Settings);
        EXPECT_EQ(host.Opened, c.Opened) << c.Body;
        EXPECT_EQ(host.Errors, c.Errors) << c.Body;
        // The window is disabled for the check and enabled again, whatever the answer was.
        EXPECT_EQ(host.Enabled, (std::vector<bool>{false, true})) << c.Body;
        EXPECT_TRUE(host.Asked.empty());
    }
    const std::vector<std::string> posts = Server.Posts();
    ASSERT_FALSE(posts.empty());
    EXPECT_TRUE(posts[0].starts_with("version=SK00300000000382&osversion=")) << posts[0];
}

TEST_F(UpdateCheck, RedirectsStayOnHttp) {
    // A redirect to another HTTP address is followed, and the NO found there counts as the answer.
    // One to a local file counts as a failed check, which opens the page.
    Server.Answer({{"/check", 302, "", Server.Url("/no")}, {"/no", 200, "NO"}});
    CheckForUpdate(Host, Settings);
    EXPECT_EQ(Host.Errors, (std::vector<std::string>{"There is currently no newer version available."}));
    TRecordingHost file;
    Server.Answer({{"/check", 302, "", "file:///etc/passwd"}});
    CheckForUpdate(file, Settings);
    ASSERT_EQ(file.Opened.size(), 1u);
    EXPECT_TRUE(file.Opened[0].starts_with("https://www.qelm.example/update.php?lang="));
    TRecordingHost closed;
    // No server is expected on this port, so the connection fails and the check falls back to the
    // page.
    Settings.CheckUrl = "http://127.0.0.1:1/check";
    CheckForUpdate(closed, Settings);
    EXPECT_EQ(closed.Opened.size(), 1u);
}

TEST_F(UpdateCheck, ASignedInstallerRunsAndEndsTheProgram) {
    ServeInstaller("#!/bin/sh\necho ran > '" + Marker() + "'\n");
    CheckForUpdate(Host, Settings);
    EXPECT_EQ(Host.Asked,
              (std::vector<std::string>{
                  "An update is available.|Do you want to download and install the update now?"}));
    // The question has No as its default, so confirming it without reading does not install
    // anything.
    EXPECT_TRUE(Host.AskedDefaultNo);
    EXPECT_EQ(Host.Errors, std::vector<std::string>{});
    EXPECT_TRUE(Host.Ended);
    // The installer is a process of its own that CheckForUpdate does not wait for. The loop ends
    // as soon as the marker exists; the 20 seconds are only the limit.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(Marker()) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(fs::exists(Marker())) << "the installer did not run within 20 seconds";
    // The owner may read, write and run the file, and nobody else has a right to it.
    EXPECT_EQ(fs::status(Folder / "zequpdate").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(UpdateCheck, NoDownloadsNothing) {
    ServeInstaller("#!/bin/sh\necho ran > '" + Marker() + "'\n");
    Host.Yes = false;
    CheckForUpdate(Host, Settings);
    EXPECT_FALSE(Host.Ended);
    EXPECT_FALSE(Leftovers());
}

// Another key, no signature or one changed byte: nothing runs and nothing is left.
TEST_F(UpdateCheck, AnInstallerThatDoesNotVerifyNeverRuns) {
    const std::string script = "#!/bin/sh\necho ran > '" + Marker() + "'\n";
    // The second key gets its own root, as in FRoot its files would collide with those of Key.
    test::TTempDir otherRoot;
    test::TSigningKey other(otherRoot.Path());
    const std::string refused = "Error while trying to install the update.|Incorrect signature";
    const struct {
        std::function<void()> Setup;
        std::string Error;
    } cases[] = {
        {[&] {
             ServeInstaller(script);
             // Writes over the right signature with one that is well formed but made by a key
             // other than the one in Settings.KeyFile.
             other.Sign(FRoot.Path() / "f", FRoot.Path() / "f.sig");
         },
         refused},
        {[&] { ServeInstaller(script, false); }, "Error while trying to download the file."},
        {[&] { ServeInstaller(script, true, true); }, refused},
    };
    for (const auto& c : cases) {
        c.Setup();
        TRecordingHost host;
        CheckForUpdate(host, Settings);
        EXPECT_EQ(host.Errors, std::vector<std::string>{c.Error});
        EXPECT_FALSE(host.Ended);
        EXPECT_FALSE(Leftovers());
    }
    // A refused installer never starts, so nothing can be awaited: the pause is the while in which
    // one started by mistake would have written its marker.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(Marker()));
}

// An endless answer or download ends at its limit instead of filling the memory or the disk.
TEST_F(UpdateCheck, AnEndlessAnswerOrInstallerStopsAtItsLimit) {
    const std::string page = "https://www.qelm.example/update.php?lang=en&os=&ver=00300000000382";
    // The body begins like a usable offer and goes on with blanks. If the check used what it had
    // read so far, it would ask about the update, so Asked must stay empty.
    test::THttpRoute endless{"/check", 200, "OK " + Server.Url("/f") + std::string(100, ' ')};
    endless.Endless = true;
    Server.Answer({endless});
    const auto start = std::chrono::steady_clock::now();
    CheckForUpdate(Host, Settings);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "not at the time-out";
    EXPECT_EQ(Host.Opened, std::vector<std::string>{page}) << "a failed check opens the page";
    EXPECT_TRUE(Host.Asked.empty());

    test::THttpRoute installer{"/f", 200, "#!/bin/sh\n"};
    installer.Endless = true;
    Server.Answer({{"/check", 200, "OK " + Server.Url("/f")}, installer});
    // 1 << 20 is 1,048,576 bytes, a limit the endless download reaches quickly.
    Settings.MaxInstallerBytes = 1 << 20;
    TRecordingHost host;
    CheckForUpdate(host, Settings);
    EXPECT_EQ(host.Errors, std::vector<std::string>{"Error while trying to download the file."});
    EXPECT_FALSE(Leftovers());
}

TEST_F(UpdateCheck, ASignedFileThatCannotStartIsReported) {
    // The signature is right, but the text has no #! line and is no program, so the system cannot
    // start it. The program must then keep running, and the error ends with the file's path for a
    // start by hand.
    ServeInstaller("just text\n");
    CheckForUpdate(Host, Settings);
    EXPECT_FALSE(Host.Ended);
    EXPECT_EQ(Host.Errors,
              (std::vector<std::string>{"Error while trying to install the update.||Please run the "
                                        "downloaded file manually.:|" +
                                        (Folder / "zequpdate").string()}));
}

TEST_F(UpdateCheck, TheDownloadWindowShowsProgressAndCancels) {
    WriteFile(FRoot.Path() / "big", std::string(4096, 'x'));
    Server.Answer({{"/big", 200, "", "", (FRoot.Path() / "big").string(), 1024, 3.0}});
    const fs::path target = Folder / "big";
    std::string label;
    int position = -1;
    TDownloadForm form;
    // Set up before Execute, which blocks while the window is open. Once the label shows 1024
    // bytes, the step notes what is on display and then cancels, which makes Execute return false.
    test::WhenReady([&] { return form.DownloadLabel2->Caption().find("1024") != std::string::npos; },
                    [&] {
                        label = form.DownloadLabel2->Caption();
                        position = form.ProgressBar->Position();
                        form.AbbruchKnopfClick();
                    });
    EXPECT_FALSE(form.Execute(nullptr, Server.Url("/big"), target.string()));
    EXPECT_EQ(label, "1024 of 4096 Bytes downloaded");
    // 1024 of 4096 bytes are 25 percent.
    EXPECT_EQ(position, 25);
    EXPECT_EQ(form.width(), TDownloadForm::FormWidth);
    EXPECT_EQ(form.height(), TDownloadForm::FormHeight);
    // A cancelled download leaves no file at the target, and neither does one the server has no
    // page for.
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(DownloadFile(nullptr, Server.Url("/missing"), target.string(), "", 1 << 20));
    EXPECT_FALSE(fs::exists(target));
}

TEST(UpdateSignature, MissingFilesDoNotVerify) {
    test::TTempDir root;
    WriteFile(root.Path() / "f", "x");
    // Neither the signature nor the key file exists. That has to count as not verified, just like
    // a wrong signature.
    EXPECT_FALSE(VerifyDetachedSignature((root.Path() / "f").string(), (root.Path() / "f.sig").string(),
                                         (root.Path() / "key.asc").string()));
}

} // namespace
} // namespace qelm
