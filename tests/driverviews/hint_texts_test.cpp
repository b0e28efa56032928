#include "driverviews/hint_texts.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(HintTexts, FaultBeginWithDuration) {
    EXPECT_EQ(FaultBeginHint(425, 9, 3725),
              "<c:clBlue>07:05</c> Fault begin: Motion data error (9)<br><t:30>Duration: <c:clBlue>1:02:05</c>");
}

} // namespace
} // namespace qelm
