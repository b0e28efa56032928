/*
 * Drives card file reads and writes through a running pcscd to a virtual card, then checks both
 * the data returned and the APDUs the card logged. The tests with a card fill its EFs with
 * computed bytes, connect it through InsertAndConnect and lay a TCardFile over a TPCSCCard for the
 * first reader. The expected command strings fix the offsets and piece lengths, so a change in how
 * files are split shows up here even when the data still arrives whole.
 */
#include "acquisition/pcsc_card.h"
#include "tests/acquisition/pcsc/rig_test.h"

namespace qelm::test {
namespace {

// Byte i is i * 7 + 1 modulo 256. As 7 is odd, the pattern repeats only after 256 bytes, so a
// piece of 200 read from the wrong offset shows: byte 0 is 1, while byte 200 is 1401 modulo 256,
// which is 121.
std::vector<std::uint8_t> Counting(std::size_t size) {
    std::vector<std::uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return data;
}

// Each pair is a FID and a size. The false passed to Ef puts the files in the tachograph
// application and not in the master file.
TVirtualCardFile CardWithEfs(std::initializer_list<std::pair<std::uint16_t, std::size_t>> efs) {
    TVirtualCardFile card;
    card.Atr(kTachoAtr);
    for (const auto& [fid, size] : efs)
        card.Ef(false, fid, Counting(size));
    return card;
}

// The READ BINARY commands among the card's APDUs.
std::vector<std::string> Reads(const TVirtualCard& card) {
    std::vector<std::string> reads;
    // rfind with position 0 matches at the start only, so 00B0 inside the data of another command
    // does not count.
    for (const auto& c : card.Commands())
        if (c.rfind("00B0", 0) == 0)
            reads.push_back(c);
    return reads;
}

class CardCommands : public TPcscRigTest {};

TEST_F(CardCommands, ReadsInPiecesOf200WithProgress) {
    struct TCase {
        std::uint16_t Fid;
        std::size_t Size;
        std::vector<std::string> Reads;
        std::vector<int> Progress;
    };
    // The 450-byte file is read as 200 + 200 + 50, at offsets 0, 0x00C8 and 0x0190, the last with
    // length 0x32. The progress expected is not plain bytes over size: 200 bytes take one command
    // yet report 0, 50, 100, while 201 bytes take two and stop at 50.
    const TCase cases[] = {
        {0x0601, 201, {"00B00000C8", "00B000C801"}, {0, 50}},
        {0x0602, 200, {"00B00000C8"}, {0, 50, 100}},
        {0x0603, 6, {"00B0000006"}, {0}},
        {0x0604, 450, {"00B00000C8", "00B000C8C8", "00B0019032"}, {0, 33, 67, 100}},
    };
    TVirtualCard card;
    ASSERT_TRUE(InsertAndConnect(card, "tachograph",
                                 CardWithEfs({{0x0601, 201}, {0x0602, 200}, {0x0603, 6}, {0x0604, 450}})))
        << "the card could not be connected";
    TPCSCCard commands(*FPcsc, kReader0);
    TCardFile file(commands);
    std::vector<int> progress;
    file.OnProgress = [&](int percent) { progress.push_back(percent); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Size);
        std::vector<std::uint8_t> data(c.Size);
        // The card's log grows over all the cases, so the commands of this case are those after
        // the count taken here.
        const auto readsBefore = Reads(card).size();
        progress.clear();
        ASSERT_EQ(file.ReadFile(TachographDfName(), c.Fid, c.Size, 0, data), crOk);
        EXPECT_EQ(data, Counting(c.Size));
        const auto reads = Reads(card);
        EXPECT_EQ(
            std::vector<std::string>(reads.begin() + static_cast<std::ptrdiff_t>(readsBefore), reads.end()),
            c.Reads);
        // ReadFile reports its own 0 before the card's.
        std::vector<int> expected{0};
        // For the 6-byte file this makes 0 appear twice.
        expected.insert(expected.end(), c.Progress.begin(), c.Progress.end());
        EXPECT_EQ(progress, expected);
    }
}

TEST_F(CardCommands, SelectionIsCachedAndAnAbsentEfGivesResult7) {
    TVirtualCard card;
    ASSERT_TRUE(InsertAndConnect(card, "tachograph", CardWithEfs({{0x0601, 20}})))
        << "the card could not be connected";
    TPCSCCard commands(*FPcsc, kReader0);
    TCardFile file(commands);
    std::vector<std::uint8_t> data(20);
    ASSERT_EQ(file.ReadFile(TachographDfName(), 0x0601, 20, 0, data), crOk);
    ASSERT_EQ(file.ReadFile(TachographDfName(), 0x0601, 20, 0, data), crOk);
    const auto commandsSent = card.Commands();
    // The count covers the log since insertion, so a SELECT sent while connecting would be counted
    // too.
    EXPECT_EQ(std::count_if(commandsSent.begin(), commandsSent.end(),
                            [](const std::string& c) { return c.rfind("00A4", 0) == 0; }),
              2)
        << "the second read selects nothing";

    EXPECT_EQ(file.ReadFile(TachographDfName(), 0x0699, 20, 0, data), crNoSuchFile);
    // The failed selection must clear CurrentEF, so that the next read of 0x0601 selects the file
    // again and does not rely on the earlier selection.
    EXPECT_EQ(file.CurrentEF, 0);
    EXPECT_EQ(file.ReadSignedFile(TachographDfName(), 0x0699, 20, 0, data), crNoSuchFile);
    EXPECT_EQ(file.ReadFile(TachographDfName(), 0x0601, 20, 0, data), crOk) << "reading goes on";
}

TEST_F(CardCommands, ReadsThatCannotFinishEndWithAnError) {
    TVirtualCard card;
    ASSERT_TRUE(InsertAndConnect(card, "tachograph", CardWithEfs({{0x0601, 500}}), {"empty-read"}))
        << "the card could not be connected";
    TPCSCCard commands(*FPcsc, kReader0);
    TCardFile file(commands);
    std::vector<std::uint8_t> data(500);
    EXPECT_EQ(file.ReadFile(TachographDfName(), 0x0601, 500, 0, data), crUnexpectedStatus);
    // At 200 bytes a piece, 500 bytes would need three commands. A single one shows that the read
    // gave up at the first bad answer and did not go on asking.
    EXPECT_EQ(Reads(card).size(), 1u);
    // A destination smaller than the length asked for is refused before anything is sent.
    std::vector<std::uint8_t> small(100);
    // 101 is one more than the buffer holds, the smallest length that must be refused.
    EXPECT_EQ(commands.ReadBinary(small, 0, 101), crUnexpectedStatus);
    EXPECT_EQ(Reads(card).size(), 1u);
}

TEST_F(CardCommands, WritesInPiecesAndReadsBack) {
    TVirtualCard card;
    ASSERT_TRUE(InsertAndConnect(card, "tachograph", CardWithEfs({{0x0601, 600}})))
        << "the card could not be connected";
    TPCSCCard commands(*FPcsc, kReader0);
    TCardFile file(commands);
    // The values repeat after 251 bytes, one more than the write piece of 250, so neighbouring
    // pieces differ: byte 250 is 5, where a repeat of the first piece would give 255.
    std::vector<std::uint8_t> written(600);
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<std::uint8_t>(255 - i % 251);
    ASSERT_TRUE(file.UpdateFile(TachographDfName(), 0x0601, 0, written));
    std::vector<std::string> updates;
    for (const auto& c : card.Commands())
        if (c.rfind("00D6", 0) == 0)
            updates.push_back(c.substr(0, 10));
    // Only the header and length of each command were kept. Writes go in pieces of 250, not 200:
    // 250 + 250 + 100 at offsets 0, 0x00FA and 0x01F4.
    EXPECT_EQ(updates, (std::vector<std::string>{"00D60000FA", "00D600FAFA", "00D601F464"}));
    std::vector<std::uint8_t> read(600);
    ASSERT_EQ(file.ReadFile(TachographDfName(), 0x0601, 600, 0, read), crOk);
    EXPECT_EQ(read, written);
}

TEST_F(CardCommands, GoneReaderGivesUnknownReader) {
    StartPcsc();
    TPCSCCard commands(*FPcsc, "No Such Reader 00 00");
    // The PC/SC error itself comes back as the result, cast to int, because there is no card to
    // give a status.
    EXPECT_EQ(commands.SelectEF(0x0501), static_cast<int>(SCARD_E_UNKNOWN_READER));
    std::string uid;
    EXPECT_FALSE(commands.GetUid(uid));
}

} // namespace
} // namespace qelm::test
