/*
 * Tests how sync targets, both folders and FTP servers, are written to and read from their XML
 * files, and how FTP passwords are enciphered in them. Tests of writing save through the code and
 * look at the raw bytes; tests of reading put a text in place by hand and look at the entries that
 * come back. ReadText and WriteText open files in binary, so windows-1252 bytes and line ends pass
 * unchanged.
 */
#include "dialogs/sync_targets.h"
#include "startup/file_tools.h"
#include "tests/support/settings_sandbox.h"
#include "tests/support/temp_dir.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class SyncTargets : public testing::Test {
protected:
    // Declared first because members are initialised in this order and both Sandbox and File are
    // built from it.
    test::TTempDir Dir;
    test::TSettingsSandbox Sandbox{Dir.Path()};
    std::string File = (Dir / "zeqdirset.dat").string();
};

TEST_F(SyncTargets, FolderTargetsAreWrittenCompactInWindows1252) {
    // Names are UTF-8 in memory. The u umlaut and the euro sign exist in windows-1252 and become
    // the single bytes FC and 80; the Chinese character of the second entry does not, so it is
    // written as a numeric reference.
    TDirEntry entry{"B\xC3\xBCro \xE2\x82\xAC", "/media/stick/", 1, false};
    ASSERT_TRUE(SaveDirTargets(File, {entry, {"\xE4\xB8\xAD", "/x", 0, true}}));
    const std::string text = ReadText(File);
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the file's first characters.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"windows-1252\"?><Dir><Dir><name>", 0), 0u) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("<name>B\xFCro \x80</name><path>/media/stick/</path><type>1</type><cnm>False</cnm>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<name>&#x4E2D;</name>"), std::string::npos) << text;

    const std::vector<TDirEntry> read = LoadDirTargets(File);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Name, entry.Name);
    EXPECT_EQ(read[0].Path, "/media/stick/");
    EXPECT_EQ(read[0].Mode, 1);
    EXPECT_FALSE(read[0].CMOnly);
    EXPECT_EQ(read[1].Name, "\xE4\xB8\xAD");
    EXPECT_TRUE(read[1].CMOnly);
}

TEST_F(SyncTargets, ReadingTakesWhatTheFileHolds) {
    // Unlike the compact form that saving produces, this head has line breaks, which reading must
    // accept.
    const std::string head = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Ftp>\n";
    struct TCase {
        const char* Name;
        std::string Items;
        std::function<void(const std::vector<TFtpEntry>&)> Check;
    } cases[] = {
        {"missing flags read true, missing port 0", "<Ftp><name>a</name></Ftp>",
         [](const std::vector<TFtpEntry>& e) {
             // Without any flag elements both flags are on, so an entry that lacks them is not
             // treated as false.
             ASSERT_EQ(e.size(), 1u);
             EXPECT_TRUE(e[0].CMOnly);
             EXPECT_TRUE(e[0].DeleteAfterDownload);
             EXPECT_EQ(e[0].Port, 0);
         }},
        {"port that is no number, flags by first letter",
         "<Ftp><port>abc</port><cnm>no</cnm><del>yes</del></Ftp><Ftp><port>2121</port><cnm>x</cnm><del>F</"
         "del></Ftp>",
         [](const std::vector<TFtpEntry>& e) {
             // The words no and F read as false; yes reads as true, and so does x, which is
             // neither. A port of abc becomes 0.
             ASSERT_EQ(e.size(), 2u);
             EXPECT_EQ(e[0].Port, 0);
             EXPECT_FALSE(e[0].CMOnly);
             EXPECT_TRUE(e[0].DeleteAfterDownload);
             EXPECT_EQ(e[1].Port, 2121);
             EXPECT_TRUE(e[1].CMOnly);
             EXPECT_FALSE(e[1].DeleteAfterDownload);
         }},
        {"names in any case, the first child counts, same names both kept",
         "<FTP><NAME>one</NAME><name>two</name></FTP>\n  <ftp><Name>one</Name></ftp>",
         [](const std::vector<TFtpEntry>& e) {
             // The first entry has two name children in different case and keeps the first. The
             // second entry has the same name and is not merged with it.
             ASSERT_EQ(e.size(), 2u);
             EXPECT_EQ(e[0].Name, "one");
             EXPECT_EQ(e[1].Name, "one");
         }},
    };
    for (const TCase& c : cases) {
        // Adds the case name to failures raised inside Check, which does not know which case it
        // belongs to.
        SCOPED_TRACE(c.Name);
        WriteText(File, head + c.Items + "</Ftp>");
        c.Check(LoadFtpTargets(File));
    }
}

TEST_F(SyncTargets, PasswordsAreStoredEnciphered) {
    TFtpEntry entry;
    // The blank at the end is part of the password and has to survive saving and loading.
    entry.Password = "se cret ";
    ASSERT_TRUE(SaveFtpTargets(File, {entry}));
    const std::string text = ReadText(File);
    EXPECT_EQ(text.find("se cret"), std::string::npos);
    const std::string hex = EncodeSyncPassword("se cret ");
    // Compared with the result of a separate call, so the same password must encipher to the same
    // text each time.
    EXPECT_NE(text.find("<pass>" + hex + "</pass>"), std::string::npos) << text;
    EXPECT_EQ(hex.size(), 32u); // one block and its tag
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    ASSERT_EQ(LoadFtpTargets(File).size(), 1u);
    EXPECT_EQ(LoadFtpTargets(File)[0].Password, "se cret ");
    EXPECT_EQ(EncodeSyncPassword(""), "");

    // A value cut short by a character that is no hex digit no longer carries its tag: not set.
    const std::string two = EncodeSyncPassword("abcdefgh12");
    // The Z takes the place of the digit at index 16, so 16 good digits, or 8 bytes, stand before
    // it.
    EXPECT_EQ(DecodeSyncPassword(two.substr(0, 16) + "Z" + two.substr(17)), "");
}

TEST_F(SyncTargets, ABrokenOrMissingFileGivesNoTargetsAndTheNextSaveReplacesIt) {
    EXPECT_TRUE(LoadDirTargets(File).empty());
    WriteText(File, "<?xml version=\"1.0\"?><Dir><Dir><name>x</name>");
    // The one entry in the text is complete, but the outer element is never closed; nothing is
    // taken from such a file, not even the readable part.
    EXPECT_TRUE(LoadDirTargets(File).empty());
    ASSERT_TRUE(SaveDirTargets(File, {{"new", "/p", 0, true}}));
    ASSERT_EQ(LoadDirTargets(File).size(), 1u);
    EXPECT_EQ(LoadDirTargets(File)[0].Name, "new");
}

TEST_F(SyncTargets, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(SaveDirTargets(File, {{"old", "/p", 0, true}}));
    const std::string before = ReadText(File);
    int tries = 0;
    // The write step is passed in and fails each time, while counting its calls: it is tried three
    // times before the save gives up, and the old file stays as it was.
    EXPECT_FALSE(
        WriteTargetsFile(File, DirTargetsText({}), [&](const std::string&) { return ++tries, false; }));
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(ReadText(File), before);

    // A read-only mark on the old file does not stop a save from replacing it.
    SetReadOnly(File);
    EXPECT_TRUE(SaveDirTargets(File, {}));
    EXPECT_TRUE(LoadDirTargets(File).empty());

    // The folders Software and Qelm are not there yet, so saving has to create them.
    const std::string nested = (Dir / "Software/Qelm/zeqftpset.dat").string();
    EXPECT_TRUE(SaveFtpTargets(nested, {}));
    EXPECT_TRUE(fs::exists(nested));
}

TEST_F(SyncTargets, ModeCaptions) {
    EXPECT_EQ(SyncModeCaption(0), "Synchronize");
    EXPECT_EQ(SyncModeCaption(1), "Backup only");
    EXPECT_EQ(SyncModeCaption(2), "Import only");
    // A mode beyond the three known ones gives no caption.
    EXPECT_EQ(SyncModeCaption(3), "");
    // The last 14 characters are compared, the length of the expected ending with its closing
    // slash.
    EXPECT_EQ(SyncSettingsFolder().substr(SyncSettingsFolder().size() - 14), "Software/Qelm/");
}

} // namespace
} // namespace qelm
