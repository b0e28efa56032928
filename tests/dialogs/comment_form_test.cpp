/*
 * Types into the comment dialog and checks when OK is available, what Execute reports and what
 * happens to the caller's text. Each test passes its steps to Run, which queues them before the
 * modal Execute starts and cancels the dialog if they left it open. The one form of the fixture is
 * reused for several runs within a test, so every Execute has to start from the text it is given.
 */
#include "dialogs/comment_form.h"

#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "startup/languages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace qelm {
namespace {

void Press(QWidget* to, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
}

class CommentForm : public testing::Test {
protected:
    // The dialog over `text`, with `act` run once it is shown; cancelled unless `act` closed it.
    bool Run(std::string& text, const std::function<void()>& act) {
        // A zero-delay timer fires as soon as Execute runs its event loop, when the dialog is up.
        // Queuing it afterwards would be too late, because Execute blocks.
        QTimer::singleShot(0, &FForm, [this, act] {
            act();
            if (FForm.isVisible())
                FForm.AbbruchKnopfClick();
        });
        return FForm.Execute(nullptr, text);
    }

    void Type(const QString& typed) {
        // Key code 0 leaves the text as the sole content of the event, so letters without a key
        // code of their own can be typed too. The focus is looked up for each character.
        for (QChar c : typed)
            Press(FForm.focusWidget(), 0, QString(c));
    }

    TCommentForm FForm;
};

TEST_F(CommentForm, OkNeedsMoreThanBlanks) {
    std::string text;
    EXPECT_FALSE(Run(text, [&] {
        EXPECT_EQ(FForm.width(), 595);
        EXPECT_EQ(FForm.height(), 140);
        EXPECT_EQ(FForm.CommentLabel->Caption(), LangText(1932));
        EXPECT_FALSE(FForm.OKKnopf->isEnabled());
        // Return must not get round the disabled OK button, neither with an empty text nor with
        // blanks alone.
        Press(FForm.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(FForm.isVisible());
        Type("   ");
        EXPECT_FALSE(FForm.OKKnopf->isEnabled());
        Press(FForm.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(FForm.isVisible());
        Type("x");
        EXPECT_TRUE(FForm.OKKnopf->isEnabled());
    }));
    EXPECT_EQ(text, "");
}

// Execute returns true just when the accepted text differs from the original: "Oil" confirmed
// untouched gives false, while one trailing blank counts as a change and is kept.
TEST_F(CommentForm, TellsWhetherTheTextChangedByteForByte) {
    const struct {
        const char* Before;
        const char* Typed;
        bool Changed;
        const char* After;
    } cases[] = {
        {"Oil", "", false, "Oil"},
        {"Oil", " ", true, "Oil "},
        {"", "Ölwechsel Ωμέγα", true, "Ölwechsel Ωμέγα"},
        {"Öl", "x", true, "Ölx"},
    };
    for (const auto& c : cases) {
        std::string text = c.Before;
        const bool changed = Run(text, [&] {
            // With the caret at the end the typed text is appended, as the expected results
            // assume.
            FForm.CommentEdit->SetCaretIndex(FForm.CommentEdit->Text().size());
            Type(QString::fromUtf8(c.Typed));
            Press(FForm.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(changed, c.Changed) << c.Before << "+" << c.Typed;
        EXPECT_EQ(text, c.After) << c.Before << "+" << c.Typed;
    }
}

TEST_F(CommentForm, CancelAndEscapeKeepTheText) {
    std::string text = "Oil";
    EXPECT_FALSE(Run(text, [&] {
        // Escape closes the dialog itself, so Run has nothing left to cancel. The second run below
        // takes the other way out, through the cancel button.
        Type("x");
        Press(FForm.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(FForm.isVisible());
    }));
    EXPECT_EQ(text, "Oil");
    EXPECT_FALSE(Run(text, [&] { Type("y"); }));
    EXPECT_EQ(text, "Oil");
}

TEST_F(CommentForm, TakesSixtyCharacters) {
    std::string text(59, 'a');
    EXPECT_TRUE(Run(text, [&] {
        FForm.CommentEdit->SetCaretIndex(59);
        // 59 characters leave room for one more: "b" fits as the sixtieth and "c" is dropped.
        Type("bc");
        FForm.OKKnopfClick();
    }));
    EXPECT_EQ(text, std::string(59, 'a').append("b"));
}

} // namespace
} // namespace qelm
