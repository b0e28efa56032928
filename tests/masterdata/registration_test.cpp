/*
 * Checks how a typed registration is stored and turned into a key: both are trimmed and put in
 * capitals.
 */
#include "masterdata/registration.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(Registration, StoredFormAndKeyFollowTheNation) {
    const struct {
        const char* Typed;
        int Nation;
        // Nation 13 drops the inner blanks here, the others keep them; the key drops them for
        // both.
        const char* Stored;
        const char* Key;
    } cases[] = {
        {"m ab 123", 13, "MAB123", "013_MAB123"}, {"m ab 123", 1, "M AB 123", "001_MAB123"},
        {"  mäx 1 ", 13, "MÄX1", "013_MÄX1"},     {"wien öü 9", 1, "WIEN ÖÜ 9", "001_WIENÖÜ9"},
        {"AB-c\t", 2, "AB-C", "002_AB-C"},        {"é é", 13, "éé", "013_éé"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeRegistration(c.Typed, c.Nation), c.Stored) << c.Typed;
        EXPECT_EQ(RegistrationKey(c.Typed, c.Nation), c.Key) << c.Typed;
    }
}

} // namespace
} // namespace qelm
