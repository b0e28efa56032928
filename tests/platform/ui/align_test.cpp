/*
 * Aligns children in a real parent widget and checks their geometry before and after a resize. Top
 * and bottom children stack inwards from their edges in creation order, and the client child takes
 * what is left.
 */
#include "platform/ui/align.h"
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace qelm {
namespace {

QWidget* AlignedChild(QWidget* parent, TAlign align, int height) {
    auto* child = new QWidget(parent);
    child->resize(10, height);
    SetAlign(child, align);
    return child;
}

TEST(Align, ChildrenFollowTheirParentWhenItIsResized) {
    QWidget parent;
    parent.resize(200, 100);
    QWidget* top1 = AlignedChild(&parent, alTop, 20);
    QWidget* top2 = AlignedChild(&parent, alTop, 10);
    QWidget* client = AlignedChild(&parent, alClient, 5);
    QWidget* bottom1 = AlignedChild(&parent, alBottom, 15);
    QWidget* bottom2 = AlignedChild(&parent, alBottom, 5);
    parent.show();
    QApplication::processEvents();
    // The tops use 20 + 10 = 30 and the bottoms 15 + 5 = 20, which leaves 50 of 100, although the
    // client was created before the bottoms.
    EXPECT_EQ(client->geometry(), QRect(0, 30, 200, 50));

    parent.resize(400, 300);
    QApplication::processEvents();

    EXPECT_EQ(top1->geometry(), QRect(0, 0, 400, 20));
    EXPECT_EQ(top2->geometry(), QRect(0, 20, 400, 10));
    // The first bottom child sits at the edge, 300 - 15 = 285, and the second above it at 280.
    EXPECT_EQ(bottom1->geometry(), QRect(0, 285, 400, 15));
    EXPECT_EQ(bottom2->geometry(), QRect(0, 280, 400, 5));
    EXPECT_EQ(client->geometry(), QRect(0, 30, 400, 250));
}

} // namespace
} // namespace qelm
