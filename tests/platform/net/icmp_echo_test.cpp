#include "platform/net/icmp_echo.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(IcmpEcho, LoopbackResolvesAndAnswers) {
    EXPECT_EQ(ResolveIPv4("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(ResolveIPv4("localhost"), "127.0.0.1");
    EXPECT_TRUE(IcmpEcho("127.0.0.1", 1000));
}

TEST(IcmpEcho, UnresolvableNamesAndNonAddressesSendNothing) {
    EXPECT_EQ(ResolveIPv4(""), "");
    EXPECT_EQ(ResolveIPv4("nohost.invalid"), "");
    // Only a dotted address reaches ping, so nothing can pass for one of its options.
    for (const char* bad : {"", "localhost", "-c 100 127.0.0.1", "127.0.0.1; true", "::1"})
        EXPECT_FALSE(IcmpEcho(bad, 1000)) << bad;
}

} // namespace
} // namespace qelm
