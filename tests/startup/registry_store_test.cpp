/*
 * Runs the typed registry calls against a settings file in a sandbox folder. A value is stored
 * with its type, and a read that finds none or one of the wrong type gives the caller's default.
 * The last test feeds in a damaged file and follows its repair: the original is kept as a copy,
 * the readable values survive and the damage is reported once.
 */
#include "startup/registry_store.h"

#include "platform/registry/registry.h"
#include "tests/support/config_sandbox.h"
#include "tests/support/damage_reports.h"

#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

using RegistryStore = test::TConfigSandbox;

TEST_F(RegistryStore, ReadsGiveDefaultsForMissingAndMismatchedValues) {
    EXPECT_EQ(RegReadInteger("FTPPort", 21), 21);
    EXPECT_EQ(RegReadString("FTPServer", "none"), "none");
    EXPECT_TRUE(RegReadBool("CRemind", true));

    // Text that looks like a number is not converted, so Number still gives the default -1. A bool
    // shares the integer type: 5 reads as true, and a false written over it reads back as 0.
    RegWriteString("Number", "42");
    RegWriteInteger("Flag", 5);
    EXPECT_EQ(RegReadInteger("Number", -1), -1);
    EXPECT_EQ(RegReadString("Flag", "x"), "x");
    EXPECT_TRUE(RegReadBool("Flag", false));
    RegWriteBool("Flag", false);
    EXPECT_FALSE(RegReadBool("Flag", true));
    EXPECT_EQ(RegReadInteger("Flag", 7), 0);
}

TEST_F(RegistryStore, SecretsAreStoredAsHexAndMissingOnesAreNotDeciphered) {
    // The default is handed back untouched even though it looks like stored hex; only a value
    // found in the store is deciphered.
    EXPECT_EQ(RegReadSecret("EmailPassword", "0011AABB"), "0011AABB");
    RegWriteSecret("EmailPassword", "p4ss");
    std::string stored = RegReadString("EmailPassword", "");
    EXPECT_EQ(stored.size(), 32u); // one block and its tag
    EXPECT_EQ(stored.find("p4ss"), std::string::npos);
    EXPECT_EQ(RegReadSecret("EmailPassword", ""), "p4ss");
}

TEST_F(RegistryStore, DeleteBringsTheDefaultBack) {
    RegWriteString("ImportFolder", "/x/");
    RegDeleteValue("ImportFolder");
    RegDeleteValue("NeverWritten");
    EXPECT_EQ(RegReadString("ImportFolder", "default"), "default");
}

using test::TDamageReports;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A broken group line filed every value after it under another group: Options then wrote empty
// FTP and e-mail values over them.
TEST_F(RegistryStore, ASettingsFileReadInPartIsKeptToldOnceAndEveryReadableValueRead) {
    const std::filesystem::path ini = FRoot / "config/Qelm/Zeq3.ini";
    std::filesystem::create_directories(ini.parent_path());
    const std::string damaged =
        "[General]\nDataFolder2=sz:/second/\n[Gen\nFTPServer=sz:ftp.example.org\n"
        "\x01\x02 garbage\nFTPPort=dword:2121\n; a comment\nEmailRecipient=sz:a@b.example\n";
    std::ofstream(ini, std::ios::binary) << damaged;
    TDamageReports reports;
    EXPECT_EQ(RegReadString("FTPServer", ""), "ftp.example.org");
    EXPECT_EQ(RegReadInteger("FTPPort", 21), 2121);
    EXPECT_EQ(RegReadString("EmailRecipient", ""), "a@b.example");
    EXPECT_EQ(RegReadString("DataFolder2", ""), "/second/");
    EXPECT_EQ(ReadAll(ini.string() + ".damaged"), damaged);
    // A write saves the whole file again, so the values read from the damaged one must still be
    // there afterwards and no second report may follow.
    RegWriteString("FTPFolder", "/in/");
    EXPECT_EQ(RegReadString("FTPServer", ""), "ftp.example.org");
    EXPECT_EQ(reports.Of(ini.string()), 1);

    // A sound file is neither changed nor reported.
    test::TTempDir other;
    // From here on the store is read from the other folder.
    SetRegistryFolder(TRegScope::CurrentUser, other.Path().string());
    std::filesystem::create_directories(other / "Qelm");
    const std::string sound = "[General]\nFTPServer=sz:x\n\n; note\n";
    std::ofstream(other / "Qelm/Zeq3.ini", std::ios::binary) << sound;
    EXPECT_EQ(RegReadString("FTPServer", ""), "x");
    EXPECT_EQ(ReadAll(other / "Qelm/Zeq3.ini"), sound);
    EXPECT_FALSE(std::filesystem::exists(other / "Qelm/Zeq3.ini.damaged"));
    // Still the one report from the damaged file above.
    EXPECT_EQ(reports.Reported.size(), 1u);
}

} // namespace
} // namespace qelm
