/*
 * Runs FTP synchronisations between a temporary local archive and a test server on the loopback
 * address, then compares both file trees, the messages shown and the FTP commands the server
 * received. TFtpSides holds the two ends; EntryFor gives connection settings that fit its account
 * and base folder, and a recording view collects the error and info texts of a run. Remote files
 * are written and read directly on the server's disk, so the sync under test is the only FTP
 * client. The last test calls the name filter alone, without a server.
 */
#include "dialogs/ftp_sync.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "tests/dialogs/import_fixture.h"
#include "tests/dialogs/sync_fixture.h"
#include "tests/fixtures/test_pki.h"
#include "tests/support/net_servers.h"
#include <algorithm>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::FileSeconds;
using test::ReadTree;
using test::TFtpTestServer;
using test::TFtpUser;
using test::TRecordingRunView;
using test::TSyncSides;
using test::TTree;
using test::WriteFileAt;

// Start of the message after a completed run. The count is appended behind the bar, as in "Process
// successfully completed.|3 files copied."
const std::string Done = "Process successfully completed.|";
using TPermissions = std::vector<std::pair<std::string, std::string>>;

// User, password and path must match what TFtpSides sets up: account "sync" with "pw" and base
// folder "qelm". Mode 0 syncs both ways, 1 only uploads and 2 only downloads. DeleteAfterDownload
// keeps its default here, so a test that wants remote files removed sets it afterwards.
TFtpEntry EntryFor(int port, std::uint8_t mode, bool cmOnly) {
    TFtpEntry entry;
    entry.Name = "server";
    entry.Server = "127.0.0.1";
    entry.Port = port;
    entry.Path = "qelm";
    entry.User = "sync";
    entry.Password = "pw";
    entry.Mode = mode;
    entry.CMOnly = cmOnly;
    return entry;
}

// Puts the one account, "sync", in front of each pair, so the cases below list only a folder,
// relative to the server root, and its permission letters.
std::vector<test::TFtpFolderPermissions> PermissionsOf(const TPermissions& folders) {
    std::vector<test::TFtpFolderPermissions> permissions;
    for (const auto& [folder, letters] : folders)
        permissions.push_back({"sync", folder, letters});
    return permissions;
}

// The local archive and a server whose base folder "qelm" exists.
struct TFtpSides : TSyncSides {
    explicit TFtpSides(const TPermissions& folderPermissions = {})
        : Server({TFtpUser{"sync", "pw"}}, {}, PermissionsOf(folderPermissions)) {
        // Made on the disk and not through FTP, so it works even when the permissions under test
        // forbid creating folders.
        fs::create_directories(Remote());
    }
    // The same folder that EntryFor names as Path; change both together, or runs end with the
    // error for a base folder that does not exist.
    fs::path Remote() const { return Server.Root() / "qelm"; }
    // For runs with the archive settings as TSyncSides gives them. The signature test calls
    // RunFtpSync itself, because it has to change the archive settings first.
    TSyncOutcome Run(const TFtpEntry& entry, TRecordingRunView& view) const {
        return RunFtpSync(entry, Archive(), view, {});
    }
    TFtpTestServer Server;
};

// Returns a port on which nothing listens: the socket is bound, asked for its number and closed
// without a listen, so a connection to it is refused.
int ClosedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one;
    // getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    // The port is stored in network byte order. Port 40000 is 0x9C40; read unconverted on a
    // little-endian machine it would come out as 0x409C, that is 16540.
    return ntohs(address.sin_port);
}

// Each case gets a fresh archive and server, runs once against the expected trees and then once
// more, when there must be nothing left to copy.
TEST(FtpSync, TransfersWhatIsMissingAndNewerMasterData) {
    struct TCase {
        const char* Name;
        std::uint8_t Mode;
        bool CMOnly;
        bool DeleteAfter;
        std::function<void(const TFtpSides&)> Arrange;
        // The complete trees after the first run, so a file too many fails the case just as a lost
        // one does.
        TTree Local, Remote;
        // Files copied in both directions together. Files only deleted on the server do not count:
        // the delete case removes three and copies two.
        int Copied;
    } cases[] = {
        {"both ways into an empty base: the server gets the archive, nothing comes back",
         0,
         false,
         false,
         [](const TFtpSides& s) {
             WriteFileAt(s.Local() / "C_Files/a.ddd", "card", 1000);
             WriteFileAt(s.Local() / "M_Files/sub/b.ddd", "unit", 1000);
             WriteFileAt(s.Local() / "Data/drv/d.xml", "driver", 1000);
         },
         {{"C_Files/a.ddd", "card"}, {"M_Files/sub/b.ddd", "unit"}, {"Data/drv/d.xml", "driver"}},
         {{"C_Files/a.ddd", "card"}, {"M_Files/sub/b.ddd", "unit"}, {"Data/drv/d.xml", "driver"}},
         3},
        {"download only from a server without Data",
         2,
         false,
         false,
         [](const TFtpSides& s) { WriteFileAt(s.Remote() / "C_Files/c.ddd", "c", 1000); },
         {{"C_Files/c.ddd", "c"}},
         {{"C_Files/c.ddd", "c"}},
         1},
        {"download only with delete: every remote file goes, also those here already",
         2,
         false,
         true,
         [](const TFtpSides& s) {
             WriteFileAt(s.Remote() / "C_Files/c.ddd", "c", 1000);
             WriteFileAt(s.Remote() / "M_Files/sub/m.ddd", "m", 1000);
             WriteFileAt(s.Remote() / "Data/d.xml", "d", 1000);
             // Same name as the remote file but other bytes. The local copy wins and stays "mine",
             // yet the remote file is still deleted, since the archive already has one of that
             // name.
             WriteFileAt(s.Local() / "C_Files/c.ddd", "mine", 1000);
         },
         {{"C_Files/c.ddd", "mine"}, {"M_Files/sub/m.ddd", "m"}, {"Data/d.xml", "d"}},
         {},
         2},
        {"master data: equal times stay, newer on the server comes in",
         0,
         false,
         false,
         [](const TFtpSides& s) {
             WriteFileAt(s.Local() / "Data/same.xml", "here", 5000);
             // The contents differ in length, 4 bytes against 5, but for master data the time
             // decides: 5000 equals 5000, so neither side is overwritten.
             WriteFileAt(s.Remote() / "Data/same.xml", "there", 5000);
             WriteFileAt(s.Local() / "Data/n.xml", "old", 5000);
             // 9000 is later than 5000, so the server's bytes replace the local ones. This is the
             // one copy the case counts.
             WriteFileAt(s.Remote() / "Data/n.xml", "new", 9000);
         },
         {{"Data/same.xml", "here"}, {"Data/n.xml", "new"}},
         {{"Data/same.xml", "there"}, {"Data/n.xml", "new"}},
         1},
        {"names in other case and manual folders are left",
         1,
         true,
         false,
         [](const TFtpSides& s) {
             WriteFileAt(s.Local() / "C_Files/c_x.ddd", "x", 1000);
             // Differs from the local c_x.ddd in case only. Names are matched without regard to
             // case, so the upload is not made and no second copy appears beside this one.
             WriteFileAt(s.Remote() / "C_Files/C_X.DDD", "X", 1000);
             // Files under M_Files/Manual stay local, which together with the matched name above
             // brings the count to 0.
             WriteFileAt(s.Local() / "M_Files/Manual/h.pdf", "h", 1000);
         },
         {{"C_Files/c_x.ddd", "x"}, {"M_Files/Manual/h.pdf", "h"}},
         {{"C_Files/C_X.DDD", "X"}},
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFtpSides sides;
        ASSERT_NE(sides.Server.Port(), 0);
        c.Arrange(sides);
        TFtpEntry entry = EntryFor(sides.Server.Port(), c.Mode, c.CMOnly);
        entry.DeleteAfterDownload = c.DeleteAfter;
        TRecordingRunView view;
        const TSyncOutcome outcome = sides.Run(entry, view);
        EXPECT_TRUE(outcome.Succeeded);
        EXPECT_EQ(view.Errors, std::vector<std::string>{});
        EXPECT_EQ(view.Infos, std::vector<std::string>{Done + std::to_string(c.Copied) + " files copied."});
        EXPECT_EQ(ReadTree(sides.Local()), c.Local);
        EXPECT_EQ(ReadTree(sides.Remote()), c.Remote);

        // Guards against files going back and forth: after a copy, neither side may look newer or
        // incomplete to the next run. After a download with delete, the emptied server must not
        // lead to new copies either.
        TRecordingRunView again;
        EXPECT_EQ(sides.Run(entry, again).Copied, 0) << "a second run";
    }
}

// A sync killed during an upload left a short file under the final name on the server.
TEST(FtpSync, ARemoteDownloadFileOfAnotherSizeIsReplacedAndLeftoversAreNotFetched) {
    TFtpSides sides;
    WriteFileAt(sides.Local() / "C_Files/a.ddd", "card bytes", 1000);
    // The remote copy is later, 2000 against 1000, but has 4 bytes where the local one has 10. In
    // the download folders the size decides, so the local file replaces it and the later time does
    // not bring it in.
    WriteFileAt(sides.Remote() / "C_Files/a.ddd", "card", 2000);
    // Written just now: an upload that may still be running.
    WriteFileAt(sides.Remote() / "M_Files/.b.ddd.Ab12Cd", "half", std::time(nullptr));
    TRecordingRunView view;
    EXPECT_TRUE(sides.Run(EntryFor(sides.Server.Port(), 0, true), view).Succeeded);
    EXPECT_EQ(view.Errors, std::vector<std::string>{});
    EXPECT_EQ(ReadTree(sides.Remote()),
              (TTree{{"C_Files/a.ddd", "card bytes"}, {"M_Files/.b.ddd.Ab12Cd", "half"}}));
    EXPECT_EQ(ReadTree(sides.Local()), (TTree{{"C_Files/a.ddd", "card bytes"}}));
    // The list holds bare command words without their arguments, so a whole entry can be compared
    // with "RNTO".
    const std::vector<std::string> commands = sides.Server.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "RNTO"), commands.end())
        << "sent under a temporary name, renamed when complete";
}

// The temporary names of uploads a killed run broke off go; a user's files and young uploads stay.
TEST(FtpSync, LeftoversOfBrokenUploadsAreRemovedAtTheNextRunOfTheirFolder) {
    TFtpSides sides;
    // Taken once, so that the ages in both rounds are measured from the same moment.
    const std::int64_t now = std::time(nullptr);
    // A leftover's name is a dot, the file name, another dot and six letters or digits. Each entry
    // here fails one condition: too young, no such ending, no leading dot, five characters instead
    // of six, a hyphen among them, or a folder instead of a file.
    const TTree kept = {{"C_Files/.young.ddd.Xy34Zw", "running"}, {"C_Files/.notes.txt", "user"},
                        {"C_Files/a.ddd.Ab12Cd", "user"},         {"C_Files/.a.ddd.Ab12C", "user"},
                        {"C_Files/.a.ddd.Ab1-Cd", "user"},        {"C_Files/.f.ddd.Ab12Cd/x.ddd", "user"}};
    // Apart from the young upload, these files are as old as the leftover in C_Files, so age
    // cannot be what spares them.
    for (const auto& [path, bytes] : kept)
        WriteFileAt(sides.Remote() / path, bytes, path == "C_Files/.young.ddd.Xy34Zw" ? now : 2000);
    // Upload-only and download-only runs must both clean up. The leftovers are written anew each
    // round, because the round before has removed them.
    for (std::uint8_t mode : {1, 2}) {
        SCOPED_TRACE(int(mode));
        WriteFileAt(sides.Remote() / "C_Files/.a.ddd.Ab12Cd", "half", 2000);
        // Two hours, or 7200 seconds, is old enough to count as broken off; a subfolder is used to
        // show that the clean-up goes below the top level.
        WriteFileAt(sides.Remote() / "M_Files/sub/.c.ddd.Qw12Er", "half", now - 2 * 3600);
        // The local folders are empty, so an upload-only run has nothing to send and the remote
        // tree can change only through the clean-up.
        fs::create_directories(sides.Local() / "C_Files");
        fs::create_directories(sides.Local() / "M_Files/sub");
        TRecordingRunView view;
        EXPECT_TRUE(sides.Run(EntryFor(sides.Server.Port(), mode, true), view).Succeeded);
        EXPECT_EQ(view.Errors, std::vector<std::string>{});
        EXPECT_EQ(ReadTree(sides.Remote()), kept);
    }
}

// Sent raw in RNFR, RNTO or DELE, a line break in a name would make the server run what follows.
TEST(FtpSync, ANameWithAControlCharacterIsNotSentButNamedAndTheOtherFilesGo) {
    // The first two names carry a CR LF and a bare LF, as either might end a command line. The
    // third has only an escape character, so the rule reaches beyond line breaks.
    for (const std::string& hostile :
         {std::string("k\r\nCWD C_Files\r\nDELE victim.ddd\r\nx.ddd"),
          std::string("k\nDELE victim.ddd\nx.ddd"), std::string("esc\x1b.ddd")}) {
        SCOPED_TRACE(hostile);
        TFtpSides sides;
        WriteFileAt(sides.Local() / "C_Files" / hostile, "hostile", 1000);
        WriteFileAt(sides.Local() / "C_Files/a.ddd", "a", 1000);
        WriteFileAt(sides.Remote() / "C_Files/victim.ddd", "victim", 1000);
        // A DELE slipped in through the name would act in whichever folder is current, so a victim
        // waits in the login folder as well as in C_Files.
        WriteFileAt(sides.Server.Root() / "victim.ddd", "victim", 1000);
        TRecordingRunView view;
        // Skipping such a name does not fail the run: it succeeds, reports the file under Errors
        // and counts only a.ddd as copied.
        EXPECT_TRUE(sides.Run(EntryFor(sides.Server.Port(), 1, true), view).Succeeded);
        EXPECT_EQ(view.Errors,
                  std::vector<std::string>{LangText(3084) + "|" +
                                           LabelLiteral((sides.Local() / "C_Files" / hostile).string())});
        EXPECT_EQ(view.Infos, std::vector<std::string>{Done + "1 files copied."});
        EXPECT_EQ(ReadTree(sides.Remote()),
                  (TTree{{"C_Files/a.ddd", "a"}, {"C_Files/victim.ddd", "victim"}}));
        EXPECT_TRUE(fs::exists(sides.Server.Root() / "victim.ddd"));
        const std::vector<std::string> commands = sides.Server.Commands();
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "DELE"), 0);
        // Each upload ends in one rename, so a single RNFR shows that nothing was started for the
        // refused name.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "RNFR"), 1) << "a.ddd alone";
    }
}

// A listing can go on without end; the walk stops at a depth no real tree reaches and says where.
TEST(FtpSync, FoldersBelowTheDeepestWalkedAreNamedNotFollowed) {
    TFtpSides sides;
    std::string deep = "C_Files";
    for (int level = 1; level <= 40; ++level) {
        deep += "/d";
        // One file on each side of the limit: the one at level 32 must arrive, the one at level 33
        // must not.
        if (level == 32 || level == 33)
            WriteFileAt(sides.Remote() / deep / ("at" + std::to_string(level) + ".ddd"), "x", 1000);
    }
    // Creates the levels down to 40, so the tree really continues below the folder where the walk
    // stops.
    fs::create_directories(sides.Remote() / deep);
    TRecordingRunView view;
    EXPECT_TRUE(sides.Run(EntryFor(sides.Server.Port(), 2, true), view).Succeeded);
    // The message gives the path on the server, base folder included, with 33 levels: the first
    // folder that was not entered.
    std::string notFollowed = "qelm/C_Files";
    for (int level = 1; level <= 33; ++level)
        notFollowed += "/d";
    EXPECT_EQ(view.Errors,
              std::vector<std::string>{Format(LangText(3815), 32) + "|" + LabelLiteral(notFollowed)});
    const TTree local = ReadTree(sides.Local());
    EXPECT_EQ(local.size(), 1u);
    // The last 8 characters are compared, the length of "at32.ddd", to leave out the long chain of
    // folders before it.
    EXPECT_EQ(local.begin()->first.substr(local.begin()->first.size() - 8), "at32.ddd");
    const std::vector<std::string> commands = sides.Server.Commands();
    // A loose ceiling on folder changes. Stepping down afresh from C_Files for each of 33 levels
    // would take 1 + 2 + ... + 33 = 561 of them, which still passes.
    EXPECT_LT(std::count(commands.begin(), commands.end(), "CWD"), 3000);
}

// Three files are offered with deletion switched on. The two that verify are copied and removed
// from the server; the forged one is counted as refused, stays remote and never shows up in the
// archive.
TEST(FtpSync, DownloadsEnterTheArchiveOnlyWhenTheirSignaturesHoldAndRefusedOnesStayOnTheServer) {
    TFtpSides sides;
    // WriteBytes opens the file without creating folders, so both must exist before it is called.
    fs::create_directories(sides.Remote() / "C_Files");
    fs::create_directories(sides.Remote() / "M_Files");
    test::WriteBytes(sides.Remote() / "C_Files/good.DDD", test::ValidCard());
    test::WriteBytes(sides.Remote() / "C_Files/forged.DDD", test::CardWithBadSignature());
    test::WriteBytes(sides.Remote() / "M_Files/unit.DDD", test::ValidVehicleUnit());
    TFtpEntry entry = EntryFor(sides.Server.Port(), 2, true);
    entry.DeleteAfterDownload = true;
    TSyncFolders archive = sides.Archive();
    // Sets the check on a copy of the archive settings. It uses the test root key, under which the
    // fixture's valid files verify.
    archive.AcceptDownload = DownloadCheckUnder(test::TestPki().RootKey);
    TRecordingRunView view;
    const TSyncOutcome outcome = RunFtpSync(entry, archive, view, {});
    // A refused file does not make the run fail; it only adds a third part to the closing message.
    EXPECT_TRUE(outcome.Succeeded);
    EXPECT_EQ(outcome.Copied, 2);
    EXPECT_EQ(outcome.Refused, 1);
    TTree local = ReadTree(sides.Local());
    EXPECT_EQ(local.size(), 2u);
    EXPECT_TRUE(local.contains("C_Files/good.DDD"));
    EXPECT_TRUE(local.contains("M_Files/unit.DDD"));
    TTree remote = ReadTree(sides.Remote());
    EXPECT_EQ(remote.size(), 1u);
    EXPECT_TRUE(remote.contains("C_Files/forged.DDD"));
    EXPECT_EQ(view.Infos,
              std::vector<std::string>{"Process successfully completed.|2 files copied.|One files "
                                       "with incorrect signature not imported."});
}

// A downloaded file takes over the server's time, which a later run needs to see equal times for
// master data. DataChanged reports whether files under Data came in.
TEST(FtpSync, DownloadsTakeTheServersTimeAndTellOfData) {
    TFtpSides sides;
    WriteFileAt(sides.Remote() / "Data/drv/d.xml", "d", 1'234'567);
    TRecordingRunView view;
    const TSyncOutcome outcome = sides.Run(EntryFor(sides.Server.Port(), 2, false), view);
    EXPECT_TRUE(outcome.DataChanged);
    EXPECT_EQ(FileSeconds(sides.Local() / "Data/drv/d.xml"), 1'234'567);

    // The second run has a new card file to fetch but nothing new under Data, so the flag must
    // stay false even though a copy is made.
    TRecordingRunView cmOnly;
    WriteFileAt(sides.Remote() / "C_Files/c.ddd", "c", 1000);
    EXPECT_FALSE(sides.Run(EntryFor(sides.Server.Port(), 2, true), cmOnly).DataChanged);
}

// Three uploads and one download are waiting when the view cancels at the given label. One file
// still goes out before the run looks at the cancel, so Copied is 1 and not 3, and m.ddd does not
// arrive.
TEST(FtpSync, CancelWhileCountingStopsAtTheFirstLook) {
    TFtpSides sides;
    for (const char* name : {"a.ddd", "b.ddd", "c.ddd"})
        WriteFileAt(sides.Local() / "C_Files" / name, name, 1000);
    WriteFileAt(sides.Remote() / "M_Files/m.ddd", "m", 1000);
    TRecordingRunView view;
    view.CancelAtLabel = "Checking Data...";
    const TSyncOutcome outcome = sides.Run(EntryFor(sides.Server.Port(), 0, true), view);
    EXPECT_FALSE(outcome.Succeeded);
    EXPECT_EQ(outcome.Copied, 1);
    // A cancel is reported through Errors, like a failure, and the outcome does not count as
    // succeeded.
    EXPECT_EQ(view.Errors, std::vector<std::string>{"Procedd cancelled."});
    EXPECT_FALSE(fs::exists(sides.Local() / "M_Files/m.ddd"));
}

// Each failing step has its own closing message, and some put a message before it that names the
// folder or file. Whatever fails, no info message appears, r.ddd does not reach the archive and
// nothing is deleted on the server.
TEST(FtpSync, FailuresEndWithTheBoxOfTheirState) {
    const std::string changeFailed =
        "Cannot change to target directory.|Check the name of the target directory.";
    const std::string listFailed =
        "Cannot read the file list from the FTP Server.|Check the Internet connection.";
    struct TCase {
        const char* Name;
        TPermissions Permissions;
        std::uint8_t Mode;
        // May be empty when the permissions alone cause the failure, so the loop tests it before
        // calling.
        std::function<void(TFtpEntry&, const TFtpSides&)> Arrange;
        // A function and not a fixed list, because one expected text contains the temporary local
        // path, known only once the sides exist.
        std::function<std::vector<std::string>(const TFtpSides&)> Errors;
    } cases[] = {
        {"wrong password",
         {},
         0,
         [](TFtpEntry& e, const TFtpSides&) { e.Password = "wrong"; },
         [](const TFtpSides&) {
             return std::vector<std::string>{"Cannot connect to FTP-server.|Check user name and password."};
         }},
        {"closed port",
         {},
         0,
         [](TFtpEntry& e, const TFtpSides&) { e.Port = ClosedPort(); },
         [](const TFtpSides&) {
             return std::vector<std::string>{
                 "Cannot connect to FTP-server.|Check the server name or address."};
         }},
        {"unknown host",
         {},
         0,
         [](TFtpEntry& e, const TFtpSides&) { e.Server = "nohost.invalid"; },
         [](const TFtpSides&) {
             return std::vector<std::string>{
                 "Cannot connect to FTP-server.|Check the server name or address."};
         }},
        {"missing base",
         {},
         0,
         [](TFtpEntry& e, const TFtpSides&) { e.Path = "gone"; },
         [&](const TFtpSides&) { return std::vector<std::string>{changeFailed}; }},
        {"upload folder that cannot be made",
         {{"qelm", "elr"}},
         1,
         [](TFtpEntry&, const TFtpSides& s) { fs::remove_all(s.Remote() / "C_Files"); },
         [&](const TFtpSides&) {
             // Two messages in order: first the folder that could not be reached, then the general
             // one for a failed change of folder.
             return std::vector<std::string>{
                 "The following folder on the FTP server cannot be accessed:|qelm/C_Files", changeFailed};
         }},
        {"upload folder that cannot be listed",
         {{"qelm/C_Files", "e"}},
         1,
         {},
         [&](const TFtpSides&) { return std::vector<std::string>{listFailed}; }},
        {"download folder that cannot be listed",
         {{"qelm/C_Files", "e"}},
         2,
         {},
         [&](const TFtpSides&) { return std::vector<std::string>{listFailed}; }},
        {"a file the server refuses",
         {{"qelm/C_Files", "elr"}},
         1,
         {},
         [&](const TFtpSides& s) {
             // The refused upload is named by its full local path, followed by the general copy
             // error.
             return std::vector<std::string>{"The following file cannot be copied:|" +
                                                 (s.Local() / "C_Files/a.ddd").string(),
                                             "Cannot copy file.|Check the Internet connection."};
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFtpSides sides(c.Permissions);
        ASSERT_NE(sides.Server.Port(), 0);
        // One file waits on each side in every case, so a run that carried on after its failure
        // would have something to send, fetch or delete.
        WriteFileAt(sides.Local() / "C_Files/a.ddd", "a", 1000);
        WriteFileAt(sides.Remote() / "C_Files/r.ddd", "r", 1000);
        TFtpEntry entry = EntryFor(sides.Server.Port(), c.Mode, true);
        entry.DeleteAfterDownload = true;
        if (c.Arrange)
            c.Arrange(entry, sides);
        // Read after Arrange, since one case removes the folder with r.ddd in it. The check after
        // the run is that this state has not changed.
        const bool remoteFile = fs::exists(sides.Remote() / "C_Files/r.ddd");
        TRecordingRunView view;
        EXPECT_FALSE(sides.Run(entry, view).Succeeded);
        EXPECT_EQ(view.Errors, c.Errors(sides));
        EXPECT_TRUE(view.Infos.empty());
        EXPECT_FALSE(fs::exists(sides.Local() / "C_Files/r.ddd"));
        EXPECT_EQ(fs::exists(sides.Remote() / "C_Files/r.ddd"), remoteFile);
    }
}

// PlainItems drops the parent folder, names with a slash or backslash and names with a control
// character, and keeps the rest in their order. Such a name joined to a local path could otherwise
// point outside the folder being filled.
TEST(FtpSync, ListedNamesThatLeaveTheirFolderAreDropped) {
    std::vector<TFtpItem> items;
    for (const char* name : {"ok.ddd", "..", "a/b", "x\\y", "bell\x07", "sub"})
        items.push_back({name, false, 0});
    const std::vector<TFtpItem> plain = PlainItems(items);
    // An ASSERT, because the lines below index both elements.
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].Name, "ok.ddd");
    EXPECT_EQ(plain[1].Name, "sub");
}

} // namespace
} // namespace qelm
