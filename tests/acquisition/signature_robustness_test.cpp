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
    TErrorList errors;
    CheckCardSignaturesUnder(image, root, "f", &errors, false);
    CheckCardSignaturesUnder(image, root, "f", &errors, true);
    CheckVuSignaturesUnder(image, root, "f", &errors);
    SignatureErrorsToText(errors);
}

std::vector<std::vector<std::uint8_t>> Fixtures() {
    test::TCardImageBuilder card;
    card.Contents = test::TCardImageBuilder::TypicalContents();
    test::TVuImageBuilder vu;
    vu.Contents = test::TVuImageBuilder::TypicalContents();
    return {card.Build(), vu.Build()};
}

TEST(SignatureRobustness, EveryTruncationOfEveryFixtureIsSafe) {
    for (const auto& image : Fixtures())
        for (std::size_t length = 0; length < image.size(); ++length)
            CheckAll(std::span(image).first(length));
}

TEST(SignatureRobustness, SeededRandomMutationsAreSafe) {
    std::mt19937 random(20210301);
    for (const auto& fixture : Fixtures()) {
        for (int round = 0; round < 1500; ++round) {
            std::vector<std::uint8_t> image = fixture;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < changes; ++i)
                image[random() % image.size()] = static_cast<std::uint8_t>(random());
            if (round % 3 == 0)
                image.resize(random() % image.size());
            CheckAll(image);
        }
    }
}

} // namespace
} // namespace qelm
