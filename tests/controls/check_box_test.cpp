/*
 * Drives a TZeqCheckBox through synthetic mouse and key events and through its setters, then reads
 * back its state, its width, its clicks and its painted glyph. User input and code end in the same
 * state, and OnClick tells of changes from both. Each test declares the parent before the box, so
 * the box is destroyed first and the parent never deletes a child that lives on the stack.
 */
#include "controls/glyph_sheets.h"
#include "controls/skin_colors.h"
#include "controls/zeq_check_box.h"
#include "render.h"
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <vector>

namespace qelm {
namespace {

using test::Click;
using test::PixelAt;
using test::Render;
using test::SendMouse;

TEST(ZeqCheckBox, ClicksCycleThroughGrayedWhenAllowed) {
    QWidget parent;
    TZeqCheckBox box(&parent);
    box.SetCaption("Diese Frage nicht wieder stellen.");
    std::vector<TCheckBoxState> seen;
    // Reads the state inside the handler, so the box must hold its new state before it raises
    // OnClick.
    box.OnClick = [&] { seen.push_back(box.State()); };
    box.SetAllowGrayed(true);
    for (int i = 0; i < 3; ++i)
        Click(&box, {5, 8});
    EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
    box.SetAllowGrayed(false);
    Click(&box, {5, 8});
    EXPECT_TRUE(box.GetChecked());
    // Grayed counts as not checked, although the state has just changed away from cbChecked.
    box.SetState(cbGrayed);
    EXPECT_FALSE(box.GetChecked());
}

TEST(ZeqCheckBox, GlyphShowsStateAndLook) {
    QWidget parent;
    TZeqCheckBox box(&parent);
    box.SetCaption("x");
    // Compares the glyph, painted two rows down at the left edge, with one cell of the sheet. The
    // column is the look and the row is the state's numeric value, so the order of TCheckBoxState
    // must match the sheet's rows.
    auto glyphMatches = [&](int column, int row) {
        QImage image = Render(box);
        for (int y = 0; y < GlyphSize; ++y)
            for (int x = 0; x < GlyphSize; ++x)
                if (PixelAt(image, x, y + 2) != CheckBoxGlyphs().Pixel(column * GlyphSize + x, row * GlyphSize + y))
                    return false;
        return true;
    };
    EXPECT_TRUE(glyphMatches(gcNormal, cbUnchecked));
    box.SetChecked(true);
    EXPECT_TRUE(glyphMatches(gcNormal, cbChecked));
    box.SetDown(true);
    EXPECT_TRUE(glyphMatches(gcPressed, cbChecked));
    box.SetDown(false);
    box.setEnabled(false);
    box.SetState(cbGrayed);
    EXPECT_TRUE(glyphMatches(gcDisabled, cbGrayed));
}

TEST(ZeqCheckBox, ReleaseOutsideDoesNotToggle) {
    QWidget parent;
    TZeqCheckBox box(&parent);
    box.SetCaption("box");
    SendMouse(&box, QEvent::MouseButtonPress, {5, 8});
    EXPECT_TRUE(box.Down());
    // 20 pixels past ClickWidth is off the clickable part, so the pressed look goes before the
    // release.
    SendMouse(&box, QEvent::MouseMove, {box.ClickWidth() + 20, 8});
    EXPECT_FALSE(box.Down());
    SendMouse(&box, QEvent::MouseButtonRelease, {box.ClickWidth() + 20, 8});
    EXPECT_EQ(box.State(), cbUnchecked);
    SendMouse(&box, QEvent::MouseButtonPress, {5, 8});
    SendMouse(&box, QEvent::MouseMove, {box.ClickWidth() + 20, 8});
    SendMouse(&box, QEvent::MouseMove, {6, 8}); // back on before the release
    SendMouse(&box, QEvent::MouseButtonRelease, {6, 8});
    EXPECT_EQ(box.State(), cbChecked);
}

TEST(ZeqCheckBox, ReadOnlyIgnoresUserButFollowsCode) {
    QWidget parent;
    TZeqCheckBox box(&parent);
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    box.SetReadOnly(true);
    Click(&box, {5, 8});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
    EXPECT_EQ(box.State(), cbUnchecked);
    box.SetChecked(true);
    box.SetChecked(true); // unchanged: nothing raised
    // The one click comes from SetChecked: read-only stops the user, not the notification for a
    // change by code.
    EXPECT_EQ(clicks, 1);
    box.SetReadOnly(false);
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
    EXPECT_EQ(box.State(), cbUnchecked);
}

TEST(ZeqCheckBox, BlankCaptionKeepsWidthAndIsClickableAcrossIt) {
    QWidget parent;
    TZeqCheckBox box(&parent);
    box.SetCaption("  ");
    EXPECT_EQ(box.width(), 97);
    // With a blank caption the clickable part reaches at least to x = 90 of the 97 pixels.
    Click(&box, {90, 8});
    EXPECT_TRUE(box.GetChecked());
    box.SetCaption("ab");
    EXPECT_EQ(box.width(), box.ClickWidth());
    EXPECT_LT(box.width(), 97);
}

} // namespace
} // namespace qelm
