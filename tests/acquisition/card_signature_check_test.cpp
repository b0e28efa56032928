/*
 * Runs the card signature check against generated cards that are signed under a test root key. A
 * typical test builds a card, damages, drops or appends one record, runs the check and compares
 * the error entry: its kind, the identifier it names and, for length errors, the value. Cards are
 * built anew in each test, so damage in one cannot reach another. Kind 2 is the one error here
 * that comes with a passing result; the other kinds come with a failure and stand alone in the
 * list.
 */
#include "acquisition/signature_check.h"
#include "tests/fixtures/card_image_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace qelm {
namespace {

using test::TCardImage;
using test::TCardImageBuilder;

// Fixes the root key and the file name so that a test varies just the image and `ext`. The name
// passed here is the one that errors carry back in `FileName`.
bool CheckUnderTestRoot(std::span<const std::uint8_t> image, TErrorList& errors, bool ext = false) {
    return CheckCardSignaturesUnder(image, test::TestPki().RootKey, "card.ddd", &errors, ext);
}

// Builds a new card on each call and returns it with its record table, which lets a test find a
// record by FID and kind and change its bytes in place.
TCardImage TypicalCard() {
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    return builder.BuildImage();
}

struct TRecordId {
    std::uint16_t Fid;
    std::uint8_t Kind;
};

// The image without the records named.
std::vector<std::uint8_t> WithoutRecords(const TCardImage& image, std::initializer_list<TRecordId> dropped) {
    // Copies each kept record whole, from its header at `Offset` to the end of its data. Only
    // bytes are returned, because the offsets in `image.Records` no longer fit once a record is
    // left out.
    std::vector<std::uint8_t> bytes;
    for (const auto& record : image.Records) {
        // FID and kind must both match: dropping {0x0522, 1} removes the signature of 0522 and
        // leaves its data record of kind 0 in place.
        if (std::ranges::any_of(dropped,
                                [&](TRecordId id) { return id.Fid == record.Fid && id.Kind == record.Kind; }))
            continue;
        bytes.insert(bytes.end(), image.Bytes.begin() + static_cast<std::ptrdiff_t>(record.Offset),
                     image.Bytes.begin() + static_cast<std::ptrdiff_t>(record.DataOffset() + record.Length));
    }
    return bytes;
}

std::vector<std::uint8_t> WithoutRecord(const TCardImage& image, std::uint16_t fid, std::uint8_t kind) {
    return WithoutRecords(image, {{fid, kind}});
}

TEST(CardSignatureCheck, GeneratedCardPassesUnderTheTestRoot) {
    TErrorList errors;
    EXPECT_TRUE(CheckUnderTestRoot(TypicalCard().Bytes, errors));
    EXPECT_TRUE(errors.empty()) << SignatureErrorsToText(errors);
}

TEST(CardSignatureCheck, FlippedActivityByteGivesKind7WithItsText) {
    TCardImage image = TypicalCard();
    // Flips a single bit inside the data. The header and all lengths stay as they were, so the
    // signature is the first thing that can object.
    image.Bytes[image.Record(0x0504).DataOffset() + 20] ^= 0x40;
    TErrorList errors;
    EXPECT_FALSE(CheckUnderTestRoot(image.Bytes, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 7);
    EXPECT_EQ(errors[0].Ident, 0x0504);
    EXPECT_TRUE(errors[0].IsCard);
    EXPECT_EQ(errors[0].FileName, "card.ddd");
    EXPECT_EQ(SignatureErrorsToText(errors), "The signature of the record with the ID 0x0504 is not valid.");
}

TEST(CardSignatureCheck, SignaturesAreCheckedFromEf0501OnAndTheFirstBadOneIsReported) {
    TCardImage image = TypicalCard();
    // The damage is done in descending FID order, while the expected report names 0502, the lowest
    // of the three. One entry for three bad records shows that the check stops at the first.
    for (std::uint16_t fid : {0x0522, 0x0504, 0x0502})
        image.Bytes[image.Record(fid).DataOffset()] ^= 0x01;
    TErrorList errors;
    EXPECT_FALSE(CheckUnderTestRoot(image.Bytes, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 7);
    EXPECT_EQ(errors[0].Ident, 0x0502);
}

TEST(CardSignatureCheck, CardDownloadRecordIsRefusedUnlessTheExtVariantAcceptsIt) {
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    builder.Contents.WithCardDownload = true;
    const auto image = builder.Build();

    TErrorList errors;
    // Without `ext` the mere presence of 050E fails the check with kind 1, although the same bytes
    // pass below and so carry valid signatures.
    EXPECT_FALSE(CheckUnderTestRoot(image, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 1);
    EXPECT_EQ(errors[0].Ident, 0x050E);

    // A second list keeps the error of the first call out of the emptiness test.
    TErrorList extErrors;
    EXPECT_TRUE(CheckUnderTestRoot(image, extErrors, true));
    EXPECT_TRUE(extErrors.empty()) << SignatureErrorsToText(extErrors);
}

TEST(CardSignatureCheck, CurrentUsageAndLicenceAreNeverChecked) {
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    builder.Contents.WithCurrentUsage = true;
    TCardImage image = builder.BuildImage();
    // Damages the kind 1 records, which hold the signatures of 0507 and 0521. Were either one
    // verified, the result would be false with kind 7.
    image.Bytes[image.Record(0x0507, 1).DataOffset() + 3] ^= 0xFF;
    image.Bytes[image.Record(0x0521, 1).DataOffset() + 3] ^= 0xFF;
    TErrorList errors;
    EXPECT_TRUE(CheckUnderTestRoot(image.Bytes, errors)) << SignatureErrorsToText(errors);
    // Here the data record of 0521 is gone while its signature stays, so the record is not
    // demanded either.
    EXPECT_TRUE(CheckUnderTestRoot(WithoutRecord(TypicalCard(), 0x0521, 0), errors));
}

TEST(CardSignatureCheck, RecordWithAnUnknownKindIsReportedAndSteppedOver) {
    TCardImage image = TypicalCard();
    // The size before the append is the offset at which the new record's header starts. Errors of
    // kind 2 put that offset into `Ident`, where other kinds put the FID.
    const std::size_t offset = image.Bytes.size();
    const std::vector<std::uint8_t> data(7, 0x11);
    // Kinds 0 and 1 are data and signature, so kind 2 is unknown even though FID 0506 is familiar.
    // The check must use the record's length of 7 to step over it and still pass.
    test::AppendCardRecord(image.Bytes, 0x0506, 2, data);
    TErrorList errors;
    EXPECT_TRUE(CheckUnderTestRoot(image.Bytes, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 2);
    EXPECT_EQ(errors[0].Ident, static_cast<int>(offset));
}

TEST(CardSignatureCheck, FirstMissingRecordInTheDemandedOrderIsReported) {
    const TCardImage image = TypicalCard();
    struct TCase {
        std::uint16_t Fid;
        std::uint8_t Kind;
        int ErrorKind;
    };
    // A missing data record (kind 0) gives error 5 and a missing signature (kind 1) gives error 6.
    // One record is dropped per case, so `Ident` must name exactly that one.
    const TCase cases[] = {
        {0x0522, 0, 5}, {0x0501, 0, 5}, {0xC108, 0, 5}, {0xC100, 0, 5},
        {0x0522, 1, 6}, {0x0504, 1, 6}, {0x0501, 1, 6},
    };
    for (const TCase& c : cases) {
        TErrorList errors;
        EXPECT_FALSE(CheckUnderTestRoot(WithoutRecord(image, c.Fid, c.Kind), errors)) << c.Fid;
        ASSERT_EQ(errors.size(), 1u) << c.Fid;
        EXPECT_EQ(errors[0].Kind, c.ErrorKind) << c.Fid;
        EXPECT_EQ(errors[0].Ident, c.Fid);
    }
    // 0520 is demanded before 0501, and every data record before any signature.
    TErrorList errors;
    EXPECT_FALSE(CheckUnderTestRoot(WithoutRecords(image, {{0x0501, 0}, {0x0520, 0}, {0x0522, 1}}), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 5);
    EXPECT_EQ(errors[0].Ident, 0x0520);
}

TEST(CardSignatureCheck, WrongLengthsEndTheCheck) {
    struct TCase {
        const char* Name;
        std::uint16_t Fid;
        std::uint8_t Kind;
        std::size_t Length;
        int ErrorKind;
    };
    // The signature case is one byte short of the 128 bytes that a signature takes.
    const TCase cases[] = {
        {"card certificate", 0xC100, 0, 193, 4},
        {"member-state certificate", 0xC108, 0, 200, 4},
        {"signature", 0x0505, 1, 127, 3},
    };
    for (const TCase& c : cases) {
        std::vector<std::uint8_t> image = TypicalCard().Bytes;
        // The record is appended to a card that is otherwise complete and valid, so its length
        // alone causes the error. A good record of the same FID and kind earlier in the image does
        // not make up for it.
        test::AppendCardRecord(image, c.Fid, c.Kind, std::vector<std::uint8_t>(c.Length, 0));
        TErrorList errors;
        EXPECT_FALSE(CheckUnderTestRoot(image, errors)) << c.Name;
        ASSERT_EQ(errors.size(), 1u) << c.Name;
        EXPECT_EQ(errors[0].Kind, c.ErrorKind) << c.Name;
        EXPECT_EQ(errors[0].Ident, c.Fid) << c.Name;
        EXPECT_EQ(errors[0].Value, static_cast<int>(c.Length)) << c.Name;
    }
}

TEST(CardSignatureCheck, RecordRunningPastTheEndGivesKind4WithoutReadingIt) {
    std::vector<std::uint8_t> image = TypicalCard().Bytes;
    // FID 0506, kind 0 and length 0x0100, followed by one data byte. The header promises 256 bytes
    // where 1 is left, and the error's `Value` is the promised length.
    const std::vector<std::uint8_t> header{0x05, 0x06, 0x00, 0x01, 0x00, 0xAA};
    image.insert(image.end(), header.begin(), header.end());
    TErrorList errors;
    EXPECT_FALSE(CheckUnderTestRoot(image, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 4);
    EXPECT_EQ(errors[0].Ident, 0x0506);
    EXPECT_EQ(errors[0].Value, 256);
}

TEST(CardSignatureCheck, CertificatesMustChainToTheRoot) {
    TErrorList errors;
    // This variant takes no root key from the caller. The card is signed under the test root, so
    // the chain already breaks at the authority certificate, with kind 8.
    EXPECT_FALSE(CheckCardSignatures(TypicalCard().Bytes, "card.ddd", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 8);
    EXPECT_EQ(SignatureErrorsToText(errors), "The authority certificate is not valid (it may be test data).");

    // A card certificate of another member state does not open under this one.
    const auto& pki = test::TestPki();
    // The new key carries the identifier of the card's own member state, so the card certificate
    // has to fail on the key itself and not on a differing name.
    const test::TTestKey otherMemberState = test::MakeTestKey(pki.MemberState.Identifier);
    TCardImage image = TypicalCard();
    const auto foreign = test::MakeCertificate(pki.Card, otherMemberState);
    // Overwrites the certificate in place. The record keeps its length, which rules out a length
    // error of kind 4.
    std::copy(foreign.begin(), foreign.end(), image.Bytes.begin() + image.Record(0xC100).DataOffset());
    // The list still holds the entry of the first check, which would spoil the count of one below.
    errors.clear();
    EXPECT_FALSE(CheckUnderTestRoot(image.Bytes, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Kind, 9);
}

TEST(CardSignatureCheck, WorksWithoutAnErrorList) {
    const TCardImage image = TypicalCard();
    // A null list must change nothing about the result: the same card passes under the test root
    // and fails in the two calls that use no test key.
    EXPECT_TRUE(CheckCardSignaturesUnder(image.Bytes, test::TestPki().RootKey, "x", nullptr, false));
    EXPECT_FALSE(CheckCardSignatures(image.Bytes, "x", nullptr));
    EXPECT_FALSE(IsValidCardFile(image.Bytes));
}

} // namespace
} // namespace qelm
