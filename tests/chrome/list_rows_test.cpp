/*
 * Exercises the parts of the list that need no window: the filter parser, the search text of an
 * item and the two row comparisons. Row builds an item from plain texts for the item and
 * comparison tests. The comparisons are checked only by the sign of their result.
 */
#include "chrome/list_filter.h"
#include "chrome/list_view_compare.h"
#include "chrome/list_view_item.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Needs at least one text, since the first becomes the caption. The search text is refreshed
// explicitly after the other columns have been added.
TListViewItem Row(const std::vector<std::string>& texts) {
    TListViewItem item(nullptr, texts[0]);
    for (std::size_t i = 1; i < texts.size(); ++i)
        item.GetTexts().Add(texts[i]);
    item.UpdateSearchText();
    return item;
}

TEST(ListFilter, PlusMinusAndPlainWordsOverSearchTexts) {
    const std::vector<std::string> rows{"anna berlin", "bert bonn", "carl berlin"};
    struct Case {
        const char* filter;
        std::vector<bool> visible;
    } cases[] = {
        {"berlin -carl", {true, false, false}},   {"+bert +bonn", {false, true, false}},
        {"+bert +berlin", {false, false, false}}, {"-", {true, true, true}},
        {"  b   -bonn  ", {true, false, true}},
    };
    // A plus word must occur and a minus word must not, so +bert +berlin finds no row with both. A
    // lone minus sets no condition and lets every row pass.
    for (const Case& c : cases) {
        const TListFilter filter = TListFilter::Parse(c.filter);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(filter.Passes(rows[i]), c.visible[i]) << c.filter << " / " << rows[i];
    }
}

TEST(ListViewItem, SearchTextIsEveryTextLowerCasedWithoutOuterBlanks) {
    const TListViewItem item = Row({"Novák", "JANA", "12"});
    EXPECT_EQ(item.SearchText(), "novák jana 12");
    std::string all;
    // GetAllText keeps the case and puts a blank after each text, the last one included; the
    // search text is lower-cased and trimmed.
    item.GetAllText(all);
    EXPECT_EQ(all, "Novák JANA 12 ");
}

TEST(ListViewCompare, FirstColumnJoinsSurnameAndFirstNameOnLongRows) {
    // Rows of three texts compare the first two joined without a separator: ab + c equals a + bc,
    // and abc comes before abd. Rows of two texts compare the first alone, so both Bergs are
    // equal.
    EXPECT_LT(CompareItems(Row({"Berg", "Anna", "x"}), Row({"Berg", "Bert", "x"}), false, 0), 0);
    EXPECT_EQ(CompareItems(Row({"Berg", "Anna"}), Row({"Berg", "Bert"}), false, 0), 0);
    EXPECT_LT(CompareItems(Row({"ab", "c", "x"}), Row({"a", "bd", "x"}), false, 0), 0);
    EXPECT_EQ(CompareItems(Row({"ab", "c", "x"}), Row({"a", "bc", "x"}), false, 0), 0);
    EXPECT_GT(CompareItems(Row({"ab", "c", "x"}), Row({"a", "b", "x"}), false, 0), 0);
    // Byte-wise: upper case before lower case, and UTF-8 sequences after ASCII.
    EXPECT_LT(CompareItems(Row({"Zed"}), Row({"abe"}), false, 0), 0);
    // Bytes count as unsigned here: z is 0x7a and sorts before 0xc3, which would be negative as a
    // signed char.
    EXPECT_LT(CompareItems(Row({"z", "1", "x"}), Row({"\xc3\xa4", "1", "x"}), false, 0), 0);
}

TEST(ListViewCompare, OtherColumnsFallBackToColumnZeroAndSortKeysWin) {
    EXPECT_LT(CompareItems(Row({"a", "same"}), Row({"b", "same"}), false, 1), 0);
    EXPECT_LT(CompareItems(Row({"a"}), Row({"b", "x"}), false, 1), 0);
    TListViewItem early = Row({"z"}), late = Row({"a"});
    // Keys 10 and 20 contradict both the years and the captions, so the result shows which of them
    // decided. The third argument turns the keys on; without it the texts 2024 and 1999 are
    // compared.
    early.GetTexts().AddObject("2024", 10);
    late.GetTexts().AddObject("1999", 20);
    EXPECT_LT(CompareItems(early, late, true, 1), 0);
    EXPECT_GT(CompareItems(early, late, false, 1), 0);
}

TEST(ListViewCompare, NumericColumnReadsIntegersAndAWordAs30000) {
    const TListViewItem twelve = Row({"a", "b", "12", "x"}), three = Row({"c", "d", "3", "x"});
    const TListViewItem word = Row({"e", "f", "never", "x"}), big = Row({"g", "h", "29999", "x"});
    EXPECT_LT(CompareItemsNumeric(three, twelve, 2, 2), 0);
    EXPECT_LT(CompareItemsNumeric(twelve, word, 2, 2), 0);
    EXPECT_LT(CompareItemsNumeric(big, word, 2, 2), 0);
    // The last argument names the numeric column. Here it is 1 while column 2 is compared, so the
    // values are read as text and 3 comes after 12.
    EXPECT_GT(CompareItemsNumeric(three, twelve, 2, 1), 0);
}

} // namespace
} // namespace qelm
