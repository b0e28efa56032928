/*
 * Exercises the list header, whose sections are clicked to sort, dragged to resize, hidden or
 * sized automatically, and the helpers that cut and align row text. HeaderTest sets up three
 * sections of 100 pixels side by side, so the edges lie at x 100, 200 and 300, and records each
 * sort request. Mouse positions in the tests are chosen against those edges, and painted results
 * are read from rendered images.
 */
#include "chrome/list_images.h"
#include "chrome/list_view_header.h"
#include "chrome/row_text.h"
#include "platform/ui/canvas.h"
#include "tests/controls/metrics_scope.h"
#include "tests/controls/render.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;
using test::SendMouse;

struct HeaderTest : testing::Test {
    void SetUp() override {
        host.resize(600, 23);
        header = new TListViewHeader(&host);
        header->resize(600, 23);
        for (int i = 0; i < 3; ++i)
            header->AddSection(std::make_unique<TSection>(header, "Col" + std::to_string(i), i, 100));
        header->OnColumnSort = [this](int section, TSortOrder order, bool) {
            sorts.emplace_back(section, order);
        };
        // Shown after the header has been created, because Qt shows the existing children together
        // with their parent.
        host.show();
    }
    TSection* S(int i) { return header->Section(i); }
    test::TMetricsScope metrics{6, 10, 3};
    QWidget host;
    TListViewHeader* header = nullptr;
    std::vector<std::pair<int, TSortOrder>> sorts;
};

TEST_F(HeaderTest, SectionWidthHasAMinimumAndSetWidthMustExceedIt) {
    // The requested 5 is raised to the minimum of 20. This section is never added to the header,
    // so the header's own three stay as they are.
    TSection narrow(header, "x", 3, 5);
    EXPECT_EQ(narrow.Width(), 20);
    narrow.SetWidth(20);
    EXPECT_EQ(narrow.Width(), 20);
    narrow.SetWidth(21);
    EXPECT_EQ(narrow.Width(), 21);
}

TEST_F(HeaderTest, ClicksCycleTheSortOrderAndAnotherColumnResetsTheFirst) {
    // An unsorted column starts upwards and then alternates between down and up; clicking does not
    // bring it back to unsorted.
    for (int i = 0; i < 3; ++i)
        test::Click(header, {50, 10});
    EXPECT_EQ(sorts, (std::vector<std::pair<int, TSortOrder>>{{0, soUp}, {0, soDown}, {0, soUp}}));
    test::Click(header, {150, 10});
    EXPECT_EQ(S(0)->SortOrder(), soNone);
    EXPECT_EQ(S(1)->SortOrder(), soUp);
}

TEST_F(HeaderTest, APressMovedOntoTheEdgeZoneDoesNotSort) {
    SendMouse(header, QEvent::MouseButtonPress, {50, 10});
    // x 98 is still inside section 0 but within reach of its right edge at 100, and a release
    // there does not count as a click on the section.
    SendMouse(header, QEvent::MouseMove, {98, 10});
    SendMouse(header, QEvent::MouseButtonRelease, {98, 10});
    EXPECT_TRUE(sorts.empty());
}

TEST_F(HeaderTest, APressJustRightOfAnEdgeResizesTheSectionLeftOfIt) {
    SendMouse(header, QEvent::MouseButtonPress, {102, 10});
    // The width grows by the distance dragged, 132 - 102 = 30, and not up to the pointer, so the
    // grab offset of 2 does not matter. Section 1 keeps its width and moves right.
    SendMouse(header, QEvent::MouseMove, {132, 10});
    EXPECT_EQ(header->cursor().shape(), Qt::SplitHCursor);
    SendMouse(header, QEvent::MouseButtonRelease, {132, 10});
    EXPECT_EQ(S(0)->Width(), 130);
    EXPECT_EQ(S(1)->Width(), 100);
    EXPECT_TRUE(sorts.empty());
}

TEST_F(HeaderTest, AutoColumnSizeShowsNoSplitterAndAllowsNoDrag) {
    // The list width has to be available before automatic sizing is switched on, since the
    // sections are laid out from it. Here 300 over three sections keeps them at 100.
    header->OnGetListWidth = [] { return 300; };
    header->SetAutoColumnSize(true);
    SendMouse(header, QEvent::MouseMove, {100, 10});
    EXPECT_EQ(header->cursor().shape(), Qt::ArrowCursor);
    SendMouse(header, QEvent::MouseButtonPress, {100, 10});
    SendMouse(header, QEvent::MouseMove, {140, 10});
    SendMouse(header, QEvent::MouseButtonRelease, {140, 10});
    EXPECT_EQ(S(0)->Width(), 100);
}

TEST_F(HeaderTest, AutoSizeSharesWhatTheFixedSectionsLeave) {
    S(1)->SetFixedWidth(120);
    header->OnGetListWidth = [] { return 420; };
    header->SetAutoColumnSize(true);
    // The fixed 120 is taken off first: 420 - 120 = 300, shared by two sections.
    EXPECT_EQ(S(0)->Width(), 150);
    EXPECT_EQ(S(1)->Width(), 120);
    EXPECT_EQ(S(2)->Width(), 150);
}

TEST_F(HeaderTest, AShortVisibilityStringShowsTheSectionsBeyondIt) {
    // The string has one digit per section and ends before the third, which therefore shows.
    // Reading it back gives all three digits, and the total width counts visible sections only.
    header->SetVisibleColumns("10");
    EXPECT_TRUE(S(0)->Visible());
    EXPECT_FALSE(S(1)->Visible());
    EXPECT_TRUE(S(2)->Visible());
    std::string columns;
    header->GetVisibleColumns(columns);
    EXPECT_EQ(columns, "101");
    EXPECT_EQ(header->SectionWidth(), 200);
}

TEST_F(HeaderTest, ClickingASectionAfterAHiddenOneSortsItsOwnColumn) {
    S(0)->SetVisible(false);
    // With section 0 hidden, section 1 starts at x 0. The report carries its own index 1, not its
    // place on screen.
    test::Click(header, {50, 10});
    ASSERT_EQ(sorts.size(), 1u);
    EXPECT_EQ(sorts[0].first, 1);
}

TEST_F(HeaderTest, ChooserGlyphShowsRightOfTheLastSectionOnlyWhenColumnsCanBeChosen) {
    const TColor glyphFrame = ListImages().ColumnChooser.Pixel(0, 0);
    bool canSelect = false;
    int chooserClicks = 0;
    header->OnCanSelectColumns = [&] { return canSelect; };
    header->OnColumnHeaderRightClick = [&] { ++chooserClicks; };
    EXPECT_NE(PixelAt(Render(*header), 304, 4), glyphFrame);
    // The header asks the callback again when it paints, so changing the variable is enough and
    // needs no further call.
    canSelect = true;
    const QImage image = Render(*header);
    EXPECT_EQ(PixelAt(image, 304, 4), glyphFrame);
    // Together with the point at 304, 4 this checks two opposite corners of the glyph, which
    // begins 4 pixels right of the last section.
    EXPECT_EQ(PixelAt(image, 316, 18), glyphFrame);
    test::Click(header, {310, 10});
    EXPECT_EQ(chooserClicks, 1);
}

TEST_F(HeaderTest, SortArrowSitsCentredAndMovesWithThePress) {
    S(0)->SetSortOrder(soUp);
    EXPECT_EQ(PixelAt(Render(*header), 49, 2), 0x6E6753u);
    S(0)->SetPressed(true);
    const QImage pressed = Render(*header);
    // Pressing moves the arrow one pixel right and down, from 49, 2 to 50, 3; the point at 20, 20
    // lies away from it and shows the pressed background.
    EXPECT_EQ(PixelAt(pressed, 50, 3), 0x6E6753u);
    EXPECT_EQ(PixelAt(pressed, 20, 20), 0x69BAFFu);
}

TEST(RowText, CutLeavesTheRoomWithTheEllipsisAndKeepsOneCharacter) {
    test::TMetricsScope metrics(6, 10, 3);
    QImage image(10, 10, QImage::Format_RGB32);
    TCanvas c(&image);
    EXPECT_EQ(CutToFit(c, "ABCDEFGHIJ", 40), "ABC...");
    // Even 5 pixels leave one letter in front of the ellipsis, so the result may be wider than the
    // room given.
    EXPECT_EQ(CutToFit(c, "ABCDEFGHIJ", 5), "A...");
    // Alignment 0 is left with a margin of 5, 1 is right with the same margin, 100 - 30 - 5 = 65,
    // and 2 is centred, (100 - 30) / 2 = 35.
    EXPECT_EQ(AlignedOffset(0, 100, 30), 5);
    EXPECT_EQ(AlignedOffset(1, 100, 30), 65);
    EXPECT_EQ(AlignedOffset(2, 100, 30), 35);
}

} // namespace
} // namespace qelm
