/*
 * Follows the RSA certificate chain of first-generation tachographs with generated keys. A
 * certificate opened under its issuer's key yields the content that opens the next one, and the
 * card's or unit's content finally opens a data signature to its SHA-1 digest. Further tests alter
 * one part at a time and expect a refusal, so that each check is shown to work by itself. The
 * reuse of a key object, the generated keys and the bare RSA operation are tested at the end.
 */
#include "acquisition/signature_crypto.h"
#include "tests/fixtures/test_pki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace qelm {
namespace {

using test::TestPki;

TEST(SignatureCrypto, UnwrapsACertificateIntoItsKeyContent) {
    const auto& pki = TestPki();
    TCertificateContent content{};
    ASSERT_TRUE(UnwrapCertificate(pki.MemberStateCertificate, pki.RootKey, content));
    TPublicKeyParts parts;
    ASSERT_TRUE(PublicKeyParts(content, parts));
    EXPECT_TRUE(std::ranges::equal(parts.Identifier, pki.MemberState.Identifier));
    EXPECT_TRUE(std::ranges::equal(parts.Modulus, pki.MemberState.Modulus));
    EXPECT_TRUE(std::ranges::equal(parts.Exponent, pki.MemberState.PublicExponent));
    // The content starts with a one-byte profile identifier, followed by the eight bytes that name
    // the issuer.
    EXPECT_TRUE(std::ranges::equal(std::span(content).subspan(1, 8), pki.Root.Identifier)); // CAR

    TCertificateContent cardKey{};
    // The content just recovered serves directly as the issuer key for the next certificate,
    // without being converted to the root's record form.
    EXPECT_TRUE(UnwrapCertificate(pki.CardCertificate, content, cardKey));
}

TEST(SignatureCrypto, RefusesCertificatesThatDoNotOpenUnderTheIssuer) {
    const auto& pki = TestPki();
    struct TCase {
        const char* Name;
        std::size_t Offset; // byte flipped; SIZE_MAX for none
        std::size_t Length;
    };
    // A certificate has 194 bytes: the signature in 0 to 127, the part of the content that did not
    // fit into it in 128 to 185, and the issuer's identifier in 186 to 193. One flipped bit in
    // each region must be noticed. The last row leaves the bytes alone and drops one from the end.
    const TCase cases[] = {
        {"signature", 10, 194},
        {"non-recoverable part", 150, 194},
        {"CAR'", 190, 194},
        {"short", SIZE_MAX, 193},
    };
    for (const TCase& c : cases) {
        std::vector<std::uint8_t> certificate = pki.MemberStateCertificate;
        if (c.Offset != SIZE_MAX)
            certificate[c.Offset] ^= 0x01;
        certificate.resize(c.Length);
        TCertificateContent content{};
        EXPECT_FALSE(UnwrapCertificate(certificate, pki.RootKey, content)) << c.Name;
    }
    TCertificateContent content{};
    // This certificate is intact but was issued by the member state, so the root's key must not
    // open it.
    EXPECT_FALSE(UnwrapCertificate(pki.CardCertificate, pki.RootKey, content)) << "wrong issuer";
    // The record holds identifier, modulus and exponent, 8 + 128 + 8 = 144 bytes, so this one is a
    // byte short.
    EXPECT_FALSE(UnwrapCertificate(pki.MemberStateCertificate, std::span(pki.RootKey).first(143), content))
        << "key record of a wrong length";
}

// Each step of the opening on its own: the block is signed again after the change,
// so only the one check named can refuse it.
TEST(SignatureCrypto, RefusesRecoveredBlocksWithBadFramingInnerCarOrHash) {
    const auto& pki = TestPki();
    std::array<std::uint8_t, 129> opened{};
    std::size_t length = 0;
    // Opens the genuine signature with the root's public key to obtain the plain block that the
    // cases below alter.
    ASSERT_TRUE(RsaPublicOp(std::span(pki.MemberStateCertificate).first(128), opened, pki.Root.PublicExponent,
                            pki.Root.Modulus, length));
    const std::vector<std::uint8_t> sr(opened.begin(), opened.begin() + 128);

    // Keeps H' equal to the SHA-1 of the changed content, so only framing or CAR can fail.
    const auto rehash = [&](std::vector<std::uint8_t>& block) {
        // The block is laid out as 6A, 106 content bytes, 20 hash bytes from offset 107, and BC at
        // 127. The hash covers the whole content, so the 58 bytes kept outside the signature are
        // appended to give 106 + 58 = 164.
        std::vector<std::uint8_t> content(block.begin() + 1, block.begin() + 107);
        content.insert(content.end(), pki.MemberStateCertificate.begin() + 128,
                       pki.MemberStateCertificate.begin() + 186);
        const auto hash = test::Sha1Of(content);
        std::copy(hash.begin(), hash.end(), block.begin() + 107);
    };
    struct TCase {
        const char* Name;
        std::size_t Offset;
        bool Rehash;
        bool Opens;
    };
    // The unchanged row proves that signing again works, so the refusals come from the altered
    // byte. Offset 2 falls inside the inner issuer name, which then differs from the outer one.
    // Offset 50 is left without a new hash, so there the hash has to catch it.
    const TCase cases[] = {
        {"unchanged", SIZE_MAX, false, true},
        {"leading 6A", 0, true, false},
        {"trailing BC", 127, true, false},
        {"inner CAR", 2, true, false},
        {"content under its hash", 50, false, false},
    };
    for (const TCase& c : cases) {
        std::vector<std::uint8_t> block = sr;
        if (c.Offset != SIZE_MAX)
            block[c.Offset] ^= 0x01;
        if (c.Rehash)
            rehash(block);
        // Signs the altered block with the root's private key and keeps the remaining bytes, so
        // the outer issuer name is still right.
        std::vector<std::uint8_t> certificate = pki.Root.PrivateOp(block);
        certificate.insert(certificate.end(), pki.MemberStateCertificate.begin() + 128,
                           pki.MemberStateCertificate.end());
        TCertificateContent content{};
        EXPECT_EQ(UnwrapCertificate(certificate, pki.RootKey, content), c.Opens) << c.Name;
    }
}

TEST(SignatureCrypto, SignatureDigestGivesTheSignedSha1) {
    const auto& pki = TestPki();
    const std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    const auto signature = test::SignData(pki.Card, data);
    TCertificateContent cardKey{}, memberState{};
    ASSERT_TRUE(UnwrapCertificate(pki.MemberStateCertificate, pki.RootKey, memberState));
    ASSERT_TRUE(UnwrapCertificate(pki.CardCertificate, memberState, cardKey));
    TDigest digest{};
    ASSERT_TRUE(SignatureDigest(signature, cardKey, digest));
    EXPECT_EQ(digest, Sha1(data));
    // A signature is as long as the modulus, 128 bytes; one byte less is refused.
    EXPECT_FALSE(SignatureDigest(std::span(signature).first(127), cardKey, digest));
}

// A key object serves file after file: each load must replace the whole key, and a failed load
// must leave nothing of the key before it usable.
TEST(SignatureCrypto, AKeyLoadedAgainOpensOnlyUnderItsLastRecord) {
    const auto& pki = TestPki();
    const std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    const auto byCard = test::SignData(pki.Card, data);
    const auto byVu = test::SignData(pki.Vu, data);
    TCertificateContent memberState{}, cardKey{}, vuKey{};
    ASSERT_TRUE(UnwrapCertificate(pki.MemberStateCertificate, pki.RootKey, memberState));
    ASSERT_TRUE(UnwrapCertificate(pki.CardCertificate, memberState, cardKey));
    ASSERT_TRUE(UnwrapCertificate(pki.VuCertificate, memberState, vuKey));
    TCertificateContent zeroModulus = cardKey;
    // The modulus begins at 28, after the profile, issuer, holder authorisation, expiry and holder
    // name fields: 1 + 8 + 7 + 4 + 8.
    std::fill_n(zeroModulus.begin() + 28, 128, std::uint8_t{0});

    TRsaPublicKey key;
    TDigest digest{};
    ASSERT_TRUE(key.Load(cardKey));
    ASSERT_TRUE(SignatureDigest(byCard, key, digest));
    EXPECT_EQ(digest, Sha1(data));
    ASSERT_TRUE(key.Load(vuKey));
    ASSERT_TRUE(SignatureDigest(byVu, key, digest));
    EXPECT_EQ(digest, Sha1(data));
    // True means only that a digest was extracted, even under the wrong key. A caller must compare
    // the digest with the hash of the data before taking the signature as valid.
    ASSERT_TRUE(SignatureDigest(byCard, key, digest));
    EXPECT_NE(digest, Sha1(data)) << "the card key's modulus was kept";

    const std::vector<std::uint8_t> shortRecord(cardKey.begin(), cardKey.end() - 1);
    // One record fails by its length, the other has the right length but a modulus that cannot be
    // used.
    for (std::span<const std::uint8_t> bad :
         {std::span<const std::uint8_t>(shortRecord), std::span<const std::uint8_t>(zeroModulus)}) {
        // A working key is loaded again before each bad record, so that remains of it would be
        // noticed.
        ASSERT_TRUE(key.Load(cardKey));
        EXPECT_FALSE(key.Load(bad));
        EXPECT_FALSE(SignatureDigest(byCard, key, digest)) << "the key before a failed load still opens";
    }
}

TEST(TestPki, KeysAreDerivedAlikeFromTheirIdentifiers) {
    const auto& pki = TestPki();
    for (const test::TTestKey* key : {&pki.Root, &pki.MemberState, &pki.Card, &pki.Vu}) {
        const test::TTestKey again = test::DerivedTestKey(key->Identifier);
        EXPECT_EQ(again.Modulus, key->Modulus);
        EXPECT_EQ(again.PrivateExponent, key->PrivateExponent);
        // With the top bit set, the modulus is larger than any block starting with 6A, which RSA
        // needs to recover the block unchanged.
        EXPECT_GE(key->Modulus[0], 0x80) << "a full 1024-bit modulus";
    }
    // The reload test relies on this: with equal keys it could not tell which one is loaded.
    EXPECT_NE(pki.Card.Modulus, pki.Vu.Modulus);
}

TEST(SignatureCrypto, RsaPublicOpWritesTheModulusWidthAndNeedsTheRoom) {
    const std::vector<std::uint8_t> modulus{0x00, 0xBB}; // 187
    const std::vector<std::uint8_t> exponent{0x03};
    const std::vector<std::uint8_t> block{0x02}; // 2^3 mod 187 = 8
    std::vector<std::uint8_t> output(2);
    std::size_t length = 0;
    ASSERT_TRUE(RsaPublicOp(block, output, exponent, modulus, length));
    EXPECT_EQ(length, 2u);
    // The result is padded to the width of the modulus, whose leading zero byte counts: 8 comes
    // out as 00 08.
    EXPECT_EQ(output, (std::vector<std::uint8_t>{0x00, 0x08}));
    std::vector<std::uint8_t> small(1);
    // The value 8 would fit into one byte, but the room is measured against the modulus width of
    // two.
    EXPECT_FALSE(RsaPublicOp(block, small, exponent, modulus, length));
    // A zero modulus has to be refused beforehand, as there is no remainder to compute.
    EXPECT_FALSE(RsaPublicOp(block, output, exponent, std::vector<std::uint8_t>{0x00, 0x00}, length));
}

} // namespace
} // namespace qelm
