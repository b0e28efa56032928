/*
 * Tests how a file's kind is found and how a card file is saved in normalized form. Files are
 * written to temporary folders from generated cards or real samples, then classified or saved and
 * read back. Content decides first and the extension only afterwards, so several cases hold the
 * same bytes under different names. Generated cards do not pass as cards here because they are
 * signed under the test root.
 */
#include "acquisition/file_types.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/support/samples.h"
#include "tests/support/temp_dir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <vector>

namespace qelm {
namespace {

using test::TCardImageBuilder;
using test::TTempDir;

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Adds the slash because the functions under test take a folder that ends with one, with the file
// name as a separate argument.
std::string Folder(const TTempDir& dir) {
    return dir.Path().string() + "/";
}

// The FIDs and kinds of a card image's records, in order.
std::vector<std::pair<int, int>> RecordList(std::span<const std::uint8_t> image) {
    // A record has a header of 5 bytes: FID in two, kind in one, length in two, high byte first. A
    // length of 00 0A moves the offset by 5 + 10 = 15. The image's records must end within it,
    // since the subtraction in the loop condition is unsigned.
    std::vector<std::pair<int, int>> records;
    for (std::size_t offset = 0; image.size() - offset > 5;) {
        records.emplace_back((image[offset] << 8) | image[offset + 1], image[offset + 2]);
        offset += 5 + ((image[offset + 3] << 8) | image[offset + 4]);
    }
    return records;
}

TEST(FileTypes, KindsByContentThenByExtension) {
    TTempDir dir;
    TCardImageBuilder withDownload;
    withDownload.Contents.WithCardDownload = true;
    const std::vector<std::uint8_t> zeros(600, 0);
    struct TCase {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        int Kind;
    };
    // The same 600 zeros are accepted or refused by extension alone, in any case of letters. With
    // 499 bytes even ".ddd" does not help. The generated card shows both outcomes: refused as a
    // card, it is still accepted by its extension ".tgd" but not as ".txt".
    const TCase cases[] = {
        {"empty.DDD", {}, tfkNone},
        {"zeros.ddd", zeros, tfkByExtension},
        {"zeros.Esm", zeros, tfkByExtension},
        {"zeros.dat", zeros, tfkNone},
        {"zeros.txt", zeros, tfkNone},
        {"short.ddd", std::vector<std::uint8_t>(499, 0), tfkNone},
        // Generated files are signed under the test root, so the European root refuses them.
        {"test-card.txt", TCardImageBuilder{}.Build(), tfkNone},
        {"test-card.tgd", withDownload.Build(), tfkByExtension},
    };
    for (const TCase& c : cases) {
        WriteFile(dir / c.Name, c.Bytes);
        EXPECT_EQ(TachoFileKind(Folder(dir), c.Name), c.Kind) << c.Name;
    }
    // Folder entries and absent files give "none" as well, so a caller can pass on each name of a
    // directory listing.
    EXPECT_EQ(TachoFileKind(Folder(dir), "."), tfkNone);
    EXPECT_EQ(TachoFileKind(Folder(dir), ".."), tfkNone);
    EXPECT_EQ(TachoFileKind(Folder(dir), "missing.ddd"), tfkNone);
}

TEST(FileTypes, RealDownloadsAreRecognisedWhateverTheirName) {
    TTempDir dir;
    QELM_REQUIRE_SAMPLE(card, "g1_card_ES.tgd");
    QELM_REQUIRE_SAMPLE(vu, "g1_vu_DE-msca_A.ddd");
    // The names carry no known extension, so the kinds can come from the content alone.
    WriteFile(dir / "card.txt", card);
    WriteFile(dir / "vu", vu);
    // The real card holds EF 050E, so only the Ext check passes.
    EXPECT_EQ(TachoFileKind(Folder(dir), "card.txt"), tfkCardExt);
    EXPECT_EQ(TachoFileKind(Folder(dir), "vu"), tfkVehicleUnit);
}

TEST(FileTypes, NormalizedCardFileDropsForeignRecordsAndNeverReplacesAFile) {
    TTempDir source, target;
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    // A copy of the plain card with extras added. The normalized file must equal the plain card
    // byte for byte, which also relies on `Build` giving the same bytes each time.
    TCardImageBuilder foreign = builder;
    foreign.Contents.WithCurrentUsage = true;
    foreign.Contents.WithCardDownload = true;
    std::vector<std::uint8_t> image = foreign.Build();
    test::AppendCardRecord(image, 0xC100, 1, std::vector<std::uint8_t>(128, 0)); // signature of a certificate
    WriteFile(source / "card.ddd", image);

    // Saves the same file twice. The second save must leave the first file alone and choose the
    // name "card.ddd (2)".
    ASSERT_TRUE(SaveNormalizedCardFile("card.ddd", Folder(source), Folder(target)));
    ASSERT_TRUE(SaveNormalizedCardFile("card.ddd", Folder(source), Folder(target)));
    const auto first = test::ReadFileBytes(target / "card.ddd");
    const auto second = test::ReadFileBytes(target / "card.ddd (2)");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, builder.Build());
    EXPECT_EQ(*second, *first);
    // If the bytes above differ, comparing the record lists shows which record is missing or
    // misplaced.
    EXPECT_EQ(RecordList(*first), RecordList(builder.Build()));
}

TEST(FileTypes, NormalizingRefusesForeignOrIncompleteCardFiles) {
    TTempDir source, target;
    TCardImageBuilder builder;
    // Each image breaks one rule: an unknown FID, a known FID with an unknown kind, or 0501 alone
    // without 0520. Unlike the extras of the test before, these make the save fail as a whole.
    std::vector<std::uint8_t> unknownFid = builder.Build();
    test::AppendCardRecord(unknownFid, 0x0509, 0, std::vector<std::uint8_t>(4, 0));
    std::vector<std::uint8_t> badKind = builder.Build();
    test::AppendCardRecord(badKind, 0x0506, 2, std::vector<std::uint8_t>(4, 0));
    std::vector<std::uint8_t> noIdentification;
    test::AppendCardRecord(noIdentification, 0x0501, 0, builder.EfData(0x0501));
    struct TCase {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
    };
    const TCase cases[] = {{"fid.ddd", unknownFid}, {"kind.ddd", badKind}, {"no0520.ddd", noIdentification}};
    for (const TCase& c : cases) {
        WriteFile(source / c.Name, c.Bytes);
        EXPECT_FALSE(SaveNormalizedCardFile(c.Name, Folder(source), Folder(target))) << c.Name;
        EXPECT_FALSE(std::filesystem::exists(target / c.Name)) << c.Name;
    }
    EXPECT_FALSE(SaveNormalizedCardFile("missing.ddd", Folder(source), Folder(target)));

    WriteFile(source / "card.ddd", builder.Build());
    // The target folder must exist beforehand; the save neither creates it nor leaves anything in
    // its place.
    EXPECT_FALSE(SaveNormalizedCardFile("card.ddd", Folder(source), Folder(target) + "absent/"));
    EXPECT_FALSE(std::filesystem::exists(target / "absent"));
}

TEST(FileTypes, AFailedWriteOfANormalizedCardFileLeavesNoPartialFile) {
    TTempDir source, target;
    TCardImageBuilder builder;
    WriteFile(source / "card.ddd", builder.Build());
    // A file size limit makes the write fail part-way, as a full disk would.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error that the code can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowers only the soft limit. The hard limit stays, so the old value can be set again without
    // special rights.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = SaveNormalizedCardFile("card.ddd", Folder(source), Folder(target));
    // The limit applies to the whole process, so it is restored before any expectation can write
    // output. The signal handler follows, once the limit can no longer raise the signal.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    // The whole folder must be empty, which also rules out a leftover under a temporary name.
    EXPECT_TRUE(std::filesystem::is_empty(target.Path()));
}

TEST(FileTypes, NormalizedRealCardsCheckWithoutTheExtVariant) {
    for (const char* name : {"g1_card_ES.tgd", "g1_card_RU.ddd"}) {
        TTempDir source, target;
        QELM_REQUIRE_SAMPLE(card, name);
        WriteFile(source / "card.ddd", card);
        ASSERT_TRUE(SaveNormalizedCardFile("card.ddd", Folder(source), Folder(target)));
        // Without 050E the strict check passes, so the kind is `tfkCard` and no longer
        // `tfkCardExt`.
        EXPECT_EQ(TachoFileKind(Folder(target), "card.ddd"), tfkCard);
        // Read back to compare sizes: normalizing takes 23 + 20 + 256 = 299 bytes off a real card.
        const auto normalized = test::ReadFileBytes(target / "card.ddd");
        ASSERT_TRUE(normalized);
        // EF 0507 and 050E with their signatures are gone: 19 + 4 data bytes, four headers, two signatures.
        EXPECT_EQ(normalized->size(), card.size() - 23 - 4 * 5 - 2 * 128);
    }
}

TEST(FileTypes, CardImagesAreToldFromVehicleUnitTransfers) {
    struct TCase {
        std::vector<std::uint8_t> Bytes;
        bool IsCard;
    };
    // An image starting with 76 06 counts as a card only if 00 02 follows, so three bytes are too
    // few to decide for it. An image starting directly with 00 02 is a card even at three bytes,
    // and an empty one is not.
    const TCase cases[] = {
        {{}, false},
        {{0x76, 0x01, 0x00, 0x00}, false},
        {{0x76, 0x06, 0x00, 0x02}, true},
        {{0x76, 0x06, 0x00}, false},
        {{0x00, 0x02, 0x00}, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsCardImage(c.Bytes), c.IsCard) << c.Bytes.size();
}

} // namespace
} // namespace qelm
