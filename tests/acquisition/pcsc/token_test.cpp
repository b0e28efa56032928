/*
 * Drives the contactless token calls against a virtual storage card served by a real pcscd. A test
 * builds a tag image, inserts it with InsertAndConnect, and only then opens the card object on the
 * same manager and reader. Outcomes are judged by the returned values and also by the log of
 * commands that reached the card, which shows how far a refused call got.
 */
#include "acquisition/pcsc_card.h"
#include "startup/registry_store.h"
#include "tests/acquisition/pcsc/rig_test.h"
#include "tests/acquisition/pcsc/token_tags.h"

namespace qelm::test {
namespace {

const std::string kDriverKey = "013_DF000001234560";

// Counts the logged commands that start with FFD6, the PC/SC command that updates a storage card's
// blocks. Zero after a refusal means that it came before the tag was changed.
int Writes(const TVirtualCard& card) {
    const auto commands = card.Commands();
    return static_cast<int>(std::count_if(commands.begin(), commands.end(),
                                          [](const std::string& c) { return c.rfind("FFD6", 0) == 0; }));
}

class Tokens : public TPcscRigTest {};

TEST_F(Tokens, PreparedTokenGivesItsDriverAndRefusesASecondPreparation) {
    TVirtualCard card;
    TPCSCReader* connected = InsertAndConnect(card, "storage", PreparedToken());
    ASSERT_TRUE(connected) << "the card could not be connected";
    TPCSCReader& reader = *connected;
    EXPECT_TRUE(TPCSCCard::IsTokenAtr(reader.CardAtr));
    TPCSCCard token(*FPcsc, kReader0);
    std::string uid, key;
    ASSERT_TRUE(token.GetUid(uid));
    // The tag's four UID bytes 11 22 33 44 come back with the status word 9000 still attached.
    EXPECT_EQ(uid, "112233449000");
    EXPECT_TRUE(token.IsGenuineToken());
    ASSERT_TRUE(token.ReadTokenDriver(key));
    EXPECT_EQ(key, kDriverKey);

    EXPECT_FALSE(token.InitializeToken("013_DF000009999990"));
    EXPECT_EQ(Writes(card), 0);
    ASSERT_TRUE(token.ReadTokenDriver(key));
    EXPECT_EQ(key, kDriverKey);
}

TEST_F(Tokens, BlankTagIsPreparedWithTheDriverKey) {
    TVirtualCard card;
    ASSERT_TRUE(InsertAndConnect(card, "storage", BlankTag())) << "the card could not be connected";
    TPCSCCard token(*FPcsc, kReader0);
    EXPECT_FALSE(token.IsGenuineToken());
    for (const std::string bad : {"", "01", "X13_DF000001234560"})
        EXPECT_FALSE(token.WriteTokenDriver(bad)) << bad;
    EXPECT_EQ(Writes(card), 0);

    ASSERT_TRUE(token.InitializeToken(kDriverKey));
    std::string key;
    ASSERT_TRUE(token.ReadTokenDriver(key));
    EXPECT_EQ(key, kDriverKey);
    EXPECT_FALSE(token.InitializeToken(kDriverKey)) << "the transport key no longer opens the data sector";
}

TEST_F(Tokens, BlockWithoutTheMarkerGivesAnEmptyKey) {
    TVirtualCard card;
    ASSERT_TRUE(InsertAndConnect(card, "storage", PreparedToken(false))) << "the card could not be connected";
    TPCSCCard token(*FPcsc, kReader0);
    // The old text must be cleared: the read succeeds, so an unmarked block is told from a driver
    // only by the empty key.
    std::string key = "old";
    EXPECT_TRUE(token.ReadTokenDriver(key));
    EXPECT_EQ(key, "");
}

TEST_F(Tokens, KeysComeFromTheSettings) {
    // Built while the setting is still unset, so the trailer does not hold the key written next.
    TVirtualCardFile tag = PreparedToken();
    RegWriteString("TokenKeyR", "0102030405AB");
    TVirtualCard card;
    ASSERT_TRUE(InsertAndConnect(card, "storage", tag)) << "the card could not be connected";
    TPCSCCard token(*FPcsc, kReader0);
    std::string key;
    EXPECT_FALSE(token.ReadTokenDriver(key)) << "the token was prepared with another key R";
    RegWriteString("TokenKeyR", "not hex");
    EXPECT_FALSE(token.ReadTokenDriver(key)) << "a broken setting loads no key";
    const auto commands = card.Commands();
    // Two reads have failed but only the first, with a well-formed key, got as far as the FF82
    // load command.
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                            [](const std::string& c) { return c.rfind("FF82", 0) == 0; }),
              1);
    RegDeleteValue("TokenKeyR");
    EXPECT_TRUE(token.ReadTokenDriver(key));
    EXPECT_EQ(key, kDriverKey);
}

} // namespace
} // namespace qelm::test
