#include "acquisition/signature_check.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// Both real card downloads carry EF 050E, as downloads of other programs do: they pass the
// Ext variant, and the plain check (which the archive uses after rewriting them) names the record.
TEST(SignatureSamples, RealCardDownloadsPassUnderTheEuropeanRoot) {
    for (const char* name : {"g1_card_ES.tgd", "g1_card_RU.ddd"}) {
        QELM_REQUIRE_SAMPLE(image, name);
        TErrorList errors;
        EXPECT_TRUE(CheckCardSignaturesExt(image, "sample", errors));
        EXPECT_TRUE(errors.empty()) << SignatureErrorsToText(errors);
        EXPECT_TRUE(IsValidCardFileExt(image));
        EXPECT_FALSE(IsValidVuFile(image));

        EXPECT_FALSE(CheckCardSignatures(image, "sample", &errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].Kind, 1);
        EXPECT_EQ(errors[0].Ident, 0x050E);
    }
}

TEST(SignatureSamples, RealVehicleUnitDownloadPassesUnderTheEuropeanRoot) {
    QELM_REQUIRE_SAMPLE(image, "g1_vu_DE-msca_A.ddd");
    TErrorList errors;
    EXPECT_TRUE(CheckVuSignatures(image, "sample", &errors));
    EXPECT_TRUE(errors.empty()) << SignatureErrorsToText(errors);
    EXPECT_FALSE(IsValidCardFile(image));
}

TEST(SignatureSamples, ChangedDayOfTheRealVehicleUnitFileIsNamed) {
    QELM_REQUIRE_SAMPLE(sample, "g1_vu_DE-msca_A.ddd");
    // The first day transfer follows the overview; its odometer at midnight is at data bytes 4-6.
    std::vector<std::uint8_t> image = sample;
    std::size_t offset = 0;
    TErrorList errors;
    ASSERT_TRUE(CheckVuSignatures(image, "sample", &errors));
    while (offset + 1 < image.size() && !(image[offset] == 0x76 && image[offset + 1] == 0x02))
        ++offset;
    ASSERT_LT(offset + 8, image.size());
    image[offset + 2 + 5] ^= 0x01;
    EXPECT_TRUE(CheckVuSignatures(image, "sample", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 7);
    EXPECT_EQ(errors[0].Ident, 2);
    EXPECT_NE(errors[0].Value, 0);
}

} // namespace
} // namespace qelm
