/*
 * Checks the page order of the export wizard as plain functions of page number and state, with no
 * form involved, and then the list of export kinds. The forward table is walked through
 * NextExportPage from the start page; the backward table asks BackExportPage for single steps. The
 * last test feeds ExportKindItems into a TKindListModel and compares selection, captions and hints
 * with the language texts.
 */
#include "export/export_flow.h"
#include "export/export_kinds.h"
#include "reportforms/kind_list_model.h"
#include "startup/languages.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Next from page to page until the last page of the run; the pages visited.
std::vector<int> Walk(const TFlowState& state, int steps) {
    // A negative next page ends the walk early, so a row may allow more steps than its route has:
    // AutDrv with nothing chosen allows 3 and yields just {12, 0}.
    std::vector<int> pages = {StartPage};
    for (int i = 0; i < steps; ++i) {
        const int next = NextExportPage(pages.back(), state);
        if (next < 0)
            break;
        pages.push_back(next);
    }
    return pages;
}

TEST(ExportFlow, PagesVisitedPerKindAndChoice) {
    struct TCase {
        TFlowState State;
        int Steps;
        std::vector<int> Pages;
    };
    // The flags after the kind steer the route. For AutSmp the first adds page 1, the second adds
    // page 3, and with neither the walk ends on page 4. The third flag picks 7 instead of 8 after
    // page 6.
    const TCase cases[] = {
        {{"AutSmp", true, false}, 4, {12, 0, 1, 2, 5}},
        {{"AutSmp", false, false}, 3, {12, 0, 2, 4}},
        {{"AutSmp", true, true}, 7, {12, 0, 1, 2, 3, 5, 6, 8}},
        {{"AutDrv", true, false, true}, 5, {12, 0, 10, 5, 6, 7}},
        {{"AutDrv", true, false, false}, 5, {12, 0, 10, 5, 6, 8}},
        {{"AutVeh", false, true, true}, 5, {12, 2, 10, 5, 6, 7}},
        {{"FilDrv", false, false}, 2, {12, 0, 5}},
        {{"FilVeh", false, false}, 2, {12, 2, 5}},
        {{"XlsDrvAct", true, false}, 4, {12, 0, 10, 16, 11}},
        {{"XlsDrvSum", true, false}, 3, {12, 0, 10, 11}},
        {{"XlsVehAct", false, true}, 4, {12, 2, 10, 16, 15}},
        {{"XlsVehSum", false, true}, 3, {12, 2, 10, 15}},
        {{"XlsCmpDrv", false, false}, 3, {12, 9, 13, 14}},
        {{"AutDrv", false, false}, 3, {12, 0}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Walk(c.State, c.Steps), c.Pages) << c.State.Kind;
}

TEST(ExportFlow, Back) {
    struct TCase {
        TFlowState State;
        int From;
        int To;
    };
    // Back is not the mirror of Next: AutDrv goes forward 10, 5, 6, but from the target page it
    // returns straight to the interval page, past page 5. A result of -1 means there is no page
    // before.
    const TCase cases[] = {
        {{"AutSmp"}, NoSelectionPage, VehicleSelectionPage},
        {{"AutSmp", true}, VehicleSelectionPage, DriverIntervalPage},
        {{"AutSmp"}, VehicleSelectionPage, DriverSelectionPage},
        {{"AutSmp", true, true}, CollectDataPage, VehicleIntervalPage},
        {{"AutSmp", true}, CollectDataPage, DriverIntervalPage},
        {{"AutSmp"}, CollectDataPage, DriverSelectionPage},
        {{"AutSmp"}, TargetPage, DriverIntervalPage},
        {{"FilDrv"}, TargetPage, DriverSelectionPage},
        {{"FilVeh"}, CollectDataPage, VehicleSelectionPage},
        {{"AutDrv"}, TargetPage, IntervalPage},
        {{"AutVeh"}, VehicleSelectionPage, StartPage},
        {{"AutDrv"}, ZipPage, TargetPage},
        {{"AutDrv"}, IntervalPage, DriverSelectionPage},
        {{"AutSmp"}, IntervalPage, VehicleSelectionPage},
        {{"XlsDrvAct"}, ExportOptionsPage, IntervalPage},
        {{"XlsCmpVeh"}, BranchWorkbookPage, ExcelFilePage},
        {{"AutDrv"}, StartPage, -1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BackExportPage(c.From, c.State), c.To) << c.State.Kind << " from " << c.From;
}

TEST(ExportKindList, FreshListAndCaptions) {
    TKindListModel model(ExportKindItems());
    model.OnGetCaption = [](const std::string& code, std::string& caption) {
        caption = ExportListCaption(code);
    };
    EXPECT_EQ(model.Count(), 19);
    EXPECT_EQ(model.GetSelectedCode(), "AutSmp");
    EXPECT_EQ(ExportKindHint("AutSmp"), LangText(3110));
    EXPECT_EQ(ExportKindHint("XlsVehAct"), LangText(3165) + " " + LangText(3166));
    EXPECT_EQ(ExportKindHint("Xls"), "");
    int changes = 0;
    model.OnChange = [&] { ++changes; };
    // Items 4 and 5 cannot be chosen, so clicking them must leave both the code and the change
    // count alone. The + 2 puts the click inside the row, not on its edge.
    const int excelHeading = 5, separator = 4;
    for (int item : {excelHeading, separator})
        model.MouseDown(model.TopOf(item) + 2);
    EXPECT_EQ(model.GetSelectedCode(), "AutSmp");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(model.GetCaption(model.Code(6)), LangText(1067) + " - " + LangText(1618));
    EXPECT_EQ(ExportListCaption("Unknown"), "");
}

} // namespace
} // namespace qelm
