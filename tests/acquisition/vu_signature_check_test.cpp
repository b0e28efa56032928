/*
 * Runs the signature check on generated vehicle unit images that are signed under a test root,
 * then damages one chosen place and compares the listed errors. The image's transfer table gives
 * the offsets to patch, so the tests do not depend on the length of the lists. Kind tells what
 * went wrong, while Ident holds a transfer number or a file position, depending on the kind. A bad
 * signature on an activity day is listed and the check goes on; the other damages tested here end
 * it with a false result.
 */
#include "acquisition/signature_check.h"
#include "startup/tacho_time.h"
#include "tests/fixtures/vu_image_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qelm {
namespace {

using test::TimeRealOf;
using test::TVuImage;
using test::TVuImageBuilder;

bool CheckUnderTestRoot(std::span<const std::uint8_t> image, TErrorList& errors) {
    return CheckVuSignaturesUnder(image, test::TestPki().RootKey, "vu.ddd", &errors);
}

TVuImage TypicalVu() {
    TVuImageBuilder builder;
    builder.Contents = TVuImageBuilder::TypicalContents();
    return builder.BuildImage();
}

int DayNumberOf(std::uint32_t timeReal) {
    double value = 0;
    TimeRealToDateTime(timeReal, value, false);
    return static_cast<int>(std::floor(value));
}

TEST(VuSignatureCheck, GeneratedFilesPassUnderTheTestRoot) {
    TVuImageBuilder minimal; // overview only, empty lists
    // The builder fills these optional transfers by default, so they have to be reset to leave the
    // overview alone.
    minimal.Contents.EventsAndFaults.reset();
    minimal.Contents.Speed.reset();
    minimal.Contents.Technical.reset();
    for (const auto& image : {TypicalVu().Bytes, minimal.Build()}) {
        TErrorList errors;
        EXPECT_TRUE(CheckUnderTestRoot(image, errors));
        EXPECT_TRUE(errors.empty()) << SignatureErrorsToText(errors);
    }
}

TEST(VuSignatureCheck, BadDaySignaturesAreListedWithTheirDatesAndTheCheckGoesOn) {
    TVuImage image = TypicalVu();
    for (std::size_t day = 0; day < 2; ++day)
        image.Bytes[image.Transfer(2, day).DataOffset() + 5] ^= 0x01; // the odometer at midnight
    TErrorList errors;
    // True despite two errors: callers that need to know about bad days must look at the list as
    // well.
    EXPECT_TRUE(CheckUnderTestRoot(image.Bytes, errors));
    ASSERT_EQ(errors.size(), 2u);
    const std::uint32_t dates[] = {TimeRealOf(2021, 3, 1), TimeRealOf(2021, 3, 2)};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(errors[i].Kind, 7);
        EXPECT_EQ(errors[i].Ident, 2);
        EXPECT_EQ(errors[i].Value, DayNumberOf(dates[i]));
        EXPECT_EQ(errors[i].BlockName, " (Activity Data)");
        EXPECT_FALSE(errors[i].IsCard);
    }
    EXPECT_EQ(
        SignatureErrorsToText(errors),
        "The signature of the record with the ID 0x0002 (Activity Data) is not valid, Date: 01.03.2021, "
        "The signature of the record with the ID 0x0002 (Activity Data) is not valid, Date: 02.03.2021");
}

TEST(VuSignatureCheck, BadSignatureOfAnyOtherTransferEndsTheCheck) {
    // Transfer 2 is left out because its bad signatures do not stop the check.
    for (int trep : {1, 3, 4, 5}) {
        TVuImage image = TypicalVu();
        image.Bytes[image.Transfer(trep).SignatureOffset() + 64] ^= 0x01;
        TErrorList errors;
        EXPECT_FALSE(CheckUnderTestRoot(image.Bytes, errors)) << trep;
        ASSERT_EQ(errors.size(), 1u) << trep;
        EXPECT_EQ(errors[0].Kind, 7);
        EXPECT_EQ(errors[0].Ident, trep);
        EXPECT_EQ(errors[0].Value, 0);
        EXPECT_EQ(errors[0].BlockName, VuBlockName(trep));
    }
}

TEST(VuSignatureCheck, StructureErrorsNameTheirPlace) {
    const TVuImage typical = TypicalVu();
    // Offset and Value describe the one byte to overwrite, Kind and Ident the error expected for
    // it.
    struct TCase {
        const char* Name;
        std::size_t Offset;
        std::uint8_t Value;
        int Kind;
        int Ident;
    };
    const TCase cases[] = {
        {"first byte", 0, 0x75, 10, 0},
        {"introducer of the third transfer", typical.Transfer(2, 1).Offset, 0x00, 10,
         static_cast<int>(typical.Transfer(2, 1).Offset)},
        {"unknown transfer", typical.Transfer(3).Offset + 1, 0x06, 1, 6},
        {"overview transfer number", 1, 0x07, 1, 7},
        {"speed count beyond the file", typical.Transfer(4).DataOffset(), 0xFF, 2,
         static_cast<int>(typical.Transfer(4).DataOffset())},
        {"calibration count beyond the file", typical.Transfer(5).DataOffset() + 136, 0xFF, 4, 5},
        {"lock count beyond the file", 2 + 491, 0xFF, 4, 1},
    };
    for (const TCase& c : cases) {
        std::vector<std::uint8_t> image = typical.Bytes;
        image[c.Offset] = c.Value;
        TErrorList errors;
        EXPECT_FALSE(CheckUnderTestRoot(image, errors)) << c.Name;
        // The changed counts lie in signed data, yet the one error is about structure: the length
        // of a transfer is settled before its signature is verified. At 98 bytes per lock, a count
        // of 255 would need 24990 bytes.
        ASSERT_EQ(errors.size(), 1u) << c.Name;
        EXPECT_EQ(errors[0].Kind, c.Kind) << c.Name;
        EXPECT_EQ(errors[0].Ident, c.Ident) << c.Name;
    }
}

TEST(VuSignatureCheck, FirstByteOtherThanTheIntroducerGivesPosition0) {
    std::vector<std::uint8_t> image = TypicalVu().Bytes;
    image[0] = 0x00;
    TErrorList errors;
    EXPECT_FALSE(CheckUnderTestRoot(image, errors));
    EXPECT_EQ(SignatureErrorsToText(errors), "Invalid character at position 0.");
}

TEST(VuSignatureCheck, FileWithoutOverviewGivesKind5) {
    const TVuImage typical = TypicalVu();
    // Starts at the first activity day, which drops the overview. Ident 1 names the transfer that
    // was expected.
    const std::vector<std::uint8_t> image(
        typical.Bytes.begin() + static_cast<std::ptrdiff_t>(typical.Transfer(2).Offset), typical.Bytes.end());
    TErrorList errors;
    EXPECT_FALSE(CheckUnderTestRoot(image, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 5);
    EXPECT_EQ(errors[0].Ident, 1);
}

TEST(VuSignatureCheck, TrailingBytesOfAtMost130AreIgnored) {
    std::vector<std::uint8_t> image = TypicalVu().Bytes;
    // A transfer needs 2 header and 128 signature bytes, so 130 bytes leave no room for contents.
    // With one byte more the rest is examined, and 0xEE is not the introducer.
    image.insert(image.end(), 130, 0xEE);
    TErrorList errors;
    EXPECT_TRUE(CheckUnderTestRoot(image, errors));
    image.push_back(0xEE);
    EXPECT_FALSE(CheckUnderTestRoot(image, errors));
    EXPECT_EQ(errors.back().Kind, 10);
}

TEST(VuSignatureCheck, VehicleUnitCertificateOfAnotherMemberStateGivesKind9) {
    const auto& pki = test::TestPki();
    // The new key has the same identifier as the real member state key, so the certificate still
    // appears to name the right issuer and fails on its signature alone.
    const test::TTestKey otherMemberState = test::MakeTestKey(pki.MemberState.Identifier);
    const auto foreign = test::MakeCertificate(pki.Vu, otherMemberState);
    TVuImage image = TypicalVu();
    // The overview begins with two certificates of 194 bytes each; the second is the vehicle
    // unit's.
    std::copy(foreign.begin(), foreign.end(), image.Bytes.begin() + image.Transfer(1).DataOffset() + 194);
    TErrorList errors;
    EXPECT_FALSE(CheckUnderTestRoot(image.Bytes, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 9);
    EXPECT_EQ(SignatureErrorsToText(errors), "The card certificate is not valid.");
}

TEST(VuSignatureCheck, TestCertificatesFailUnderTheEuropeanRoot) {
    TErrorList errors;
    EXPECT_FALSE(CheckVuSignatures(TypicalVu().Bytes, "vu.ddd", &errors));
    // A single error, although the image has several signed transfers: once the chain fails, their
    // signatures are not reported.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 8);
    EXPECT_FALSE(IsValidVuFile(TypicalVu().Bytes));
}

} // namespace
} // namespace qelm
