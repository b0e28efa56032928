/*
 * Pins the exact wording that SignatureErrorText gives for one finding and SignatureErrorsToText
 * for a list, along with the file count sentence and the block names. A table pairs findings with
 * their texts, then lists show how texts are joined. The comparisons are literal, so a change of
 * wording, padding or punctuation has to be made here too.
 */
#include "acquisition/signature_check.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(SignatureErrors, EveryKindHasItsTextAndFill) {
    struct TCase {
        TError Error;
        const char* Text;
    };
    // The numbers of a finding are Kind, Ident and Value. Ident is written in hex with at least
    // four digits, so 5 becomes 0x0005 while 0x1A2B3 keeps its five; kind 10 writes it in decimal.
    // Kind 7 adds a date when Value is not zero: day number 44256 gives 01.03.2021.
    const TCase cases[] = {
        {{"f", 1, 0x050E, 0, "", true}, "The file contains unsupported additional data under the ID: 0x050E"},
        {{"f", 2, 0x1A2B3, 0, "", true}, "The file format is unknown (0x1A2B3)."},
        {{"f", 3, 0x0505, 127, "", true},
         "The signature of the record with the ID 0x0505 has an incorrect length."},
        {{"f", 4, 5, 0, " (Technical Data)", false},
         "The length of the record with the ID 0x0005 (Technical Data) is incorrect."},
        {{"f", 5, 0xC108, 0, "", true}, "The record with the ID 0xC108 is missing."},
        {{"f", 6, 0x0522, 0, "", true}, "The signature of the record with the ID 0x0522 is missing."},
        {{"f", 7, 0x0504, 0, "", true}, "The signature of the record with the ID 0x0504 is not valid."},
        {{"f", 7, 2, 44256, " (Activity Data)", false},
         "The signature of the record with the ID 0x0002 (Activity Data) is not valid, Date: 01.03.2021"},
        {{"f", 8, 0, 0, "", true}, "The authority certificate is not valid (it may be test data)."},
        {{"f", 9, 0, 0, "", false}, "The card certificate is not valid."},
        {{"f", 10, 1234, 0, "", false}, "Invalid character at position 1234."},
        {{"f", 11, 0x0504, 0, "", true}, ""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(SignatureErrorText(c.Error), c.Text) << c.Error.Kind;
        // A list of one must read like the finding itself, full stop included.
        EXPECT_EQ(SignatureErrorsToText({c.Error}), c.Text) << c.Error.Kind;
    }
}

TEST(SignatureErrors, CheckedFilesCountInWords) {
    EXPECT_EQ(SignaturesCheckedText(1), "The digital signature of one file was checked.");
    EXPECT_EQ(SignaturesCheckedText(2), "The digital signatures of 2 files were checked.");
    EXPECT_EQ(SignaturesCheckedText(0), "The digital signatures of 0 files were checked.");
}

TEST(SignatureErrors, JoinsInListOrderAndSkipsUnknownKinds) {
    EXPECT_EQ(SignatureErrorsToText({}), "");
    // Kinds 11 and 0 have no text and must leave no stray comma; the first message loses its full
    // stop before the comma.
    const TErrorList errors = {{"f", 8, 0, 0, "", true},
                               {"f", 11, 0, 0, "", true},
                               {"f", 0, 0, 0, "", true},
                               {"f", 9, 0, 0, "", true}};
    EXPECT_EQ(
        SignatureErrorsToText(errors),
        "The authority certificate is not valid (it may be test data), The card certificate is not valid.");
    // The files a second-generation card holds beside the first generation's: only the last reason
    // keeps its full stop.
    EXPECT_EQ(SignatureErrorsToText({{"f", 2, 0x680B, 0, "", true}, {"f", 2, 0x6829, 0, "", true}}),
              "The file format is unknown (0x680B), The file format is unknown (0x6829).");
}

// The leading blank lets a name follow the ID directly, as in "0x0005 (Technical Data)".
TEST(SignatureErrors, BlockNamesOfTheFiveTransfers) {
    EXPECT_EQ(VuBlockName(1), " (Overview Data)");
    EXPECT_EQ(VuBlockName(2), " (Activity Data)");
    EXPECT_EQ(VuBlockName(3), " (Faults and Events)");
    EXPECT_EQ(VuBlockName(4), " (Speed Data)");
    EXPECT_EQ(VuBlockName(5), " (Technical Data)");
}

} // namespace
} // namespace qelm
