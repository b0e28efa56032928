/*
 * Checks how a member state certificate is opened under a root key and how its key then opens
 * equipment certificates. The certificates and keys come from the test PKI. An opened certificate
 * is handed out again on the next call, so the tests also check that this reuse depends on both
 * the root and the certificate bytes.
 */
#include "acquisition/member_state_keys.h"
#include "tests/fixtures/test_pki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qelm {
namespace {

using test::TestPki;

TEST(MemberStateKeys, OpensACertificateOnceAndGivesTheKeyForItsEquipment) {
    const auto& pki = TestPki();
    const TMemberStateKey* first = OpenMemberStateCertificate(pki.MemberStateCertificate, pki.RootKey);
    ASSERT_NE(first, nullptr);
    TCertificateContent expected{};
    ASSERT_TRUE(UnwrapCertificate(pki.MemberStateCertificate, pki.RootKey, expected));
    EXPECT_EQ(first->Content, expected);
    // Compares addresses, not contents: the second call must give the very object of the first.
    EXPECT_EQ(OpenMemberStateCertificate(pki.MemberStateCertificate, pki.RootKey), first);

    TCertificateContent byKey{}, byRecord{};
    ASSERT_TRUE(UnwrapCertificate(pki.CardCertificate, first->Key, first->Content, byKey));
    // This overload works from the certificate content alone, the one above from the ready key;
    // both must give the same result.
    ASSERT_TRUE(UnwrapCertificate(pki.CardCertificate, first->Content, byRecord));
    EXPECT_EQ(byKey, byRecord);
}

TEST(MemberStateKeys, AnOpenedCertificateStillFailsUnderAnotherRootOrWhenAltered) {
    const auto& pki = TestPki();
    // Opened successfully first, so that the refusals below are tested with this certificate
    // already known.
    ASSERT_NE(OpenMemberStateCertificate(pki.MemberStateCertificate, pki.RootKey), nullptr);
    EXPECT_EQ(OpenMemberStateCertificate(pki.MemberStateCertificate, pki.MemberState.RootKeyRecord()),
              nullptr);
    std::vector<std::uint8_t> altered = pki.MemberStateCertificate;
    // A single flipped bit, made in a copy because the PKI object is shared between tests.
    altered[150] ^= 0x01;
    EXPECT_EQ(OpenMemberStateCertificate(altered, pki.RootKey), nullptr);
    TCertificateContent memberState{}, content{};
    ASSERT_TRUE(UnwrapCertificate(pki.MemberStateCertificate, pki.RootKey, memberState));
    EXPECT_FALSE(UnwrapCertificate(pki.VuCertificate, TRsaPublicKey(), memberState, content))
        << "a key that is not loaded opens nothing";
}

} // namespace
} // namespace qelm
