/*
 * Checks the list from which a report kind is chosen, and the tables behind it. The widget tests
 * send mouse events at fixed heights and read back pixels, selection and change count, while the
 * model test covers measuring, hit testing and scrolling without a widget. The remaining tests go
 * through the report kinds for their texts, sample pictures, paper orientation and the order of
 * wizard pages in both directions.
 */
#include "reportforms/kind_list.h"
#include "reportforms/report_kinds.h"
#include "reportforms/sample_pictures.h"
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

class KindList : public testing::Test {
protected:
    // The size is fixed because the tests address items by their height in pixels. Each change of
    // selection is counted, so a test can also tell that none happened.
    KindList() : FList(nullptr, ReportKindItems()) {
        FList.resize(323, 379);
        FList.Model().OnGetCaption = [](const std::string& code, std::string& caption) {
            caption = ReportListCaption(code);
        };
        FList.Model().OnChange = [this] { ++FChanges; };
    }

    // Renders the widget afresh on each call, so the colour reflects the events sent before. Two
    // pixels from the left edge it meets the background of the row.
    QColor PixelAt(int y) {
        const QImage image = FList.grab().toImage();
        return image.pixelColor(2, y);
    }

    // Delivered at once, so the effect can be checked on the next line. A move carries no held
    // buttons and so counts as hovering, not dragging.
    void Mouse(QEvent::Type type, int y) {
        QMouseEvent event(type, QPointF(50, y), QPointF(50, y), Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&FList, &event);
    }

    TKindList FList;
    int FChanges = 0;
};

TEST_F(KindList, StartsOnTheAttestationAndHighlightsHoveredEntriesOnly) {
    EXPECT_EQ(FList.GetSelectedCode(), "AttAct");
    EXPECT_EQ(PixelAt(20), QColor(255, 186, 105));
    EXPECT_EQ(PixelAt(35), Qt::white);
    EXPECT_EQ(PixelAt(5), Qt::white);
    Mouse(QEvent::MouseMove, 35);
    EXPECT_EQ(PixelAt(35), QColor(255, 228, 105));
    // The hover index follows the mouse onto the heading, but the heading is not painted as
    // hovered, and the entry left behind turns white again.
    Mouse(QEvent::MouseMove, 180);
    EXPECT_EQ(FList.Model().HoverIndex(), 12) << "the heading \"Vehicles\" is under the mouse";
    EXPECT_EQ(PixelAt(180), Qt::white);
    EXPECT_EQ(PixelAt(35), Qt::white);
}

TEST_F(KindList, HeadingsAndSeparatorsCannotBeChosen) {
    // 168 falls into item 11, which covers 165 to 171; 5 is above the first entry, and 180 is in
    // the heading that starts at 172.
    for (int y : {168, 5, 180}) {
        Mouse(QEvent::MouseButtonPress, y);
        EXPECT_EQ(FList.Model().SelectedIndex(), 1) << y;
    }
    Mouse(QEvent::MouseButtonPress, 20);
    EXPECT_EQ(FChanges, 0) << "choosing the chosen entry again fires nothing";
    Mouse(QEvent::MouseButtonPress, 290);
    EXPECT_EQ(FList.GetSelectedCode(), "CmpDrv");
    EXPECT_EQ(FChanges, 1);
}

TEST(KindListModel, MeasuresItemsAndFindsThemByHeight) {
    TKindListModel model(ReportKindItems());
    ASSERT_EQ(model.Count(), 26);
    EXPECT_EQ(model.TopOf(11), 165);
    EXPECT_EQ(model.HeightOf(11), 7);
    EXPECT_EQ(model.TopOf(12), 172);
    // An item ends one pixel before the next begins: 165 + 7 = 172, so 171 still belongs to item
    // 11.
    EXPECT_EQ(model.ItemAt(171), 11);
    EXPECT_EQ(model.ItemAt(186), 12);
    EXPECT_EQ(model.ItemAt(-1), -1);
    EXPECT_EQ(model.ItemAt(10000), -1);
    EXPECT_EQ(model.GetCaption("DrvInf"), "Entry") << "without a caption handler";
    // Scrolling down by one wheel step moves item 1 to the top, so hit testing has to include the
    // scroll position. Back at the top, a further step up reports that nothing moved.
    EXPECT_TRUE(model.Wheel(-120));
    EXPECT_EQ(model.ItemAt(0), 1);
    EXPECT_TRUE(model.Wheel(120));
    EXPECT_FALSE(model.Wheel(120));
}

TEST(ReportKinds, EveryEntryHasItsTexts) {
    int entries = 0;
    for (const std::string& item : ReportKindItems()) {
        // A leading 1 marks an entry that can be chosen; the rest of the string is its code.
        if (item[0] != '1')
            continue;
        ++entries;
        const std::string code = item.substr(1);
        EXPECT_FALSE(ReportListCaption(code).empty()) << code;
        EXPECT_FALSE(ReportTitle(code).empty()) << code;
        EXPECT_FALSE(ReportHint(code).empty()) << code;
    }
    // The other 5 of the 26 items are headings and separators.
    EXPECT_EQ(entries, 21);
    EXPECT_EQ(ReportListCaption("Cmp"), "Branches");
    EXPECT_TRUE(ReportTitle("Unknown").empty());
}

TEST(ReportKinds, SamplePicturesFollowTheOrientation) {
    // Landscape and portrait swap the same two sides, in line with the orientations 1 and 0 in the
    // table of the flow test.
    EXPECT_EQ(SamplePicture("DrvSumWek").size(), QSize(278, 197));
    EXPECT_EQ(SamplePicture("DrvInf").size(), QSize(197, 278));
    EXPECT_EQ(SamplePicture("VehMan").size(), QSize(278, 197));
    EXPECT_TRUE(SamplePicture("Veh").isNull()) << "headings have no picture";
    EXPECT_NE(SamplePicture("DrvActDay"), SamplePicture("CmpDrv"));
}

// Pages visited by Next from page 0 until printing, with the orientation of the kind.
TEST(ReportKinds, FlowOfEveryKind) {
    using namespace wizard_page;
    // Pages holds the numbers in visiting order without the final Print; Orientation is 1 for
    // landscape.
    struct TCase {
        const char* Key;
        std::vector<int> Pages;
        int Orientation;
    } cases[] = {
        {"AttAct", {0, 1, 4}, 0},        {"DrvActDay", {0, 1, 6, 7}, 0},  {"DrvSumWek", {0, 1, 3, 7}, 1},
        {"DrvSumMon", {0, 1, 12, 7}, 0}, {"DrvShifts", {0, 1, 12, 7}, 1}, {"DrvInf", {0, 1, 8, 11, 7}, 0},
        {"DrvZug", {0, 1, 8, 7}, 0},     {"DrvOff", {0, 1, 8, 7}, 0},     {"DrvTours", {0, 1, 8, 7}, 1},
        {"DrvOvv", {0, 1, 15}, 1},       {"VehSpd", {0, 2, 8, 9}, 0},     {"VehNoCard", {0, 2, 8, 9}, 0},
        {"VehError", {0, 2, 8, 9}, 0},   {"VehOff", {0, 2, 8, 9}, 0},     {"VehMan", {0, 2}, 1},
        {"CmpDrv", {0, 14}, 0},          {"CmpDrvMst", {0, 14}, 0},       {"CmpVeh", {0, 14}, 0},
        {"CmpVehMst", {0, 14}, 0},       {"CmpDrvGeb", {0, 14}, 0},       {"CmpDrvLic", {0, 14}, 0},
    };
    for (const TCase& c : cases) {
        std::vector<int> pages;
        // The limit of 10 ends a flow that runs in circles; its list then fails the comparison, as
        // the longest expected one has 5 pages.
        for (int page = Kind; page != Print && pages.size() < 10;) {
            pages.push_back(page);
            if (page == AttestPeriod)
                break; // the attestation pages go on by their own rules
            page = NextReportPage(c.Key, page);
        }
        EXPECT_EQ(pages, c.Pages) << c.Key;
        EXPECT_EQ(ReportOrientation(c.Key), c.Orientation) << c.Key;
        // Starts at 1 because the first page has no predecessor. Going back depends on the kind:
        // page 8 returns to 1 for DrvInf but to 2 for VehSpd.
        for (std::size_t i = 1; i < pages.size(); ++i)
            EXPECT_EQ(BackReportPage(c.Key, pages[i]), pages[i - 1]) << c.Key << " back from " << pages[i];
    }
}

} // namespace
} // namespace qelm
