/*
 * Exercises a modal question dialog from inside its own event loop. A helper queues a callback,
 * then calls the blocking Ask; the callback inspects or answers the open form, and the answer
 * comes back as Ask's result. Answers and focus share the same numbers: 0 for yes, 1 for no and 2
 * for cancel. The buttons shown are chosen by bits, 1, 2 and 4 in that order. Text lines are
 * separated by a vertical bar, and the form's size follows from the lines, the buttons and the
 * optional check box.
 */
#include "controls/xelt_question.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/image.h"
#include "platform/ui/window_messages.h"
#include "render.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "tests/support/shown_text.h"
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qelm {
namespace {

// Runs one question; look is called while it is open and may answer it.
std::uint8_t AskWhile(TXELTQuestion& q, const std::string& text, std::uint8_t buttons, std::uint8_t focused,
                      const std::function<void(TXELTQuestionForm&)>& look, bool box = false,
                      const std::vector<std::string>* captions = nullptr, QWidget* owner = nullptr) {
    // Has to be queued before Ask, which does not return until the question is answered; the timer
    // then fires in the dialog's event loop. The references it captures stay valid because this
    // function is still waiting in Ask.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(q.Form);
        look(*q.Form);
        q.CancelCurrent(); // no-op when look answered already
    });
    // The 3 selects the picture, which is why the layout test expects Images[3] to be the visible
    // one.
    return q.Ask(text, 3, owner, focused, buttons, captions, box);
}

// Sends the key to the focused child as a real key press would go, or to the form itself when no
// child has the focus.
void Key(TXELTQuestionForm& form, int key) {
    QWidget* to = form.focusWidget() ? form.focusWidget() : &form;
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

// Lines(3) gives "Zeile 1|Zeile 2|Zeile 3", without a bar at either end.
std::string Lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? "|" : "") + std::string("Zeile ") + std::to_string(i + 1);
    return text;
}

TEST(Question, LayoutFollowsLinesButtonsAndBox) {
    TXELTQuestion q("Qelm 3");
    // The height is 16 per line plus 120, and 20 more with the box. Of 20 lines only 15 are shown,
    // so 15 * 16 + 120 = 360. An empty text has no lines at all, but the empty parts in "a||b|"
    // count, including the one after the last bar, which makes four.
    struct Case {
        std::string Text;
        std::uint8_t Buttons;
        bool Box;
        int Height;
        int ShownLines;
    } cases[] = {
        {"", 3, false, 120, 0},
        {"", 3, true, 140, 0},
        {Lines(20), 3, false, 15 * 16 + 120, 15},
        {Lines(20), 3, true, 15 * 16 + 140, 15},
        {"a||b|", 3, false, 4 * 16 + 120, 4},
    };
    for (const Case& k : cases) {
        AskWhile(q, k.Text, k.Buttons, 0, [&](TXELTQuestionForm& f) {
            EXPECT_EQ(f.height(), k.Height) << k.Text;
            // That is 357, against 200 + 138 = 338 for the minimum text width.
            EXPECT_EQ(f.width(), 2 * 98 + 23 + 138) << k.Text; // two buttons need more than 200
            int shown = 0;
            // The form keeps its labels between questions, so unused ones must be hidden again.
            // The visible ones are counted rather than the list's length.
            for (TZeqLabel* label : f.LineLabels)
                shown += label->isVisibleTo(&f);
            EXPECT_EQ(shown, k.ShownLines);
            EXPECT_EQ(f.NichtNochMalCB->isVisibleTo(&f), k.Box);
            EXPECT_EQ(f.ButtonPanel->height(), k.Box ? 65 : 45);
            // The button panel stays at the bottom edge even when the box makes it 20 pixels
            // higher.
            EXPECT_EQ(f.ButtonPanel->y(), f.height() - f.ButtonPanel->height());
            // Lines start at 40 and are 16 apart, which puts the third at 72.
            EXPECT_EQ(f.LineLabels[2]->y(), 40 + 2 * 16);
            EXPECT_TRUE(f.Images[3]->isVisibleTo(&f));
            EXPECT_FALSE(f.Images[0]->isVisibleTo(&f));
            EXPECT_EQ(f.TitleBar->Caption(), "Qelm 3");
        }, k.Box);
    }
}

TEST(Question, WideTextWidensTheDialog) {
    TXELTQuestion q("Qelm 3");
    AskWhile(q, "A rather long question line that is wider than two hundred pixels?|short", 3, 0,
             [](TXELTQuestionForm& f) {
                 // The widest line decides the width; the short second one has no influence.
                 EXPECT_EQ(f.width(), f.LineLabels[0]->width() + 138);
                 EXPECT_GT(f.width(), 338);
             });
}

// A name put into a question shows as typed on its line; the question's own bold stays.
TEST(Question, UserTextShowsAsTyped) {
    TXELTQuestion q("Qelm 3");
    const std::string name = "<b>A|B</b> & <u8>C";
    AskWhile(q, LabelLiteral(name) + "||<b>Delete?", 3, 0, [&](TXELTQuestionForm& f) {
        EXPECT_EQ(test::ShownText(*f.LineLabels[0]), name);
        EXPECT_EQ(test::ShownText(*f.LineLabels[2]), "Delete?");
        EXPECT_FALSE(f.LineLabels[3]->isVisibleTo(&f));
    });
}

TEST(Question, ButtonPositionsByTheButtonsShown) {
    TXELTQuestion q("Qelm 3");
    // Buttons are packed from the right in steps of 108: the last visible one starts 110 before
    // the form's right edge, the next 218 and the third 326. Hidden buttons leave no gap, so No
    // sits at 247 when it is last but at 139 when Cancel follows it.
    struct Case {
        std::uint8_t Buttons;
        int Yes, No, Cancel; // left edges of the visible ones, -1 hidden
    } cases[] = {
        {4, -1, -1, 338 - 110},                // one button: 200 + 138
        {3, 357 - 218, 357 - 110, -1},         // two: 2 × 98 + 23 + 138
        {6, -1, 357 - 218, 357 - 110},
        {7, 478 - 326, 478 - 218, 478 - 110}, // three: 3 × 98 + 2 × 23 + 138
    };
    for (const Case& k : cases) {
        AskWhile(q, "?", k.Buttons, 2, [&](TXELTQuestionForm& f) {
            for (auto [button, left] : {std::pair{f.JaKnopf, k.Yes}, {f.NeinKnopf, k.No}, {f.AbbruchKnopf, k.Cancel}}) {
                EXPECT_EQ(button->isVisibleTo(&f), left >= 0) << int(k.Buttons);
                if (left >= 0) {
                    EXPECT_EQ(button->x(), left) << int(k.Buttons);
                }
                EXPECT_EQ(button->y(), 11);
            }
        });
    }
}

TEST(Question, KeysAnswerByFocusAndEscAlwaysCancels) {
    TXELTQuestion q("Qelm 3");
    EXPECT_EQ(AskWhile(q, "?", 3, 1, [](TXELTQuestionForm& f) {
                  // The focused argument 1 puts the focus on No, so Return alone answers 1.
                  EXPECT_EQ(f.focusWidget(), f.NeinKnopf);
                  Key(f, Qt::Key_Return);
              }),
              1);
    EXPECT_EQ(AskWhile(q, "?", 3, 0, [](TXELTQuestionForm& f) { Key(f, Qt::Key_Enter); }), 0);
    EXPECT_EQ(AskWhile(q, "?", 3, 0, [](TXELTQuestionForm& f) {
                  Key(f, Qt::Key_Escape); // Cancel is hidden, Esc still answers 2
              }),
              2);
    EXPECT_EQ(AskWhile(q, "?", 3, 0,
                       [](TXELTQuestionForm& f) {
                           f.NichtNochMalCB->setFocus();
                           Key(f, Qt::Key_Return); // the box has the focus: not an answer
                           EXPECT_TRUE(f.isVisible());
                           f.JaKnopf->setFocus();
                           Key(f, Qt::Key_Return);
                       },
                       true),
              0);
}

TEST(Question, CaptionsReplaceTheLanguagesTextsAsFarAsGiven) {
    // Languages is a global that the dialog takes its texts from. It is reset at the end so that
    // later tests run without it.
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 9);
    Languages->SelectLanguage(9);
    TXELTQuestion q("Qelm 3");
    // Two captions for three buttons: the third button and the check box must fall back to the
    // language's texts.
    const std::vector<std::string> two{"&Sure", "&Never"};
    AskWhile(
        q, "?", 7, 0,
        [](TXELTQuestionForm& f) {
            EXPECT_EQ(f.JaKnopf->Caption(), "&Sure");
            EXPECT_EQ(f.NeinKnopf->Caption(), "&Never");
            EXPECT_EQ(f.AbbruchKnopf->Caption(), "&Cancel");
            EXPECT_EQ(f.NichtNochMalCB->Caption(), "Don't show this question again");
        },
        true, &two);
    // The same question object without captions shows the language's texts again, so replaced
    // captions do not outlast their question.
    AskWhile(q, "?", 7, 0, [](TXELTQuestionForm& f) {
        EXPECT_EQ(f.JaKnopf->Caption(), "&Yes");
        EXPECT_EQ(f.NeinKnopf->Caption(), "&No");
    });
    Languages.reset();
}

TEST(Question, AskAgainFollowsTheBoxOfTheLastQuestion) {
    TXELTQuestion q("Qelm 3");
    EXPECT_TRUE(q.AskAgain);
    EXPECT_EQ(AskWhile(q, "?", 3, 0,
                       [](TXELTQuestionForm& f) {
                           // The box is ticked before the answer, because the answer closes the
                           // form.
                           test::Click(f.NichtNochMalCB, {5, 8});
                           test::Click(f.JaKnopf, {10, 10});
                       },
                       true),
              0);
    EXPECT_FALSE(q.AskAgain);
    // A second question while one is open: 2 at once, AskAgain untouched.
    AskWhile(q, "?", 3, 0, [&](TXELTQuestionForm&) {
        EXPECT_TRUE(q.IsShowing());
        // The inner call returns instead of opening a loop of its own; the outer question stays
        // open and is cancelled by the helper.
        EXPECT_EQ(q.Ask("again?", 3, nullptr, 0, 3), 2);
        // Still false from the question before: opening a new question does not reset the flag.
        EXPECT_FALSE(q.AskAgain);
    });
    // The outer question ended with its box unticked, which turns the flag back on.
    EXPECT_TRUE(q.AskAgain);
    EXPECT_FALSE(q.IsShowing());
}

// Counts the activation messages that reach the widget and passes all events on, so its normal
// behaviour is unchanged.
class ActivationRecorder : public QWidget {
public:
    int Activations = 0;

protected:
    bool event(QEvent* e) override {
        // Ordinary Qt events yield no message, hence the null test before the fields are read.
        if (TMessage* m = WindowMessageOf(e); m && m->Msg == WM_ACTIVATE && m->WParam == WA_ACTIVE)
            ++Activations;
        return QWidget::event(e);
    }
};

TEST(Question, TitleCloseCancelsAndTheOwnerIsActivatedAfterwards) {
    TXELTQuestion q("Qelm 3");
    ActivationRecorder owner;
    // Three quarters of the owner's width lie left of the desktop, and two thirds of its height
    // above it.
    owner.setGeometry(-300, -200, 400, 300);
    EXPECT_EQ(AskWhile(q, "?", 3, 0,
                       [](TXELTQuestionForm& f) {
                           EXPECT_EQ(f.pos(), QPoint(0, 0)); // pushed back onto the desktop
                           test::Click(f.TitleBar->CloseButton(), {9, 9});
                       },
                       false, nullptr, &owner),
              2);
    // Lets events still queued for the owner arrive before they are counted.
    QApplication::processEvents();
    EXPECT_EQ(owner.Activations, 1);
}

TEST(Question, AskYesNoHasNoFocused) {
    // AskYesNo goes through the global QuestionBox, so the helper cannot be used and the callback
    // must close the form itself.
    QTimer::singleShot(0, [] {
        TXELTQuestionForm& f = *QuestionBox.Form;
        EXPECT_EQ(f.JaKnopf->Caption(), "&Yes");
        EXPECT_FALSE(f.AbbruchKnopf->isVisibleTo(&f));
        // No button is focused by hand: Return leads to false only because No already has the
        // focus.
        Key(f, Qt::Key_Return);
    });
    EXPECT_FALSE(AskYesNo(nullptr, "Delete?"));
}

} // namespace
} // namespace qelm
