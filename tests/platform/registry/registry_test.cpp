/*
 * Writes values through the registry functions and reads them back, checking kind, content,
 * separation of names and scopes, deletion, failure and file permissions. Values land in
 * Qelm/Zeq3.ini below the folder set for their scope, and some tests write or damage that file
 * directly to see what the functions make of it. The fixture points both scopes at temporary
 * folders before a test and lifts the redirection afterwards, because that setting outlives a
 * test. The folder test at the end does without the fixture, since it needs the default folders.
 */
#include "platform/registry/registry.h"

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qelm {
namespace {

class RegistryTest : public testing::Test {
protected:
    void SetUp() override {
        SetRegistryFolder(TRegScope::CurrentUser, (FUser.Path()).string());
        SetRegistryFolder(TRegScope::LocalMachine, (FMachine.Path()).string());
    }
    // Runs before FUser and FMachine are destroyed, so no scope keeps pointing at a folder that is
    // gone.
    void TearDown() override {
        SetRegistryFolder(TRegScope::CurrentUser, "");
        SetRegistryFolder(TRegScope::LocalMachine, "");
    }
    test::TTempDir FUser;
    test::TTempDir FMachine;
};

constexpr TRegScope kUser = TRegScope::CurrentUser;

TEST_F(RegistryTest, ValuesKeepTheirKindAndContent) {
    ASSERT_TRUE(RegistryWriteInteger(kUser, "", "Port", -21));
    // The comma, quotes, @ and non-ASCII letter must survive the syntax of the ini file.
    ASSERT_TRUE(RegistryWriteText(kUser, "", "Folder", "/home/ü, \"quoted\" @x"));
    ASSERT_TRUE(RegistryWriteBinary(kUser, "", "Blob", {0x00, 0xFF, 0x10}));

    EXPECT_EQ(RegistryReadInteger(kUser, "", "Port"), -21);
    EXPECT_EQ(RegistryReadText(kUser, "", "Folder"), "/home/ü, \"quoted\" @x");
    EXPECT_EQ(RegistryReadBinary(kUser, "", "Blob"), (std::vector<std::uint8_t>{0x00, 0xFF, 0x10}));
    EXPECT_TRUE(std::filesystem::exists(FUser / "Qelm/Zeq3.ini"));
}

TEST_F(RegistryTest, AValueOfAnotherKindReadsAsNothing) {
    // The text looks like a number, yet the integer reader must not convert it: a value's kind
    // counts, not its appearance.
    RegistryWriteText(kUser, "", "Number", "5");
    RegistryWriteInteger(kUser, "", "Count", 5);
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "Number"));
    EXPECT_FALSE(RegistryReadBinary(kUser, "", "Number"));
    EXPECT_FALSE(RegistryReadText(kUser, "", "Count"));
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "Missing"));
}

TEST_F(RegistryTest, HandEditedOrBrokenValuesReadAsNothing) {
    std::filesystem::create_directories(FUser / "Qelm");
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the first read. Plain has no kind mark, x and g are not hex digits, and List holds an
    // unquoted comma.
    std::ofstream(FUser / "Qelm/Zeq3.ini")
        << "[General]\nPlain=42\nBadInt=dword:4x\nBadHex=hex:0g\nList=a, b\n";
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "Plain"));
    EXPECT_FALSE(RegistryReadText(kUser, "", "Plain"));
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "BadInt"));
    EXPECT_FALSE(RegistryReadBinary(kUser, "", "BadHex"));
    EXPECT_FALSE(RegistryReadText(kUser, "", "List"));
}

TEST_F(RegistryTest, ScopesKeysAndNamesStaySeparate) {
    // The first three would collide if key and name were simply joined into one path. They are all
    // written before the first read, so that an overwritten value shows up.
    RegistryWriteInteger(kUser, "", "a/b", 1);
    RegistryWriteInteger(kUser, "a", "b", 2);
    RegistryWriteInteger(kUser, "", "a\\b", 3);
    RegistryWriteInteger(TRegScope::LocalMachine, "", "a/b", 4);

    EXPECT_EQ(RegistryReadInteger(kUser, "", "a/b"), 1);
    EXPECT_EQ(RegistryReadInteger(kUser, "a", "b"), 2);
    EXPECT_EQ(RegistryReadInteger(kUser, "", "a\\b"), 3);
    EXPECT_EQ(RegistryReadInteger(TRegScope::LocalMachine, "", "a/b"), 4);
    EXPECT_TRUE(std::filesystem::exists(FMachine / "Qelm/Zeq3.ini"));
}

TEST_F(RegistryTest, DeleteRemovesOnlyAnExistingValueAndCreatesNoFile) {
    EXPECT_FALSE(RegistryDeleteValue(kUser, "", "Nothing"));
    EXPECT_FALSE(std::filesystem::exists(FUser / "Qelm/Zeq3.ini"));

    RegistryWriteText(kUser, "", "Keep", "k");
    RegistryWriteText(kUser, "", "Drop", "d");
    EXPECT_TRUE(RegistryDeleteValue(kUser, "", "Drop"));
    EXPECT_FALSE(RegistryValueExists(kUser, "", "Drop"));
    EXPECT_EQ(RegistryReadText(kUser, "", "Keep"), "k");
}

TEST_F(RegistryTest, AnUnwritableFolderReportsFailure) {
    // A plain file in the folder's place makes creating the folder fail even for root, whom
    // permission bits would not stop.
    std::ofstream(FUser / "Qelm") << "a file where the folder should be";
    EXPECT_FALSE(RegistryWriteInteger(kUser, "", "Port", 1));
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "Port"));
}

// The permission bits without the file type, so 0100600 gives 0600. A file that cannot be examined
// gives 0, which fails a comparison with 0600.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// The user's file holds the enciphered logins: a new file, one that an older save left open to
// others, and the kept copy of a damaged one are the user's alone once written.
TEST_F(RegistryTest, TheUsersFileAndItsDamagedCopyAreTheUsersAlone) {
    const std::filesystem::path ini = FUser / "Qelm/Zeq3.ini";
    ASSERT_TRUE(RegistryWriteText(kUser, "", "EmailPassword", "0A1B"));
    EXPECT_EQ(ModeOf(ini), 0600u) << "a new file";

    // The order matters: the deletion succeeds because the write before it has created Port.
    struct Case {
        const char* what;
        std::function<bool()> save;
    } cases[] = {
        {"a write", [] { return RegistryWriteInteger(kUser, "", "Port", 21); }},
        {"a deletion", [] { return RegistryDeleteValue(kUser, "", "Port"); }},
    };
    for (const Case& c : cases) {
        chmod(ini.c_str(), 0644);
        ASSERT_TRUE(c.save()) << c.what;
        EXPECT_EQ(ModeOf(ini), 0600u) << c.what;
        EXPECT_EQ(RegistryReadText(kUser, "", "EmailPassword"), "0A1B") << c.what;
    }

    // An older copy with wider permissions is already there, so the repair must narrow the mode
    // even when the target exists.
    std::ofstream(ini.string() + ".damaged") << "an older copy";
    chmod((ini.string() + ".damaged").c_str(), 0644);
    // The unclosed section header is the damage that the repair has to find.
    std::ofstream(ini, std::ios::app) << "[Broken\n";
    chmod(ini.c_str(), 0644);
    ASSERT_TRUE(RepairRegistryFile(kUser));
    EXPECT_EQ(ModeOf(ini.string() + ".damaged"), 0600u);
    EXPECT_EQ(ModeOf(ini), 0600u);
}

TEST(RegistryFolders, FollowTheXdgVariablesWithoutAnOverride) {
    setenv("XDG_CONFIG_HOME", "/tmp/cfg-home", 1);
    setenv("XDG_CONFIG_DIRS", "/tmp/cfg-a:/tmp/cfg-b", 1);
    EXPECT_EQ(RegistryFile(TRegScope::CurrentUser), "/tmp/cfg-home/Qelm/Zeq3.ini");
    // The first folder of the colon-separated list is taken.
    EXPECT_EQ(RegistryFolder(TRegScope::LocalMachine), "/tmp/cfg-a/");
    unsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(RegistryFolder(TRegScope::LocalMachine), "/etc/xdg/");
    unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace qelm
