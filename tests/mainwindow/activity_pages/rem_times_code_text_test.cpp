/*
 * Checks what RemTimesCodeCaption leaves in the string it is given: a known code puts in its
 * language text, an unknown or lower-case one empties it, and SWA builds its text around the
 * number passed. The strings mostly start non-empty, so that an untouched string can be told from
 * an emptied one.
 */
#include "mainwindow/activity_pages/rem_times_code_text.h"

#include "startup/languages.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(RemTimesCodeCaption, KnownCodesTakeTheirTexts) {
    const struct {
        const char* Code;
        int Text;
    } cases[] = {{"LNK", 1056}, {"RST", 1057}, {"ARB", 1058}, {"SON", 3380}, {"UUL", 3381}, {"DWL", 3384},
                 {"WLR", 3387}, {"WLA", 3390}, {"WLV", 3391}, {"TRR", 3392}, {"AWW", 3413}, {"ISH", 3340}};
    for (const auto& c : cases) {
        std::string text = "before";
        RemTimesCodeCaption(c.Code, text, 16);
        EXPECT_EQ(text, LangText(c.Text)) << c.Code;
    }
}

TEST(RemTimesCodeCaption, UnknownAndLowerCaseCodesGiveEmptyText) {
    for (const char* code : {"swa", "lnk", "XYZ", ""}) {
        std::string text = "before";
        RemTimesCodeCaption(code, text, 26);
        EXPECT_EQ(text, "") << code;
    }
}

TEST(RemTimesCodeCaption, AveragingPeriodGoesIntoSwaAndNoDriverLeavesTheText) {
    std::string text;
    RemTimesCodeCaption("SWA", text, 26);
    EXPECT_EQ(text, "Working time of the last 26 weeks");
    text = "as passed";
    // Without a number SWA writes nothing and the caller's text survives, whereas an unknown code
    // clears it.
    RemTimesCodeCaption("SWA", text, std::nullopt);
    EXPECT_EQ(text, "as passed");
}

} // namespace
} // namespace qelm
