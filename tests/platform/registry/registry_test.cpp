#include "platform/registry/registry.h"

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

class RegistryTest : public testing::Test {
protected:
    void SetUp() override {
        SetRegistryFolder(TRegScope::CurrentUser, (FUser.Path()).string());
        SetRegistryFolder(TRegScope::LocalMachine, (FMachine.Path()).string());
    }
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
    ASSERT_TRUE(RegistryWriteText(kUser, "", "Folder", "/home/ü, \"quoted\" @x"));
    ASSERT_TRUE(RegistryWriteBinary(kUser, "", "Blob", {0x00, 0xFF, 0x10}));

    EXPECT_EQ(RegistryReadInteger(kUser, "", "Port"), -21);
    EXPECT_EQ(RegistryReadText(kUser, "", "Folder"), "/home/ü, \"quoted\" @x");
    EXPECT_EQ(RegistryReadBinary(kUser, "", "Blob"), (std::vector<std::uint8_t>{0x00, 0xFF, 0x10}));
    EXPECT_TRUE(std::filesystem::exists(FUser / "Qelm/Zeq3.ini"));
}

TEST_F(RegistryTest, AValueOfAnotherKindReadsAsNothing) {
    RegistryWriteText(kUser, "", "Number", "5");
    RegistryWriteInteger(kUser, "", "Count", 5);
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "Number"));
    EXPECT_FALSE(RegistryReadBinary(kUser, "", "Number"));
    EXPECT_FALSE(RegistryReadText(kUser, "", "Count"));
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "Missing"));
}

TEST_F(RegistryTest, HandEditedOrBrokenValuesReadAsNothing) {
    std::filesystem::create_directories(FUser / "Qelm");
    std::ofstream(FUser / "Qelm/Zeq3.ini")
        << "[General]\nPlain=42\nBadInt=dword:4x\nBadHex=hex:0g\nList=a, b\n";
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "Plain"));
    EXPECT_FALSE(RegistryReadText(kUser, "", "Plain"));
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "BadInt"));
    EXPECT_FALSE(RegistryReadBinary(kUser, "", "BadHex"));
    EXPECT_FALSE(RegistryReadText(kUser, "", "List"));
}

TEST_F(RegistryTest, ScopesKeysAndNamesStaySeparate) {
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
    std::ofstream(FUser / "Qelm") << "a file where the folder should be";
    EXPECT_FALSE(RegistryWriteInteger(kUser, "", "Port", 1));
    EXPECT_FALSE(RegistryReadInteger(kUser, "", "Port"));
}

TEST(RegistryFolders, FollowTheXdgVariablesWithoutAnOverride) {
    setenv("XDG_CONFIG_HOME", "/tmp/cfg-home", 1);
    setenv("XDG_CONFIG_DIRS", "/tmp/cfg-a:/tmp/cfg-b", 1);
    EXPECT_EQ(RegistryFile(TRegScope::CurrentUser), "/tmp/cfg-home/Qelm/Zeq3.ini");
    EXPECT_EQ(RegistryFolder(TRegScope::LocalMachine), "/tmp/cfg-a/");
    unsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(RegistryFolder(TRegScope::LocalMachine), "/etc/xdg/");
    unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace qelm
