/*
 * Checks the texts, panel widths and row colours that the main window works out from plain values,
 * without building a window or an archive. Most tests walk a table that pairs an input with its
 * expected result, so a new rule usually means a new row. Expected texts are mostly taken from
 * LangText by number; the import sentences with counts are spelled out in English. Days are whole
 * numbers counted back from a fixed today, which keeps the results independent of the clock.
 */
#include "archive/company_table.h"
#include "mainwindow/frame/no_data_kind.h"
#include "mainwindow/imports/import_summary.h"
#include "mainwindow/lists/master_list_rows.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(ImportSummary, LinesFollowTheCountsAndTheSingleFileSentences) {
    const struct {
        // The first three counts are driver cards imported, tachograph archives imported and files
        // not copied, the sixth is incorrect files, and the flag marks a cancelled import. So {2,
        // 1, 0, 0, 0, 2, false} gives three sentences in that order, joined by <br>, and all zeros
        // give an empty text.
        TImportCounts Counts;
        std::string Text;
    } cases[] = {
        {{0, 0, 0, 1, 0, 0, false}, LangText(1518)},
        {{0, 0, 0, 0, 1, 0, false}, LangText(1518)},
        {{1, 0, 0, 1, 0, 0, false}, LangText(1463) + "<br>" + LangText(1465)},
        {{0, 0, 0, 0, 0, 1, false}, LangText(1516)},
        // NotCopied does not count against the single-file sentences.
        {{0, 0, 2, 1, 0, 0, false}, "2 files could not be copied.<br>" + LangText(1518)},
        {{2, 1, 0, 0, 0, 2, false},
         "2 driver card archives successfully imported.<br>One tachograph archive successfully "
         "imported.<br>2 incorrect files ignored."},
        {{0, 0, 3, 0, 0, 0, true}, "<b>Procedd cancelled.<br>3 files could not be copied."},
        {{0, 0, 0, 0, 0, 0, false}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportSummaryText(c.Counts), c.Text);
}

TEST(NoDataKind, ChosenFromTheListsAndTheSelection) {
    // The first flag turns kind 8 into 12, 9 into 13 and 5 into 4, but leaves kind 1 as it is.
    // Kinds 4 and 5 appear only on tab 1. In the period group, tab 1 looks at the second number
    // and is hidden when the first is 3, while tab 2 looks at the fourth: {true, 0, 4, 0} has rows
    // for tab 1 but none for tab 2, so tab 2 gives kind 1. Tabs 0 and 3 stay hidden even with no
    // rows at all.
    const struct {
        TNoDataListState State;
        int Kind;
    } cases[] = {
        {{false, 0, 0, 0, false, false, false, 1, {}}, 0},
        {{false, 0, 2, 0, false, false, false, 1, {}}, 7},
        {{false, 2, 0, 0, true, false, false, 1, {}}, 9},
        {{false, 2, 1, 0, false, false, false, 1, {}}, 8},
        {{true, 2, 1, 0, false, false, false, 1, {}}, 12},
        {{true, 2, 0, 0, true, false, false, 1, {}}, 13},
        {{false, 2, 1, 2, false, false, false, 1, {}}, NoDataHidden},
        {{false, 2, 1, 2, false, true, false, 1, {}}, 5},
        {{false, 2, 1, 2, false, true, false, 0, {}}, NoDataHidden},
        {{false, 2, 1, 2, false, true, false, 4, {}}, NoDataHidden},
        {{true, 2, 1, 2, false, true, false, 1, {}}, 4},
        {{true, 2, 1, 2, false, true, false, 0, {}}, NoDataHidden},
        {{false, 2, 1, 2, false, true, true, 1, {}}, NoDataHidden},
        // A record with data: a limited period whose view on the tab shown has no rows.
        {{false, 2, 1, 2, false, true, true, 1, {true, 0, 0, 5}}, 1},
        {{false, 2, 1, 2, false, true, true, 1, {true, 2, 0, 5}}, 1},
        {{false, 2, 1, 2, false, true, true, 1, {true, 1, 3, 0}}, NoDataHidden},
        {{false, 2, 1, 2, false, true, true, 1, {false, 0, 0, 0}}, NoDataHidden},
        {{false, 2, 1, 2, false, true, true, 1, {true, 3, 0, 0}}, NoDataHidden},
        {{false, 2, 1, 2, false, true, true, 2, {true, 0, 4, 0}}, 1},
        {{true, 2, 1, 2, false, true, true, 2, {true, 0, 4, 0}}, 1},
        {{false, 2, 1, 2, false, true, true, 2, {true, 0, 0, 4}}, NoDataHidden},
        {{false, 2, 1, 2, false, true, true, 3, {true, 0, 0, 0}}, NoDataHidden},
        {{false, 2, 1, 2, false, true, true, 0, {true, 0, 0, 0}}, NoDataHidden},
    };
    // A failure prints the active rows and the tab run together, so 21 means two rows on tab 1.
    for (const auto& c : cases)
        EXPECT_EQ(NoDataKindFor(c.State), c.Kind) << c.State.ActiveRows << c.State.DetailsTab;
    EXPECT_EQ(NoDataText(1), LangText(1578));
    EXPECT_EQ(NoDataText(8), LangText(1580));
    EXPECT_EQ(NoDataText(12), LangText(1579));
    EXPECT_EQ(NoDataText(6), "") << "the calendar page keeps the text it had";
}

TEST(ProgressPanel, WidensForCaptionsBeyond193Pixels) {
    // The bar is as wide as the caption but at least 193, and the panel adds 48: a caption of 100
    // gives 193 + 48 = 241, one of 300 gives 300 + 48 = 348.
    EXPECT_EQ(ProgressPanelWidthsFor(100).Panel, 241);
    EXPECT_EQ(ProgressPanelWidthsFor(193).Panel, 241);
    EXPECT_EQ(ProgressPanelWidthsFor(193).Bar, 193);
    EXPECT_EQ(ProgressPanelWidthsFor(300).Panel, 348);
    EXPECT_EQ(ProgressPanelWidthsFor(300).Bar, 300);
}

TEST(MasterListRows, BranchTextsAndDays) {
    TCompanyData branch("FM000001");
    branch.Name = "Haulage";
    branch.City = "Delft";
    EXPECT_EQ(BranchDisplayName(&branch), "Haulage, Delft");
    branch.ShortName = "NL01";
    // A short name replaces the whole "name, city" text. Without one the comma appears only when
    // there is a city, and a null branch gives an empty text.
    EXPECT_EQ(BranchDisplayName(&branch), "NL01");
    branch.ShortName.clear();
    branch.City.clear();
    EXPECT_EQ(BranchDisplayName(&branch), "Haulage");
    EXPECT_EQ(BranchDisplayName(nullptr), "");

    const int today = 46000;
    // The time of day must be dropped before subtracting: 46000 - 21 + 0.2 is 45979.2, which
    // counts as day 45979 and so as 21 days, not 20.8. A stamp later on the same day gives 0.
    EXPECT_EQ(DaysText(today + 0.7, today), "0");
    EXPECT_EQ(DaysText(today - 21 + 0.2, today), "21");
    // A date of 0 stands for never archived and gets a text of its own instead of 46000 days.
    EXPECT_EQ(DaysText(0, today), LangText(1357));
    EXPECT_EQ(DaysSinceDownload(0, today), today) << "never archived sorts as the oldest";
}

TEST(MasterListRows, DueRowsAreRedAndManualOnesBlue) {
    const int today = 46000;
    // The limit of 21 days is inclusive, so 21 days are due and 20 are not. Without reminders even
    // 30 days stay black, and a manual record has its own colour although it was downloaded today.
    const struct {
        std::uint8_t Manual;
        double LastDownload;
        bool Remind;
        TColor Expected;
    } cases[] = {
        {0, today - 21, true, DownloadDueColor},
        {0, today - 20, true, clBlack},
        {0, today - 30, false, clBlack},
        {1, today, true, ManualRecordColor},
    };
    for (const auto& c : cases) {
        // The colour is passed in and changed in place, so it starts out black again for each
        // case.
        TColor color = clBlack;
        DownloadRowColor(c.Manual, c.LastDownload, today, c.Remind, 21, color);
        EXPECT_EQ(color, c.Expected) << today - c.LastDownload;
    }
}

} // namespace
} // namespace qelm
