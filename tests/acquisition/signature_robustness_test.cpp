/*
 * Feeds built, damaged and truncated card and vehicle unit images to the signature checks under
 * the test root key. One test runs files in a fixed order and compares each verdict; the other two
 * discard the verdicts and only require that the checks return. Fixtures supplies one card and one
 * vehicle unit image, each with the offsets at which a changed byte does the most harm to the
 * walk.
 */
#include "acquisition/signature_check.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qelm {
namespace {

// Runs every check on the bytes; a fault shows as a crash or a sanitizer report.
void CheckAll(std::span<const std::uint8_t> image) {
    const auto& root = test::TestPki().RootKey;
    // One list collects the findings of the three checks, so the text function below also runs on
    // whatever kinds and IDs the damaged bytes produce.
    TErrorList errors;
    CheckCardSignaturesUnder(image, root, "f", &errors, false);
    CheckCardSignaturesUnder(image, root, "f", &errors, true);
    CheckVuSignaturesUnder(image, root, "f", &errors);
    SignatureErrorsToText(errors);
}

// A fixture with the offsets of its structure (record headers, transfer headers and
// counters), where a changed byte sends a walk astray.
struct TFixture {
    std::vector<std::uint8_t> Bytes;
    std::vector<std::size_t> Structure;
};

std::vector<TFixture> Fixtures() {
    test::TCardImageBuilder cardBuilder;
    cardBuilder.Contents = test::TCardImageBuilder::TypicalContents();
    const test::TCardImage card = cardBuilder.BuildImage();
    TFixture cardFixture{card.Bytes, {}};
    // The first five bytes of a record are its header, so they are the card's structure offsets.
    for (const auto& record : card.Records)
        for (std::size_t i = 0; i < 5; ++i)
            cardFixture.Structure.push_back(record.Offset + i);

    test::TVuImageBuilder vuBuilder;
    vuBuilder.Contents = test::TVuImageBuilder::TypicalContents();
    const test::TVuImage vu = vuBuilder.BuildImage();
    // The byte at 491 in the data of transfer 1 is listed by hand, because the loop below reaches
    // only the first twelve bytes of a transfer.
    TFixture vuFixture{vu.Bytes, {vu.Transfer(1).DataOffset() + 491}};
    for (const auto& transfer : vu.Transfers)
        for (std::size_t i = 0; i < 12; ++i)
            vuFixture.Structure.push_back(transfer.Offset + i);
    return {cardFixture, vuFixture};
}

// The checks keep their equipment key from file to file on a thread; every file must still be judged
// by its own certificates alone, whatever was checked before it.
TEST(SignatureRobustness, ChecksInARowGiveEachFileItsOwnResult) {
    test::TCardImageBuilder cardBuilder;
    cardBuilder.Contents = test::TCardImageBuilder::TypicalContents();
    const test::TCardImage cardImage = cardBuilder.BuildImage();
    const auto& card = cardImage.Bytes;
    const auto vu = Fixtures()[1].Bytes;
    std::vector<std::uint8_t> forgedCard = card;
    // One flipped bit leaves the size and the record layout as they were, so the failure has to
    // come from verifying the signature.
    forgedCard[card.size() - 3] ^= 0x01; // inside the last signature
    const std::vector<std::uint8_t> truncatedVu(vu.begin(), vu.end() - 200);
    // A whole card whose certificate is replaced by the vehicle unit's. The copy runs over the
    // data of record 0xC100 in place, so the certificate must not be longer than that record.
    std::vector<std::uint8_t> cardOfOtherCertificate = card;
    const auto& vuCertificate = test::TestPki().VuCertificate;
    std::copy(vuCertificate.begin(), vuCertificate.end(),
              cardOfOtherCertificate.begin() +
                  static_cast<std::ptrdiff_t>(cardImage.Record(0xC100).DataOffset()));

    struct TStep {
        const char* Name;
        const std::vector<std::uint8_t>* Image;
        bool IsCard;
        bool Passes;
    };
    // The order matters: a good file follows a bad one of its own type, and the card with the
    // foreign certificate comes after the vehicle unit that owns it, so a key left over from an
    // earlier file would change a verdict.
    const TStep steps[] = {
        {"card", &card, true, true},
        {"vehicle unit", &vu, false, true},
        {"forged card", &forgedCard, true, false},
        {"card after a forged one", &card, true, true},
        {"card under the vehicle unit's certificate", &cardOfOtherCertificate, true, false},
        {"truncated vehicle unit", &truncatedVu, false, false},
        {"vehicle unit after a truncated one", &vu, false, true},
    };
    const auto& root = test::TestPki().RootKey;
    for (const TStep& step : steps) {
        TErrorList errors;
        const bool passed = step.IsCard ? CheckCardSignaturesUnder(*step.Image, root, "f", &errors, false)
                                        : CheckVuSignaturesUnder(*step.Image, root, "f", &errors);
        EXPECT_EQ(passed, step.Passes) << step.Name << ": " << SignatureErrorsToText(errors);
    }
}

TEST(SignatureRobustness, EveryTruncationOfEveryFixtureIsSafe) {
    for (const auto& fixture : Fixtures())
        for (std::size_t length = 0; length < fixture.Bytes.size(); ++length)
            CheckAll(std::span(fixture.Bytes).first(length));
}

TEST(SignatureRobustness, SeededRandomMutationsAreSafe) {
    // The seed is fixed, so a failing round comes back on the next run.
    std::mt19937 random(20210301);
    for (const auto& fixture : Fixtures()) {
        for (int round = 0; round < 1500; ++round) {
            std::vector<std::uint8_t> image = fixture.Bytes;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < changes; ++i) {
                // About half the changes hit the structure; spread evenly over the image they
                // would mostly land in plain data.
                const std::size_t at = random() % 2 ? fixture.Structure[random() % fixture.Structure.size()]
                                                    : random() % image.size();
                image[at] = static_cast<std::uint8_t>(random());
            }
            // Every third round also cuts the image, to between 0 and size - 1 bytes, so damaged
            // headers meet an early end.
            if (round % 3 == 0)
                image.resize(random() % image.size());
            CheckAll(image);
        }
    }
}

} // namespace
} // namespace qelm
