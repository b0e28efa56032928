// The FTP upload against a real pyftpdlib server on the loopback.
#include "dialogs/ftp_upload.h"
#include "startup/markup_literal.h"
#include "tests/support/net_servers.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps zero bytes and line ends as they are. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is closed when the statement ends and can be read at
// once. An existing file is replaced.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Shown keeps the folder as the user typed it, apart from the outer blanks, while Pieces are the
// folder names split at its separator. A backslash, where there is one, is that separator:
// "a\\b/c" splits into "a" and "b/c", with the slash left inside the second piece. In " /up load/
// / x/ " the blank piece drops out and "up load" keeps its inner blank.
TEST(FtpTarget, SubFolderJoinsWithTheFoldersOwnSeparatorAndPiecesAreTrimmed) {
    struct TCase {
        const char* Folder;
        bool Sub;
        const char* Shown;
        std::vector<std::string> Pieces;
    } cases[] = {
        {"qelm/in", true, "qelm/in/C_Files", {"qelm", "in", "C_Files"}},
        {"qelm\\in", true, "qelm\\in\\C_Files", {"qelm", "in", "C_Files"}},
        {" /up load/ / x/ ", false, "/up load/ / x/", {"up load", "x"}},
        {"", true, "C_Files", {"C_Files"}},
        {"a\\b/c", false, "a\\b/c", {"a", "b/c"}},
    };
    for (const TCase& c : cases) {
        const TFtpTarget target = FtpTarget(c.Folder, c.Sub, "C_Files");
        EXPECT_EQ(target.Shown, c.Shown) << c.Folder;
        EXPECT_EQ(target.Pieces, c.Pieces) << c.Folder;
    }
}

const std::vector<test::TFtpUser> Writer = {{"qelm", "secret"}};

// Each test starts its own server and sends files from FLocal to it. The hooks record what the
// upload tells, so that texts, return value and the server's files can be compared.
class FtpUpload : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(test::TestPython))
            GTEST_SKIP() << "no python for pyftpdlib";
        // The length is given because the text holds a zero byte: 4 + 1 + 5 + 2 = 12. The zero
        // byte and the line end would show a transfer that changes its bytes.
        WriteFile(FLocal / "C_card.DDD", std::string("card\0bytes\r\n", 12));
        // 70003 bytes in all. The different last three would show a transfer that loses its tail.
        std::string unit(70000, '\x5a');
        unit += "end";
        WriteFile(FLocal / "M_unit.DDD", unit);
    }
    // The files go to the sub-folders unless a test turns ToSubFolders off in the result.
    TFtpUploadSettings SettingsFor(const test::TFtpTestServer& server, const std::string& folder) const {
        return {"127.0.0.1", server.Port(), folder, "qelm", "secret", true, {}};
    }
    // The labels and errors are cleared first, so after the call they belong to this upload alone,
    // also when a test uploads several times.
    int Upload(const std::vector<TUploadEntry>& entries, const TFtpUploadSettings& settings) {
        FLabels.clear();
        FErrors.clear();
        const TFtpUploadHooks hooks{[this](const std::string& text) { FLabels.push_back(text); },
                                    [this](int position) { FPositions.push_back(position); }, [] {},
                                    [this](const std::string& text) { FErrors.push_back(text); }};
        return UploadFilesByFtp(entries, settings, hooks);
    }
    // The number beside the path picks the sub-folder: 1 leads to C_Files and 2 to M_Files.
    std::vector<TUploadEntry> Both() const {
        return {{(FLocal / "C_card.DDD").string(), 1}, {(FLocal / "M_unit.DDD").string(), 2}};
    }

    test::TTempDir FLocal;
    std::vector<std::string> FLabels;
    std::vector<std::string> FErrors;
    std::vector<int> FPositions;
};

TEST_F(FtpUpload, CardAndVehicleFilesReachTheirSubFoldersMadeFromTheRoot) {
    // Both spellings must lead to the same folders. Each pass has a new server with an empty root,
    // so the command counts start from zero.
    for (const char* folder : {"qelm/in", "qelm\\in"}) {
        test::TFtpTestServer server(Writer);
        ASSERT_NE(server.Port(), 0);
        EXPECT_EQ(Upload(Both(), SettingsFor(server, folder)), fsDone) << folder;
        EXPECT_EQ(ReadFile(server.Root() / "qelm/in/C_Files/C_card.DDD"), ReadFile(FLocal / "C_card.DDD"));
        EXPECT_EQ(ReadFile(server.Root() / "qelm/in/M_Files/M_unit.DDD"), ReadFile(FLocal / "M_unit.DDD"));
        EXPECT_EQ(FLabels, (std::vector<std::string>{"Copying file 1 of 2.", "Copying file 2 of 2."}));
        EXPECT_TRUE(FErrors.empty());
        const std::vector<std::string> commands = server.Commands();
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "USER"), 1) << "one login for both folders";
        // The first file needs three new folders and the second only M_Files. Making qelm and in
        // again for the second file would give 6.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "MKD"), 4) << "qelm, in, C_Files, M_Files";
        EXPECT_NE(std::find(commands.begin(), commands.end(), "AUTH"), commands.end())
            << "TLS asked for, refused by the plain server, and the upload went on in plain";
    }
}

TEST_F(FtpUpload, AFileOfTheSameNameIsReplacedAndAMissingLocalFileIsNamedAtTheEnd) {
    test::TFtpTestServer server(Writer);
    fs::create_directories(server.Root() / "in");
    // At 24 bytes this is longer than the 12 bytes that replace it, so a write that did not cut
    // the old file would leave a tail.
    WriteFile(server.Root() / "in/C_card.DDD", "older and longer content");
    // The missing file comes first, which shows that the upload goes on after it.
    const std::vector<TUploadEntry> entries = {{(FLocal / "gone.DDD").string(), 1},
                                               {(FLocal / "C_card.DDD").string(), 3}};
    TFtpUploadSettings settings = SettingsFor(server, "in");
    settings.ToSubFolders = false;
    EXPECT_EQ(Upload(entries, settings), fsDone);
    EXPECT_EQ(ReadFile(server.Root() / "in/C_card.DDD"), ReadFile(FLocal / "C_card.DDD"));
    // The missing file keeps its place in the count but gets no label, so the only label says 2 of
    // 2.
    EXPECT_EQ(FLabels, std::vector<std::string>{"Copying file 2 of 2."});
    EXPECT_EQ(FErrors, std::vector<std::string>{"The following file cannot be copied:|" + entries[0].Path});
    std::vector<std::string> stored;
    for (const auto& entry : fs::directory_iterator(server.Root() / "in"))
        stored.push_back(entry.path().filename().string());
    EXPECT_EQ(stored, std::vector<std::string>{"C_card.DDD"}) << "no temporary name is left";
}

// Sent raw in RNFR or RNTO, a line break in a name would make the server run what follows it.
TEST_F(FtpUpload, ANameWithAControlCharacterIsNotSentButNamedAtTheEndAndTheOthersGo) {
    test::TFtpTestServer server(Writer);
    fs::create_directories(server.Root() / "in/C_Files");
    // One victim lies in the target folder and one in the root, so a DELE would be noticed
    // whichever of the two folders it ran in.
    WriteFile(server.Root() / "in/C_Files/victim.ddd", "victim");
    WriteFile(server.Root() / "victim.ddd", "victim");
    // Sent as it stands, the name would fall into three command lines, the middle one being "DELE
    // victim.ddd".
    const fs::path hostile = FLocal / "k\r\nDELE victim.ddd\r\nx.ddd";
    WriteFile(hostile, "hostile");
    ASSERT_TRUE(fs::exists(hostile));
    const std::vector<TUploadEntry> entries = {{hostile.string(), 1}, {(FLocal / "C_card.DDD").string(), 1}};
    EXPECT_EQ(Upload(entries, SettingsFor(server, "in")), fsDone);
    EXPECT_EQ(FErrors, std::vector<std::string>{"The following file cannot be copied:|" +
                                                LabelLiteral(hostile.string())});
    std::vector<std::string> stored;
    for (const auto& entry : fs::directory_iterator(server.Root() / "in/C_Files"))
        stored.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::string>{"C_card.DDD", "victim.ddd"}));
    EXPECT_TRUE(fs::exists(server.Root() / "victim.ddd"));
    const std::vector<std::string> commands = server.Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "DELE"), 0);
    // The single RNFR belongs to C_card.DDD. It shows that the renaming step did run for the file
    // that was sent, so the missing DELE is not due to an upload that stopped early.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "RNFR"), 1);
}

// These failures come before any file is handled, so they are told only by the returned stage,
// which FtpStageText turns into the message. The error and label hooks stay silent, and the folder
// is not made on the server.
TEST_F(FtpUpload, ConnectionFailuresEndInTheirStageMessage) {
    test::TFtpTestServer server(Writer);
    struct TCase {
        const char* Name;
        TFtpUploadSettings Settings;
        const char* Text;
    } cases[] = {
        {"wrong password",
         {"127.0.0.1", server.Port(), "in", "qelm", "wrong", true, {}},
         "Cannot connect to FTP-server.|Check user name and password."},
        {"dead port",
         {"127.0.0.1", 1, "in", "qelm", "secret", true, {}},
         "Cannot connect to FTP-server.|Check the server name or address."},
        {"unknown host",
         {"ftp.invalid", 21, "in", "qelm", "secret", true, {}},
         "Cannot connect to FTP-server.|Check the server name or address."},
    };
    // The settings are written out in each case because host, port and password are what differs.
    // Nothing is expected to listen on port 1, and names under .invalid are reserved and do not
    // resolve.
    for (const TCase& c : cases) {
        EXPECT_EQ(FtpStageText(Upload(Both(), c.Settings)), c.Text) << c.Name;
        EXPECT_TRUE(FErrors.empty()) << c.Name;
        EXPECT_TRUE(FLabels.empty()) << c.Name;
    }
    EXPECT_FALSE(fs::exists(server.Root() / "in"));
}

// The permissions "elr" let the user change folders, list and read, but neither make a folder nor
// store a file.
TEST_F(FtpUpload, AFolderThatCannotBeMadeIsToldWithTheServersReplyAndNothingIsStored) {
    test::TFtpTestServer server(std::vector<test::TFtpUser>{{"qelm", "secret", "elr"}});
    const int stage = Upload(Both(), SettingsFor(server, "qelm/in"));
    ASSERT_EQ(FErrors.size(), 2u);
    // Only the beginning is compared, since the words after the reply code 550 are the server's
    // own.
    EXPECT_TRUE(FErrors[0].starts_with(
        "The following folder on the FTP server cannot be accessed:|qelm/in/C_Files|550 "))
        << FErrors[0];
    // One message names both files, although only the first folder was told as not accessible.
    EXPECT_EQ(FErrors[1], "The following file cannot be copied:|" + Both()[0].Path + "|" + Both()[1].Path);
    EXPECT_EQ(FtpStageText(stage),
              "Cannot change to target directory.|Check the name of the target directory.");
    EXPECT_TRUE(FLabels.empty());
    EXPECT_TRUE(fs::is_empty(server.Root()));
}

// The server offers TLS with a certificate it signed itself. Unlike a server that refuses AUTH,
// where the upload goes on in plain, a failed certificate check ends the connection before the
// user name or password is sent.
TEST_F(FtpUpload, AServerWhoseCertificateFailsGetsNoLogin) {
    test::TTempDir certs;
    ASSERT_TRUE(test::MakeSelfSignedCertificate(certs.Path(), "127.0.0.1"));
    // pyftpdlib wants key and certificate in one file.
    WriteFile(certs / "both.pem", ReadFile(certs / "key.pem") + ReadFile(certs / "cert.pem"));
    test::TFtpTestServer server(Writer, (certs / "both.pem").string());
    ASSERT_NE(server.Port(), 0);
    // The text has no second line with a hint here, unlike the texts for a wrong password or a
    // wrong address.
    EXPECT_EQ(FtpStageText(Upload(Both(), SettingsFor(server, "in"))), "Cannot connect to FTP-server.");
    const std::vector<std::string> commands = server.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "AUTH"), commands.end());
    EXPECT_EQ(std::find(commands.begin(), commands.end(), "USER"), commands.end());
    EXPECT_EQ(std::find(commands.begin(), commands.end(), "PASS"), commands.end());
}

} // namespace
} // namespace qelm
