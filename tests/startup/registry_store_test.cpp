#include "startup/registry_store.h"

#include "tests/support/config_sandbox.h"

namespace qelm {
namespace {

using RegistryStore = test::TConfigSandbox;

TEST_F(RegistryStore, ReadsGiveDefaultsForMissingAndMismatchedValues) {
    EXPECT_EQ(RegReadInteger("FTPPort", 21), 21);
    EXPECT_EQ(RegReadString("FTPServer", "none"), "none");
    EXPECT_TRUE(RegReadBool("CRemind", true));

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
    EXPECT_EQ(RegReadSecret("EmailPassword", "0011AABB"), "0011AABB");
    RegWriteSecret("EmailPassword", "p4ss");
    std::string stored = RegReadString("EmailPassword", "");
    EXPECT_EQ(stored.size(), 16u);
    EXPECT_EQ(stored.find("p4ss"), std::string::npos);
    EXPECT_EQ(RegReadSecret("EmailPassword", ""), "p4ss");
}

TEST_F(RegistryStore, DeleteBringsTheDefaultBack) {
    RegWriteString("ImportFolder", "/x/");
    RegDeleteValue("ImportFolder");
    RegDeleteValue("NeverWritten");
    EXPECT_EQ(RegReadString("ImportFolder", "default"), "default");
}

} // namespace
} // namespace qelm
