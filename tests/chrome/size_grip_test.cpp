/*
 * Drives a size grip on a shown 400x300 form with synthetic mouse events, then checks the form's
 * size and the corner rectangle the grip reports. The events go to the form itself, so the grip
 * has to react to what its target receives. The tests also cover a disabled grip, a hidden one,
 * and either side being destroyed first.
 */
#include "chrome/xelt_size_grip.h"
#include "platform/ui/form.h"
#include "tests/controls/render.h"
#include <gtest/gtest.h>
#include <memory>

namespace qelm {
namespace {

using test::SendMouse;

// Presses at a point of the form, moves by delta and releases there.
void DragBy(QWidget* w, QPoint from, QPoint delta) {
    SendMouse(w, QEvent::MouseButtonPress, from);
    // A move changes no button, so the event carries NoButton and reports the left button as held.
    // Without the held button it would be a plain hover, not a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + delta), QPointF(w->mapToGlobal(from + delta)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    SendMouse(w, QEvent::MouseButtonRelease, from + delta);
}

struct SizeGripTest : testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>();
        form->resize(400, 300);
        form->show();
    }
    // Held by pointer so that a test can destroy the form while a grip still targets it.
    std::unique_ptr<TForm> form;
};

TEST_F(SizeGripTest, DraggingTheCornerSizesTheWindow) {
    auto* grip = new TXeltSizeGrip(form.get());
    EXPECT_EQ(grip->TargetControl(), form.get());
    // The corner is a 15-pixel square: 400 - 15 = 385 and 300 - 15 = 285.
    EXPECT_EQ(grip->GripRect(), (TRect{385, 285, 400, 300}));
    DragBy(form.get(), {395, 295}, {30, 20});
    EXPECT_EQ(form->size(), QSize(430, 320));
    EXPECT_EQ(grip->GripRect(), (TRect{415, 305, 430, 320}));
}

TEST_F(SizeGripTest, OutsideTheCornerOrDisabledNothingSizes) {
    auto* grip = new TXeltSizeGrip(form.get());
    // The point's y lies in the corner's rows, but x 380 is left of 385, so the press misses.
    DragBy(form.get(), {380, 295}, {30, 20});
    EXPECT_EQ(form->size(), QSize(400, 300));
    grip->SetEnabled(false);
    EXPECT_EQ(grip->GripRect(), TRect{});
    DragBy(form.get(), {395, 295}, {30, 20});
    EXPECT_EQ(form->size(), QSize(400, 300));
    grip->SetEnabled(true);
    DragBy(form.get(), {395, 295}, {30, 20});
    EXPECT_EQ(form->size(), QSize(430, 320));
}

TEST_F(SizeGripTest, HiddenGripKeepsItsCornerUntilTheNextResize) {
    auto* grip = new TXeltSizeGrip(form.get());
    grip->SetVisible(false);
    EXPECT_EQ(grip->GetGripRect(), TRect{});
    // Hiding alone does not disarm the corner: this drag still takes the form from 400x300 to
    // 430x320.
    DragBy(form.get(), {395, 295}, {30, 20});
    EXPECT_EQ(form->size(), QSize(430, 320));
    EXPECT_EQ(grip->GripRect(), TRect{});
    // The point would lie in the corner of a 430x320 form, which starts at (415, 305), so the
    // unchanged size shows that the corner is gone and not that the press missed it.
    DragBy(form.get(), {425, 315}, {10, 10});
    EXPECT_EQ(form->size(), QSize(430, 320));
}

TEST_F(SizeGripTest, FreeingEitherSideFirstLeavesNoDanglingHook) {
    QObject owner;
    auto grip = std::make_unique<TXeltSizeGrip>(&owner);
    EXPECT_EQ(grip->TargetControl(), nullptr); // a non-widget owner gives no target
    grip->SetTargetControl(form.get());
    // The target dies first here, and the grip must then report no target and an empty rectangle.
    form.reset();
    EXPECT_EQ(grip->TargetControl(), nullptr);
    EXPECT_EQ(grip->GripRect(), TRect{});

    TForm other;
    other.resize(400, 300);
    other.show();
    grip->SetTargetControl(&other);
    // Now the grip dies first. The drag would hit its old corner, so the form must no longer pass
    // events to it.
    grip.reset();
    DragBy(&other, {395, 295}, {30, 20});
    EXPECT_EQ(other.size(), QSize(400, 300));
}

} // namespace
} // namespace qelm
