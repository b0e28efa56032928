/*
 * Reads virtual cards through the PC/SC rig into a TArchiveFile and compares the image, file names
 * and saved files with what the fixture builder or a real download says. Insert puts a card in the
 * reader and gives the archive file on it, ReadWholeCard runs the reading steps, and ImageOf turns
 * the result into bytes. The fixture owns the card, the command layer and the file, and holds one
 * set at a time. A test that uses several cards calls Remove before the next Insert.
 */
#include "acquisition/archive_file.h"
#include "acquisition/card_decoder.h"
#include "acquisition/file_records.h"
#include "acquisition/signature_check.h"
#include "platform/rtl/date_time.h"
#include "startup/file_tools.h"
#include "tests/acquisition/pcsc/fixture_cards.h"
#include "tests/acquisition/pcsc/rig_test.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/support/samples.h"

#include <ctime>
#include <filesystem>

namespace qelm::test {
namespace {

// The steps build on each other, and the first one that fails keeps the later ones from running.
bool ReadWholeCard(TArchiveFile& file) {
    return file.ReadCardBasics() && file.ReadSizes() && file.ReadApplicationData();
}

// BuildImage needs a buffer of full size, which is then cut to the length it reports. If it
// refuses, the length stays 0, so the caller gets an empty image along with the test failure.
std::vector<std::uint8_t> ImageOf(const TArchiveFile& file) {
    std::vector<std::uint8_t> buffer(kCardImageBufferSize);
    std::size_t length = 0;
    EXPECT_TRUE(file.BuildImage(buffer, length));
    buffer.resize(length);
    return buffer;
}

// Tells whether a command sent to the card starts with this hex text; rfind with position 0
// matches at the start only.
bool Sent(const TVirtualCard& card, const std::string& prefix) {
    const auto commands = card.Commands();
    return std::any_of(commands.begin(), commands.end(),
                       [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

class ArchiveFileReading : public TPcscRigTest {
protected:
    // The objects built on FPcsc go first, before the rig does its own clean-up.
    void TearDown() override {
        FreeCard();
        TPcscRigTest::TearDown();
    }

    // The archive file on a card with these contents in the first reader; null when the card could
    // not be connected.
    TArchiveFile* Insert(const TVirtualCardFile& contents) {
        // Drops the previous card and its file, so a pointer from an earlier Insert is invalid
        // from here on. It also leaves FFile null if the connection below fails.
        FreeCard();
        FCard = std::make_unique<TVirtualCard>();
        FReader = InsertAndConnect(*FCard, "tachograph", contents);
        if (!FReader)
            return nullptr;
        FCommands = std::make_unique<TPCSCCard>(*FPcsc, kReader0);
        FFile = std::make_unique<TArchiveFile>(*FCommands);
        // The fixture keeps ownership; the pointer holds until the next Insert or TearDown.
        return FFile.get();
    }

    // Takes the card out and waits until the reader tells so, ready for the next one.
    void Remove() {
        FCard->Remove();
        ASSERT_TRUE(WaitForEvent("remove " + kReader0));
        // Old events are dropped so that a later wait cannot be met by one that belongs to this
        // card.
        FEvents.clear();
    }

    std::unique_ptr<TVirtualCard> FCard;
    // Not owned here; set by Insert, and null when the connection failed.
    TPCSCReader* FReader = nullptr;

private:
    // Frees in the reverse order of creation, because the file works on the commands object and
    // that one talks to the card.
    void FreeCard() {
        FFile.reset();
        FCommands.reset();
        FCard.reset();
    }

    std::unique_ptr<TPCSCCard> FCommands;
    std::unique_ptr<TArchiveFile> FFile;
};

TEST_F(ArchiveFileReading, ReadsTheCardIntoTheSignedImageOfItsContents) {
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    TArchiveFile* opened = Insert(CardOf(builder));
    ASSERT_TRUE(opened) << "the card could not be connected";
    TArchiveFile& file = *opened;
    std::vector<std::size_t> starts;
    int lastPercent = -1;
    // Notes the bytes done at each call, so the number of entries is the number of calls.
    file.OnFileProgress = [&](std::size_t done, std::size_t, std::size_t) { starts.push_back(done); };
    file.OnProgress = [&](int percent) { lastPercent = percent; };

    ASSERT_TRUE(ReadWholeCard(file));
    EXPECT_TRUE(FReader->EndTransaction());
    EXPECT_EQ(starts.size(), 10u);
    EXPECT_EQ(file.BytesDone, file.SignedTotal);
    EXPECT_EQ(lastPercent, 100);
    // 00D6 is the start of the ISO 7816 command UPDATE BINARY.
    EXPECT_FALSE(Sent(*FCard, "00D6")) << "reading writes nothing to the card";

    const auto image = ImageOf(file);
    // Equality covers the signatures too, which works because signing the same data with the same
    // key gives the same bytes here.
    EXPECT_EQ(image, builder.Build()) << "records in the reader's order, signed by the card";
    TErrorList errors;
    // The fixture is signed under the test root, so that root has to be passed in.
    EXPECT_TRUE(CheckCardSignaturesUnder(image, TestPki().RootKey, "card.C1B", &errors, false));
    EXPECT_TRUE(errors.empty()) << SignatureErrorsToText(errors);
    TCFileDetailsRaw details;
    EXPECT_TRUE(DecodeCardFile(image, details));

    std::string key, holder;
    file.DriverKey(key);
    file.HolderName(holder);
    EXPECT_EQ(key, "013_DF000001234560");
    EXPECT_EQ(holder, "Erika Mustermann");
}

// The virtual card answers with the signatures the real card made, so a real download read through
// it passes the check under the European root, as the card itself would.
TEST_F(ArchiveFileReading, RealCardServedWithItsSignaturesPassesTheSignatureCheck) {
    QELM_REQUIRE_SAMPLE(sample, "g1_card_ES.tgd");
    const auto served = CardOfDownload(sample, kTachoAtr);
    ASSERT_TRUE(served);
    TArchiveFile* opened = Insert(*served);
    ASSERT_TRUE(opened) << "the card could not be connected";
    ASSERT_TRUE(ReadWholeCard(*opened));
    const auto image = ImageOf(*opened);
    TErrorList errors;
    EXPECT_TRUE(CheckCardSignatures(image, "", &errors));
    EXPECT_TRUE(errors.empty()) << SignatureErrorsToText(errors);

    Remove();
    TVirtualCardFile changed = *served;
    // With a key of its own the card can sign data for which the recorded signature no longer
    // fits.
    changed.Key(TestPki().Card.Modulus, TestPki().Card.PrivateExponent);
    auto identification =
        std::find_if(changed.Lines.begin(), changed.Lines.end(),
                     [](const std::string& line) { return line.starts_with("ef tacho 0520 "); });
    // Without this line there would be nothing to change, and the next statement would dereference
    // the end iterator.
    ASSERT_NE(identification, changed.Lines.end());
    // Swaps the last hex digit for a different one: 0 becomes 1 and every other digit becomes 0.
    identification->back() = identification->back() == '0' ? '1' : '0';
    opened = Insert(changed);
    ASSERT_TRUE(opened) << "the card could not be connected";
    ASSERT_TRUE(ReadWholeCard(*opened));
    EXPECT_FALSE(CheckCardSignatures(ImageOf(*opened), "", &errors))
        << "a changed EF is signed afresh, not with the recorded signature";
}

TEST_F(ArchiveFileReading, DownloadDateGoesIntoEf050EAsTimeReal) {
    TCardImageBuilder builder;
    TArchiveFile* opened = Insert(CardOf(builder));
    ASSERT_TRUE(opened) << "the card could not be connected";
    TArchiveFile& file = *opened;
    // Taken before the write, so it is the lower bound; the upper bound leaves two seconds for the
    // clock to move on.
    const auto before = static_cast<std::uint32_t>(std::time(nullptr));
    file.WriteDownloadDate(Now());
    std::uint8_t stored[4];
    ASSERT_EQ(file.ReadFile(TachographDfName(), 0x050E, 4, 0, stored), crOk);
    // The four bytes are stored with the highest first, so 01 02 03 04 reads as 0x01020304. The
    // first byte is widened to unsigned before the shift, since a value from 0x80 up would not fit
    // a signed int at bit 24.
    const std::uint32_t seconds =
        std::uint32_t{stored[0]} << 24 | stored[1] << 16 | stored[2] << 8 | stored[3];
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, before + 2);
}

TEST_F(ArchiveFileReading, ImageLengthsFollowTheAnnouncedSizes) {
    struct TSizes {
        std::uint8_t Events, Faults;
        std::uint16_t Activity, Vehicles;
        std::uint8_t Places;
    };
    // One card with a single unit of everything and one with large sizes, so that lengths fixed in
    // the reader would show.
    const TSizes cases[] = {{1, 1, 1, 1, 1}, {12, 24, 13776, 200, 112}};
    for (const auto& s : cases) {
        SCOPED_TRACE(s.Activity);
        TCardImageBuilder builder;
        builder.Contents.EventsPerType = s.Events;
        builder.Contents.FaultsPerType = s.Faults;
        builder.Contents.ActivityStructureLength = s.Activity;
        builder.Contents.VehicleRecords = s.Vehicles;
        builder.Contents.PlaceRecords = s.Places;
        TArchiveFile* opened = Insert(CardOf(builder));
        ASSERT_TRUE(opened) << "the card could not be connected";
        TArchiveFile& file = *opened;
        ASSERT_TRUE(ReadWholeCard(file));
        // Twelve events per type give 12 x 144 = 1728 bytes, one gives 144.
        EXPECT_EQ(file.Size(0x0502), s.Events * 144u);
        // The file is four bytes longer than the activity structure it announces: 13776 gives
        // 13780.
        EXPECT_EQ(file.Size(0x0504), s.Activity + 4u);
        EXPECT_EQ(ImageOf(file), builder.Build());
        Remove();
    }
}

TEST_F(ArchiveFileReading, CardWithoutLicenceDataGivesAnImageWithoutIt) {
    TCardImageBuilder builder;
    // The second argument names the files that the card leaves out.
    TArchiveFile* opened = Insert(CardOf(builder, {0x0521}));
    ASSERT_TRUE(opened) << "the card could not be connected";
    TArchiveFile& file = *opened;
    ASSERT_TRUE(ReadWholeCard(file));
    EXPECT_FALSE(file.Present(0x0521));
    const auto image = ImageOf(file);
    TCFileDetailsRaw details;
    EXPECT_TRUE(DecodeCardFile(image, details));
    const auto expected = builder.BuildImage();
    const auto licence = expected.Record(0x0521);
    const auto licenceSignature = expected.Record(0x0521, 1);
    // The expected image is the full one with a single range cut out, from the header of the data
    // record to the end of the 128 signature bytes.
    std::vector<std::uint8_t> without = expected.Bytes;
    // Both 0521 records lie next to each other: data, then signature.
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(licence.Offset),
                  without.begin() + static_cast<std::ptrdiff_t>(licenceSignature.DataOffset() + 128));
    EXPECT_EQ(image, without);
}

TEST_F(ArchiveFileReading, SizesBeyondTheRegulationReadNothingFurther) {
    TCardImageBuilder builder;
    auto card0501 = builder.EfData(0x0501);
    // The builder's own 0501 is left out so that the altered one can take its place.
    TVirtualCardFile cardFile = CardOf(builder, {0x0501});
    card0501[3] = 13; // events per type: 13 x 144 bytes exceed the largest Events_Data
    cardFile.Ef(false, 0x0501, card0501);
    TArchiveFile* opened = Insert(cardFile);
    ASSERT_TRUE(opened) << "the card could not be connected";
    TArchiveFile& file = *opened;
    ASSERT_TRUE(file.ReadCardBasics());
    EXPECT_FALSE(file.ReadSizes());
    // This is the SELECT command for file 0502, the first one whose length would follow from the
    // refused size.
    EXPECT_FALSE(Sent(*FCard, "00A4020C020502"));
}

TEST_F(ArchiveFileReading, ImageNeedsRoomFor30000Bytes) {
    StartPcsc();
    TPCSCCard commands(*FPcsc, kReader0);
    TArchiveFile file(commands);
    // One byte short of the limit. The fill pattern and the odd length of 7 show that a refusal
    // leaves both the buffer and the length untouched.
    std::vector<std::uint8_t> buffer(29999, 0xAA);
    std::size_t length = 7;
    EXPECT_FALSE(file.BuildImage(buffer, length));
    EXPECT_EQ(length, 7u);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0xAA; }));
}

TEST_F(ArchiveFileReading, FileNamesFollowTheSchemesAndStayInsideTheFolder) {
    struct TCase {
        std::uint8_t Nation;
        std::string CardNumber, Surname, FirstNames, Extension, Expected;
    };
    // The C1B name holds the nation padded to three characters, the first 14 characters of the
    // card number in capitals, and the moment as 2612151405. The TGD and DDD names keep all 16
    // characters. In DDD names the Latin-1 surname becomes UTF-8 with just its ASCII letters
    // raised, leading blanks before the first name are skipped, a slash becomes % and a surname of
    // two dots becomes two underscores.
    const TCase cases[] = {
        {0x0D, "DF00000123456001", "Mustermann", "Erika", "C1B", "D__DF0000012345602612151405.C1B"},
        {0xFE, "df00000123456001", "Mustermann", "Erika", "C1B", "EURDF0000012345602612151405.C1B"},
        {0x15, "DF00000123456001", "Mustermann", "Erika", "TGD", "C_DF00000123456001_GB__20261215_1405.TGD"},
        {0x0D, "DF00000123456001", "M\xFCller", "  anna", "DDD",
         "C_20261215_1405_A_M\xC3\xBCLLER_DF00000123456001.DDD"},
        {0x0D, "DF00000123456001", "../../etc/x", "Erika", "DDD",
         "C_20261215_1405_E_..%..%ETC%X_DF00000123456001.DDD"},
        {0x0D, "DF00000123456001", "..", "Erika", "DDD", "C_20261215_1405_E____DF00000123456001.DDD"},
    };
    const double moment = EncodeDate(2026, 12, 15) + EncodeTime(14, 5, 0, 0);
    TTempDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        TCardImageBuilder builder;
        builder.Contents.CardNation = c.Nation;
        builder.Contents.CardNumber = c.CardNumber;
        builder.Contents.Surname = c.Surname;
        builder.Contents.FirstNames = c.FirstNames;
        TArchiveFile* opened = Insert(CardOf(builder));
        ASSERT_TRUE(opened) << "the card could not be connected";
        TArchiveFile& file = *opened;
        // The name is built from the identification alone, so the rest of the card is not read
        // here.
        ASSERT_TRUE(file.ReadIdentification());
        const std::string name = file.BuildFileName(c.Extension, moment);
        EXPECT_EQ(name, c.Expected);
        ASSERT_TRUE(file.SaveToFile(folder.Path().string(), name));
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name));
        Remove();
    }
    std::size_t files = 0;
    // Walks subfolders as well, so a separator left in a name would show up as a file with another
    // parent.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().parent_path(), folder.Path());
        ++files;
    }
    // One file for each case also proves that no two names were the same.
    EXPECT_EQ(files, std::size(cases));
}

TEST_F(ArchiveFileReading, SavingReplacesAReadOnlyFileAndRefusesNamesOutsideTheFolder) {
    TCardImageBuilder builder;
    TArchiveFile* opened = Insert(CardOf(builder));
    ASSERT_TRUE(opened) << "the card could not be connected";
    TArchiveFile& file = *opened;
    ASSERT_TRUE(ReadWholeCard(file));
    TTempDir folder;
    const std::string name = "D__DF0000012345602612151405.C1B";
    // The old content differs from the image in length and bytes, so the comparison below shows a
    // complete replacement.
    ASSERT_TRUE(WriteFileBytes((folder / name).string(), std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_TRUE(SetReadOnly((folder / name).string()));
    ASSERT_TRUE(file.SaveToFile(folder.Path().string(), name));
    // ReadFileBytes gives an optional, so an unreadable file compares unequal instead of passing
    // as empty.
    EXPECT_EQ(ReadFileBytes(folder / name), std::optional(ImageOf(file)));
    for (const std::string bad : {"../escape.C1B", "", "sub/name.C1B", ".."})
        EXPECT_FALSE(file.SaveToFile((folder / "inner").string(), bad)) << bad;
    // Seen from the folder "inner", the name "../escape.C1B" would land exactly here.
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.C1B"));
}

} // namespace
} // namespace qelm::test
