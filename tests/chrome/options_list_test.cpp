/*
 * Checks the options list, which paints menu items as rows: check boxes, a radio button, colour
 * swatches, an indented check box, a separator and a title. The fixture builds one list with fixed
 * row positions, and the tests aim the mouse and pixel probes at those coordinates. A click runs
 * the item's OnClick, which flips its mark and records its caption, so both the action and the
 * repaint can be checked.
 */
#include "chrome/list_images.h"
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "controls/skin_colors.h"
#include "startup/look_values.h"
#include "tests/controls/metrics_scope.h"
#include "tests/controls/render.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;
using test::SendMouse;

// Row tops: check 0, hidden 16 (0 high), separator 16, radio 25, swatches 41 and 57,
// indented check 73, title 89.
struct OptionsListTest : testing::Test {
    // Adds a row whose look depends on the tag: 0 is a check box, 1 a swatch, 2 a radio button, 3
    // a title and 8 an indented check box. The caption "-" makes a separator whatever the swatch
    // tag says, and a negative image index picks the swatch colour.
    TMenuItem* Item(const std::string& caption, int tag, int imageIndex = -1) {
        auto* item = new TMenuItem(&host);
        item->SetCaption(caption);
        item->Tag = tag;
        item->ImageIndex = imageIndex;
        // The item flips its own mark; the list is expected only to call this and show the result
        // on the next painting.
        item->OnClick = [this, item] {
            item->Checked = !item->Checked;
            clicked.push_back(item->Caption());
        };
        list->AddMenuItem(item);
        return item;
    }
    void SetUp() override {
        host.resize(200, 120);
        list = new TXeltOptionsList(&host);
        list->resize(200, 120);
        check = Item("Show &breaks", 0);
        check->Checked = true;
        hidden = Item("Hidden", 0);
        hidden->setVisible(false);
        // The item was hidden after it had joined the list, so the list has to take the change
        // over before the row tops hold.
        list->UpdateCaptions();
        Item("-", 1);
        Item("Radio", 2);
        Item("Unknown", 1, -7);
        Item("Shifts", 1, -11);
        Item("Indented", 8);
        Item("Section", 3);
        host.show();
        QApplication::processEvents();
    }
    // Cuts out the 14 by 14 pixels of a mark, for comparison with the skin's picture.
    QImage Glyph(const QImage& image, int x, int y) const { return image.copy(x, y, 14, 14); }
    test::TMetricsScope metrics{6, 10, 3};
    QWidget host;
    TXeltOptionsList* list = nullptr;
    TMenuItem* check = nullptr;
    TMenuItem* hidden = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(OptionsListTest, AHiddenItemTakesNoRoomAndCannotBeHitOrClicked) {
    EXPECT_EQ(list->ItemRect(1).Height(), 0);
    // The hidden row starts at 16 with no height, so y = 17 already belongs to the separator, row
    // 2, which covers 16 to 24.
    SendMouse(list->viewport(), QEvent::MouseMove, {50, 17});
    EXPECT_EQ(list->HotIndex(), 2);
    test::Click(list->viewport(), {50, 17});
    // The separator's own handler runs: a row without highlight can still be clicked.
    EXPECT_EQ(clicked, std::vector<std::string>{"-"});
}

TEST_F(OptionsListTest, ASeparatorIsANinePixelLineThatNeverHighlights) {
    EXPECT_EQ(list->ItemRect(2).Height(), 9);
    SendMouse(list->viewport(), QEvent::MouseMove, {50, 18});
    const QImage image = Render(*list);
    // The line lies in the middle of the nine pixels, at 16 + 4, and is 50 pixels long, from x =
    // 21 to 70.
    EXPECT_EQ(PixelAt(image, 21, 20), clGray);
    EXPECT_EQ(PixelAt(image, 70, 20), clGray);
    EXPECT_EQ(PixelAt(image, 71, 20), clWhite);
    EXPECT_EQ(PixelAt(image, 20, 20), clWhite);
    // The pointer rests on this row, yet its background stays white.
    EXPECT_EQ(PixelAt(image, 150, 18), clWhite);
}

TEST_F(OptionsListTest, AClickRunsTheItemAndTheRepaintShowsItsNewMark) {
    SendMouse(list->viewport(), QEvent::MouseMove, {50, 8});
    const QImage before = Render(*list);
    EXPECT_EQ(PixelAt(before, 150, 8), SkinHoverColor);
    // Converted first, because images of different formats may not compare equal. Picture 1 is the
    // ticked box under the pointer, and 4 the empty one under the pointer, as the mouse has not
    // left the row after the click.
    EXPECT_EQ(Glyph(before, 3, 1), ListImages().OptionCheckBoxes[1].Image().convertToFormat(before.format()));
    test::Click(list->viewport(), {50, 8});
    EXPECT_EQ(clicked, std::vector<std::string>{"Show &breaks"});
    const QImage after = Render(*list);
    EXPECT_EQ(Glyph(after, 3, 1), ListImages().OptionCheckBoxes[4].Image().convertToFormat(after.format()));
}

TEST_F(OptionsListTest, SwatchesShowTheActivityColours) {
    const QImage image = Render(*list);
    // The swatch has a black outline around its fill.
    EXPECT_EQ(PixelAt(image, 21, 42), clBlack);
    EXPECT_EQ(PixelAt(image, 27, 47), UnknownColor);
    // The shift swatch is split by a white stripe: offsets 4 and 10 from the row top 57 show the
    // colour, 7 and 8 do not.
    EXPECT_EQ(PixelAt(image, 27, 57 + 4), ShiftColor);
    EXPECT_EQ(PixelAt(image, 27, 57 + 7), clWhite);
    EXPECT_EQ(PixelAt(image, 27, 57 + 8), clWhite);
    EXPECT_EQ(PixelAt(image, 27, 57 + 10), ShiftColor);
    EXPECT_EQ(OptionSwatchColor(-2), DriveColor);
    EXPECT_EQ(OptionSwatchColor(-16), CompColor);
}

TEST_F(OptionsListTest, IndentedRowsMoveBy18AndTitlesAreBoldWithoutGlyphOrHighlight) {
    const QImage normal = Render(*list);
    const QImage box = ListImages().OptionCheckBoxes[3].Image().convertToFormat(normal.format());
    // The mark moves from x = 3 to 21. Picture 3 is the empty box without the pointer on it.
    EXPECT_EQ(Glyph(normal, 21, 73 + 1), box);
    EXPECT_EQ(PixelAt(normal, 3, 74), clWhite);
    SendMouse(list->viewport(), QEvent::MouseMove, {150, 95});
    // A title does become the hot row, but is not painted as one.
    EXPECT_EQ(list->HotIndex(), 7);
    const QImage image = Render(*list);
    EXPECT_EQ(PixelAt(image, 150, 95), clWhite);
    const QRect title = test::BoundsWhere(image, test::Darkish, {0, 89, 200, 16});
    // With no mark to make room for, the title text starts where other rows have their glyph.
    EXPECT_GE(title.left(), 3);
    EXPECT_LE(title.left(), 5);
}

} // namespace
} // namespace qelm
