/*
 * Drives the message box through text splitting, layout, ways of closing and results. Showing a
 * box blocks until it closes, so the look at it is queued beforehand with a zero-delay timer that
 * runs in the box's event loop. ShowWhile does this for info boxes, while the test of kinds and
 * owner queues its own timers. Click and Key send their events straight to the widgets, without
 * real mouse or keyboard input.
 */
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/image.h"
#include "platform/ui/window_messages.h"
#include "startup/names_message.h"
#include "tests/support/shown_text.h"
#include "ui/xelt_message.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace qelm {
namespace {

void Click(QWidget* w, QPoint p) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: the left button is down after a
        // press, and none is after the release.
        QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void Key(TXELTMessageForm& form, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    // A key goes to the focused child, as from a real keyboard, and to the form itself when
    // nothing has the focus.
    QApplication::sendEvent(form.focusWidget() ? form.focusWidget() : &form, &e);
}

// Shows one info box; look runs while it is open and closes it, else CloseCurrent does.
bool ShowWhile(TXELTMessage& box, const std::string& text, const std::function<void(TXELTMessageForm&)>& look,
               bool checkBox = false, QWidget* owner = nullptr) {
    QTimer::singleShot(0, [&] {
        // A failed ASSERT leaves only this lambda, not the calling test.
        ASSERT_TRUE(box.Form);
        look(*box.Form);
        box.CloseCurrent();
    });
    return box.ShowInfo(text, owner, checkBox);
}

int ShownLines(TXELTMessageForm& f) {
    int n = 0;
    // isVisibleTo asks whether the label would show if the form did, so the count does not depend
    // on the form being on screen.
    for (TZeqLabel* l : f.Labels)
        n += l->isVisibleTo(&f);
    return n;
}

// Blanks go at the ends of the whole text but stay beside a bar, so the first text is cut to "a |
// b" and then split into "a " and " b". A bar at the end adds an empty last line, while a blank
// text gives no line at all.
TEST(MessageBox, SplitsTrimmedTextAtBars) {
    EXPECT_EQ(SplitLines("  a | b  "), (std::vector<std::string>{"a ", " b"}));
    EXPECT_EQ(SplitLines("a||b|"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_TRUE(SplitLines("   ").empty());
}

// Names, file names and replies listed in a box show as typed, one line each, below the
// program's own bold header.
TEST(MessageBox, ListedUserTextShowsAsTyped) {
    // Each name holds something the box could take for markup, an access key or a line bar.
    const std::vector<std::string> names{"<b>Anna</b> Berg", "A < B", "Smith & Sons",
                                         "R&D; <u8>x<br>y",  "a|b",   "&lt;&&"};
    TXELTMessage box("Qelm 3");
    ShowWhile(box, NamesMessage("<b>Rejected", names), [&](TXELTMessageForm& f) {
        // One header and six names. If the bar inside a name still split lines, there would be
        // eight.
        ASSERT_EQ(ShownLines(f), 7);
        EXPECT_EQ(test::ShownText(*f.Labels[0]), "Rejected");
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(test::ShownText(*f.Labels[i + 1]), names[i]) << i;
    });
}

TEST(MessageBox, GeometryByLinesAndBox) {
    TXELTMessage box("Qelm 3");
    std::string twelve;
    for (int i = 0; i < 12; ++i)
        twelve += (i ? "|" : "") + std::to_string(i);
    // The height is 16 for each line plus 100, or plus 120 with the check box. At least two and at
    // most ten lines count: an empty text gives 2 * 16 + 100 = 132, and twelve lines give 10 * 16
    // + 100 = 260.
    struct Case {
        std::string Text;
        bool CheckBox;
        int Lines, Height;
    } cases[] = {
        {"one|two|three", false, 3, 3 * 16 + 100}, {"", false, 0, 2 * 16 + 100},
        {"short", false, 1, 2 * 16 + 100},         {twelve, false, 10, 10 * 16 + 100},
        {"one|two|three", true, 3, 3 * 16 + 120},
    };
    for (const Case& k : cases) {
        ShowWhile(
            box, k.Text,
            [&](TXELTMessageForm& f) {
                EXPECT_EQ(f.width(), 338) << k.Text;
                EXPECT_EQ(f.height(), k.Height) << k.Text;
                EXPECT_EQ(ShownLines(f), k.Lines) << k.Text;
                EXPECT_EQ(f.Labels[1]->y(), 40 + 16);
                EXPECT_EQ(f.NichtNochMalCB->isVisibleTo(&f), k.CheckBox);
                EXPECT_EQ(f.OKKnopf->x(), 338 - 98 - 12);
                EXPECT_EQ(f.OKKnopf->Caption(), "&OK");
                EXPECT_TRUE(f.Images[1]->isVisibleTo(&f));
                EXPECT_FALSE(f.Images[2]->isVisibleTo(&f));
                EXPECT_EQ(f.ButtonPanel->y() + f.ButtonPanel->height(), f.height());
                EXPECT_EQ(f.TitleBar->Caption(), "Qelm 3");
            },
            k.CheckBox);
    }
    // The width is that of the widest line plus 138, but not below 338, so a line counts once it
    // is wider than 338 - 138 = 200 pixels.
    ShowWhile(box, "A line long enough to be wider than two hundred pixels in Tahoma|x",
              [](TXELTMessageForm& f) {
                  EXPECT_EQ(f.width(), f.Labels[0]->width() + 138);
                  EXPECT_GT(f.width(), 338);
              });
}

// CloseCurrent and the title bar's button give true; Return, Escape and OK give false. ShowWhile
// still calls CloseCurrent after a key or click has closed the box, and that late call must not
// change the result.
TEST(MessageBox, ResultTellsWhetherItWasClosedFromOutside) {
    TXELTMessage box("Qelm 3");
    EXPECT_TRUE(ShowWhile(box, "x", [](TXELTMessageForm&) {}));
    EXPECT_FALSE(ShowWhile(box, "x", [](TXELTMessageForm& f) { Key(f, Qt::Key_Return); }));
    EXPECT_FALSE(ShowWhile(box, "x", [](TXELTMessageForm& f) { Key(f, Qt::Key_Escape); }));
    EXPECT_FALSE(ShowWhile(box, "x", [](TXELTMessageForm& f) { Click(f.OKKnopf, {10, 10}); }));
    EXPECT_TRUE(ShowWhile(box, "x", [](TXELTMessageForm& f) { Click(f.TitleBar->CloseButton(), {9, 9}); }));
    EXPECT_FALSE(box.IsShowing());
    box.CloseCurrent(); // nothing open: nothing happens
}

TEST(MessageBox, SecondBoxIsRefusedWhileOneIsOpen) {
    TXELTMessage box("Qelm 3");
    ShowWhile(box, "first", [&](TXELTMessageForm&) {
        EXPECT_TRUE(box.IsShowing());
        // False is also the result of a box closed with OK, so IsShowing is checked as well to see
        // that the first box stayed open.
        EXPECT_FALSE(box.ShowError("second", nullptr));
        EXPECT_TRUE(box.IsShowing());
    });
}

// Each box sets ShowAgain anew: the ticked one makes it false, and the next, without a check box,
// makes it true again. A caller has to read it before another box is shown.
TEST(MessageBox, ShowAgainFollowsTheTickOfTheLastBox) {
    TXELTMessage box("Qelm 3");
    ShowWhile(
        box, "x",
        [](TXELTMessageForm& f) {
            EXPECT_EQ(f.NichtNochMalCB->Caption(), "Don't show this message again");
            Click(f.NichtNochMalCB, {5, 8});
            Key(f, Qt::Key_Return);
        },
        true);
    EXPECT_FALSE(box.ShowAgain);
    ShowWhile(box, "x", [](TXELTMessageForm&) {});
    EXPECT_TRUE(box.ShowAgain);
}

class Owner : public QWidget {
public:
    int Activations = 0;

protected:
    bool event(QEvent* e) override {
        // WindowMessageOf gives null for an event that carries no window message, hence the test
        // before the message is read.
        if (TMessage* m = WindowMessageOf(e); m && m->Msg == WM_ACTIVATE)
            ++Activations;
        return QWidget::event(e);
    }
};

TEST(MessageBox, KindsPicturesAndOwnerPlacement) {
    TXELTMessage box("Qelm 3");
    Owner owner;
    // The owner's centre is at -100 + 150 = 50. A box 338 wide centred there would start at 50 -
    // 169 = -119, so it is moved to the screen edge at 0.
    owner.setGeometry(-100, 50, 300, 400);
    QTimer::singleShot(0, [&] {
        TXELTMessageForm& f = *box.Form;
        EXPECT_TRUE(f.Images[2]->isVisibleTo(&f));
        EXPECT_EQ(f.x(), 0); // centred over an owner near the left edge
        box.CloseCurrent();
    });
    box.ShowError("error", &owner);
    // Queued only after the first box has closed, or it would fire in that box's event loop.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(box.Form->Images[0]->isVisibleTo(box.Form));
        box.CloseCurrent();
    });
    box.ShowWarning("warning", &owner);
    QApplication::processEvents();
    // One activation for each of the two boxes closed over this owner.
    EXPECT_EQ(owner.Activations, 2);
}

} // namespace
} // namespace qelm
