/*
 * Checks a string list that can keep its lines sorted, attach an object pointer to a line, and
 * turn its lines into one delimited text and back. Sorting, letter case and the duplicate rule
 * work together: they decide where Add puts a line, which index it returns and whether the line is
 * taken at all. Reading a delimited text follows the same rules.
 */
#include "platform/rtl/string_list.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// Copies out the lines alone, so that a whole list can be compared in one step.
std::vector<std::string> Lines(const TStringList<>& list) {
    std::vector<std::string> lines;
    for (const auto& item : list)
        lines.push_back(item.String);
    return lines;
}

TEST(StringList, SortedListIgnoresDuplicatesWithoutRegardToCase) {
    TStringList<> list;
    list.SetSorted(true);
    EXPECT_EQ(list.Add("beta"), 0);
    EXPECT_EQ(list.Add("Alpha"), 0);
    EXPECT_EQ(list.Add("gamma"), 2);
    EXPECT_EQ(list.Add("BETA"), 1); // the line already there
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(list.IndexOf("GAMMA"), 2);
    EXPECT_EQ(list.IndexOf("delta"), -1);
    int index = -1;
    EXPECT_FALSE(list.Find("b", index));
    // A failed search still yields the place where the line would go: "b" belongs between "Alpha"
    // and "beta".
    EXPECT_EQ(index, 1);
}

TEST(StringList, DupAcceptInsertsBeforeEqualLinesAndDupErrorRaises) {
    int first = 1, second = 2;
    TStringList<int> list;
    list.SetSorted(true);
    list.Duplicates = dupAccept;
    list.AddObject("k", &first);
    EXPECT_EQ(list.AddObject("K", &second), 0);
    EXPECT_EQ(list.Objects(0), &second);
    EXPECT_EQ(list.Objects(1), &first);
    EXPECT_EQ(list.IndexOfObject(&first), 1);

    list.Duplicates = dupError;
    EXPECT_THROW(list.Add("k"), EStringListError);
    // "a" is no duplicate. Insert raises because a sorted list chooses the position itself.
    EXPECT_THROW(list.Insert(0, "a"), EStringListError);
    EXPECT_EQ(list.Count(), 2);
}

TEST(StringList, CaseSensitiveListKeepsBothSpellings) {
    TStringList<> list;
    list.SetCaseSensitive(true);
    list.SetSorted(true);
    list.Add("a");
    list.Add("A");
    // Upper-case letters come first, following the byte values 65 and 97.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"A", "a"}));
    EXPECT_EQ(list.IndexOf("a"), 1);
}

TEST(StringList, SortingLaterKeepsObjectsWithTheirLinesAndEqualLinesInOrder) {
    int a = 0, b = 0, c = 0;
    TStringList<int> list;
    list.AddObject("20150102", &a);
    list.AddObject("20150101", &b);
    list.AddObject("20150102", &c);
    EXPECT_EQ(list.IndexOf("20150102"), 0); // unsorted: linear search
    // Sorts the existing lines at once and must be stable: a was added before c with the same text
    // and stays ahead of it.
    list.SetSorted(true);
    EXPECT_EQ(list.Objects(0), &b);
    EXPECT_EQ(list.Objects(1), &a);
    EXPECT_EQ(list.Objects(2), &c);
    list.Delete(0);
    EXPECT_EQ(list.Objects(0), &a);
    EXPECT_THROW(list.Delete(5), EStringListError);
}

TEST(StringList, CommaTextSplitsAtBlanksAndCommasAndHonoursQuotes) {
    // A view with its own length, because the last case contains a zero byte, where a plain
    // literal would end. Reading stops at that byte. A comma at the very end adds an empty line,
    // but not when a blank follows it, and a closing quote ends a part even without a separator.
    const struct {
        std::string_view Text;
        std::vector<std::string> Parts;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a b", {"a", "b"}},
        {"  a ,  b  ", {"a", "b"}},
        {"\"a b\",c", {"a b", "c"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}},
        {"\"open", {"open"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"", {}},
        {std::string_view("a\0b", 3), {"a"}},
    };
    for (const auto& c : cases) {
        TStringList<> list;
        list.SetCommaText(c.Text);
        EXPECT_EQ(Lines(list), c.Parts) << c.Text;
    }
}

TEST(StringList, CommaTextQuotesWhatWouldNotSurviveReading) {
    TStringList<> list;
    list.Add("plain");
    list.Add("with blank");
    list.Add("with,comma");
    list.Add("say \"hi\"");
    list.Add("");
    // The empty last line shows up as nothing but the final comma, which reads back as an empty
    // line.
    EXPECT_EQ(list.CommaText(), "plain,\"with blank\",\"with,comma\",\"say \"\"hi\"\"\",");

    TStringList<> one;
    one.Add("");
    // A lone empty line needs quotes, since an empty text reads back as a list without lines.
    EXPECT_EQ(one.CommaText(), "\"\"");
    TStringList<> back;
    back.SetCommaText(one.CommaText());
    EXPECT_EQ(Lines(back), std::vector<std::string>{""});
}

TEST(StringList, DelimitedTextUsesTheListsDelimiterAndSortingRules) {
    TStringList<> list;
    list.Delimiter = ';';
    list.SetSorted(true);
    // The blank separates as well as the semicolon, and "B" is dropped as a duplicate of "b".
    list.SetDelimitedText("b;a;B;c d");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(list.DelimitedText(), "a;b;c;d");
    list.Clear();
    list.Add("x;y");
    EXPECT_EQ(list.DelimitedText(), "\"x;y\"");
}

} // namespace
} // namespace qelm
