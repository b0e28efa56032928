#include "mainwindow/common/window_boxes.h"

#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "tests/support/config_sandbox.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace qelm {
namespace {

struct TSeenQuestion {
    std::string Text;
    bool NoFocused = false;
    bool Open = false;
};

// Asks while a poll notes the question as it shows and presses the button.
bool AnswerWhile(TWidgetBoxes& boxes, bool yes, TSeenQuestion& seen, const std::function<bool()>& ask) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!QuestionBox.Form || !QuestionBox.Form->isVisible())
            return;
        seen.Text = QuestionBox.Form->LineLabels[0]->Caption();
        seen.NoFocused = QuestionBox.Form->focusWidget() == QuestionBox.Form->NeinKnopf;
        seen.Open = boxes.AnyDialogOpen();
        (yes ? QuestionBox.Form->JaKnopf : QuestionBox.Form->NeinKnopf)->OnClick();
    });
    poll.start(5);
    return ask();
}

class WindowBoxes : public test::TConfigSandbox {
protected:
    QWidget FWindow;
    TWidgetBoxes FBoxes{FWindow};
};

// The window's questions: Yes or No as pressed, No focused where the caller wants it, and an
// open question counts as an open dialog.
TEST_F(WindowBoxes, QuestionsAnswerAsPressedWithTheFocusAsAsked) {
    struct TCase {
        const char* Kind;
        bool Yes;
        bool NoFocused;
        std::function<bool(TWidgetBoxes&)> Ask;
    };
    const TCase cases[] = {
        {"yes/no, Yes focused", true, false, [](TWidgetBoxes& b) { return b.AskYesNo("Delete?", false); }},
        {"yes/no, No focused", false, true, [](TWidgetBoxes& b) { return b.AskYesNo("Delete?", true); }},
        {"confirm", true, true, [](TWidgetBoxes& b) { return b.Confirm("Delete?"); }},
        {"confirm", false, true, [](TWidgetBoxes& b) { return b.Confirm("Delete?"); }},
    };
    FWindow.show();
    for (const TCase& c : cases) {
        TSeenQuestion seen;
        EXPECT_EQ(AnswerWhile(FBoxes, c.Yes, seen, [&] { return c.Ask(FBoxes); }), c.Yes) << c.Kind;
        EXPECT_EQ(seen.Text, "Delete?") << c.Kind;
        EXPECT_EQ(seen.NoFocused, c.NoFocused) << c.Kind;
        EXPECT_TRUE(seen.Open) << c.Kind;
        EXPECT_FALSE(FBoxes.AnyDialogOpen()) << c.Kind;
    }
}

// A question asked before the window shows still comes up and is answered.
TEST_F(WindowBoxes, AQuestionOverTheHiddenWindowStillAsks) {
    TSeenQuestion seen;
    EXPECT_TRUE(AnswerWhile(FBoxes, true, seen, [this] { return FBoxes.AskYesNo("Continue?", true); }));
    EXPECT_EQ(seen.Text, "Continue?");
}

// Closing all with the boxes cancels an open question; closing the listed dialogs leaves it.
TEST_F(WindowBoxes, ClosingAllCancelsTheOpenQuestionOnlyWithTheBoxes) {
    for (const bool withBoxes : {true, false}) {
        bool closed = false;
        QTimer poll;
        // A question the closing left open is answered Yes on the next round.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!QuestionBox.Form || !QuestionBox.Form->isVisible())
                return;
            if (closed)
                QuestionBox.Form->JaKnopf->OnClick();
            else
                FBoxes.CloseAll(withBoxes), closed = true;
        });
        poll.start(5);
        EXPECT_EQ(FBoxes.AskYesNo("Delete?", true), !withBoxes) << (withBoxes ? "with boxes" : "listed only");
    }
}

TEST_F(WindowBoxes, TheWindowIsEnabledAndDisabledAsAsked) {
    EXPECT_EQ(FBoxes.Owner(), &FWindow);
    FBoxes.SetWindowEnabled(false);
    EXPECT_FALSE(FBoxes.WindowEnabled());
    EXPECT_FALSE(FWindow.isEnabled());
    FBoxes.SetWindowEnabled(true);
    EXPECT_TRUE(FBoxes.WindowEnabled());
}

} // namespace
} // namespace qelm
