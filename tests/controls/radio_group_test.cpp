/*
 * Covers radio buttons and the group box. Checking a radio button unchecks its siblings, and the
 * tests pin down which widgets count as siblings: same parent, same group index and same class.
 * The remaining tests look at the button's window mask and at the pixels of the group box's
 * caption tab and frame.
 */
#include "controls/skin_colors.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_radio_button.h"
#include "render.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;

TEST(ZeqRadioButton, GroupsByIndexWithinOneParent) {
    QWidget parent, other;
    // a and b share group 0 of one parent, c gets its own index there, and d has a different
    // parent, so only a and b exclude each other.
    TZeqRadioButton a(&parent), b(&parent), c(&parent), d(&other);
    c.SetGroupIndex(1);
    int clicked = 0;
    a.OnClicked = [&] { ++clicked; };
    a.SetChecked(true); // by code: raises OnClicked
    c.SetChecked(true);
    d.SetChecked(true);
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(a.Checked());
    b.SetChecked(true);
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(c.Checked()); // another group
    EXPECT_TRUE(d.Checked()); // another parent
    test::Click(&a, {5, 8}, Qt::RightButton); // any button checks
    EXPECT_TRUE(a.Checked());
    EXPECT_FALSE(b.Checked());
    test::Click(&a, {5, 8});
    // The two calls come from SetChecked at the start and the right click, the times when a went
    // from unchecked to checked.
    EXPECT_EQ(clicked, 2); // clicking the checked one raises nothing
    // The checked button can be reached with Tab, the unchecked one only by clicking, so Tab stops
    // once per group.
    EXPECT_EQ(a.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(b.focusPolicy(), Qt::ClickFocus);
}

TEST(ZeqRadioButton, OtherSiblingWidgetsAreLeftAlone) {
    QWidget parent;
    TZeqRadioButton a(&parent);
    TZeqGroupBox box(&parent);
    box.SetCaption("kept");
    // Created after the box, so the search for siblings has to get past a widget of another class.
    // The parent owns and deletes it.
    auto* after = new TZeqRadioButton(&parent);
    a.SetChecked(true);
    after->SetChecked(true);
    EXPECT_FALSE(a.Checked());
    a.SetChecked(true);
    EXPECT_FALSE(after->Checked());
    // Unchecking a radio button leaves it with ClickFocus, so an unchanged NoFocus shows that the
    // box was not treated as one.
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus) << "a sibling of another class is never unchecked";
}

// A class without its own Q_OBJECT macro reports its base's meta-object, and a search by type
// would then also match siblings that merely share that base.
TEST(ZeqRadioButton, SiblingsOfOtherKindsAreNotTakenForTheGroup) {
    // The group looks its siblings up by type, which goes by the class's own meta-object.
    EXPECT_STREQ(TZeqRadioButton::staticMetaObject.className(), "qelm::TZeqRadioButton");
    QWidget parent;
    auto* box = new TZeqCheckBox(&parent);
    box->SetChecked(true);
    auto* a = new TZeqRadioButton(&parent);
    auto* b = new TZeqRadioButton(&parent);
    a->SetChecked(true);
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    // The check box keeps its mark although two radio buttons beside it were checked in turn.
    EXPECT_TRUE(box->GetChecked());
}

TEST(ZeqRadioButton, WindowIsCutToTheRoundGlyph) {
    QWidget parent;
    TZeqRadioButton radio(&parent);
    radio.SetCaption("Option");
    // The glyph fills columns 0 to 12 and rows 2 to 14, with its centre at (6, 8). Its corners are
    // cut away, while the rows above and the caption to the right stay whole.
    EXPECT_FALSE(radio.mask().contains(QPoint(0, 2)));
    EXPECT_FALSE(radio.mask().contains(QPoint(12, 14)));
    EXPECT_TRUE(radio.mask().contains(QPoint(6, 8)));
    EXPECT_TRUE(radio.mask().contains(QPoint(0, 0))); // above the glyph the control is whole
    EXPECT_TRUE(radio.mask().contains(QPoint(30, 8)));
}

TEST(ZeqGroupBox, CaptionTabAndFrame) {
    QWidget parent;
    TZeqGroupBox box(&parent);
    box.resize(200, 60);
    box.SetParentBackColor(clWhite);
    box.SetCaption("Drivers");
    QImage image = Render(box);
    EXPECT_EQ(PixelAt(image, 5, 8), SkinPressedColor);    // the tab
    EXPECT_EQ(PixelAt(image, 150, 5), clWhite);           // the parent's colour beside it
    EXPECT_EQ(PixelAt(image, 0, 30), SkinBorderColor);    // the frame
    EXPECT_EQ(PixelAt(image, 199, 30), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 100, 30), SkinBackColor);
    EXPECT_EQ(PixelAt(image, 0, 0), clWhite);             // the cut corner

    // The caption is now wider than the box, so the tab must stop at the box's edge instead of
    // following the text.
    box.resize(40, 60);
    box.SetCaption("A caption far wider than the box");
    QImage narrow = Render(box);
    EXPECT_EQ(PixelAt(narrow, 37, 3), SkinPressedColor); // the tab reaches the box's width
    EXPECT_EQ(PixelAt(narrow, 39, 30), SkinBorderColor);
}

} // namespace
} // namespace qelm
