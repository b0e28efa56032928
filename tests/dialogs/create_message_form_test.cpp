/*
 * Drives the message composer with synthetic key events and direct button handler calls, with no
 * user present. Each test calls Run, which executes the form modally, performs the test's action
 * from the event loop and returns Execute's result, while a timer closes message boxes and logs
 * their first line. Topic and text go in and come back through the same references, so checks
 * after Run see what the dialog left there.
 */
#include "dialogs/create_message_form.h"

#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "controls/zeq_tnt_memo.h"
#include "ui/xelt_message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace qelm {
namespace {

// Delivers the event synchronously, so its effect is visible on return; sendEvent takes no
// ownership, which is why a stack event will do.
void Press(QWidget* to, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
}

class CreateMessageForm : public testing::Test {
protected:
    // The composer for "Jörg Müller" over topic and text, with `act` run once it is shown; cancelled
    // unless `act` closed it. Message boxes it shows are closed and their first line kept.
    bool Run(std::string& topic, std::string& text, const std::function<void()>& act) {
        // Polls from whichever event loop is running, so it also reaches a box opened inside the
        // form's own loop. Being local, it stops when Run returns.
        QTimer boxes;
        QObject::connect(&boxes, &QTimer::timeout, [this] {
            if (MsgBox.Form && MsgBox.Form->isVisible()) {
                FShown.push_back(MsgBox.Form->Labels[0]->Caption());
                MsgBox.CloseCurrent();
            }
        });
        boxes.start(5);
        // Has to be queued before Execute, which blocks until the form closes; the delay of 0 runs
        // it on an early pass of that loop.
        QTimer::singleShot(0, &FForm, [this, act] {
            act();
            // A form still open after the action would keep Execute from returning, so it is
            // cancelled here.
            if (FForm.isVisible())
                FForm.AbbruchKnopfClick();
        });
        return FForm.Execute(nullptr, "Jörg Müller", topic, text);
    }
    void Type(QWidget* to, const QString& typed) {
        // The key code is 0, so only the event's text carries the character.
        for (QChar c : typed)
            Press(to, 0, QString(c));
    }
    // Runs the OK button and lets the event loop close the box it may show.
    void ClickOk() {
        FForm.OKKnopfClick();
        // The pass count bounds the wait, so a box that stays open cannot hang the test here.
        for (int pass = 0; pass < 20 && MsgBox.IsShowing(); ++pass)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QPlainTextEdit* Memo() { return FForm.MsgMemo->EditControl(); }

    TCreateMessageForm FForm;
    // Grows over the whole test, so back() is the latest box.
    std::vector<std::string> FShown;
};

TEST_F(CreateMessageForm, NewMessageNeedsTopicAndTextAndKeepsThemUntrimmed) {
    std::string topic, text;
    EXPECT_TRUE(Run(topic, text, [&] {
        EXPECT_EQ(FForm.width(), 615);
        EXPECT_EQ(FForm.height(), 515);
        EXPECT_EQ(FForm.CaptionLabel->Caption(), "Create a message for a Ostrand user");
        EXPECT_EQ(FForm.RecipientLabel->Caption().toStdString(), "Jörg Müller");
        EXPECT_EQ(FForm.focusWidget(), FForm.TopicEdit);
        // Blanks alone count as no topic, yet they stay in the field: "Prüfung " typed next makes
        // it "  Prüfung ".
        Type(FForm.TopicEdit, "  ");
        ClickOk();
        EXPECT_EQ(FShown, std::vector<std::string>{"Please enter the topic of the message."});
        EXPECT_TRUE(FForm.isVisible());
        Type(FForm.TopicEdit, "Prüfung ");
        Memo()->insertPlainText(" \n ");
        ClickOk();
        EXPECT_EQ(FShown.back(), "Please enter the text of the message.");
        EXPECT_TRUE(FForm.isVisible());
        Memo()->insertPlainText("morgen\nfrüh");
        ClickOk();
    }));
    EXPECT_EQ(topic, "  Prüfung ");
    EXPECT_EQ(text, " \n morgen\nfrüh");
}

TEST_F(CreateMessageForm, EditingShowsTheMessageAndCancelKeepsIt) {
    const struct {
        const char* Topic;
        const char* Text;
        const char* Heading;
    } cases[] = {
        {"Tour", "Text", "Edit a message for a Ostrand user"},
        {"Tour", "", "Edit a message for a Ostrand user"},
        {"", "", "Create a message for a Ostrand user"},
    };
    // The same form runs for each case, so each run must reload heading and topic; the last one
    // has to replace an earlier "Tourx" with nothing.
    for (const auto& c : cases) {
        std::string topic = c.Topic, text = c.Text;
        EXPECT_FALSE(Run(topic, text, [&] {
            EXPECT_EQ(FForm.CaptionLabel->Caption(), c.Heading);
            EXPECT_EQ(FForm.TopicEdit->TextUTF8(), c.Topic);
            Type(FForm.TopicEdit, "x");
            Press(FForm.TopicEdit, Qt::Key_Escape);
            EXPECT_FALSE(FForm.isVisible());
        }));
        EXPECT_EQ(topic, c.Topic);
        EXPECT_EQ(text, c.Text);
    }
}

TEST_F(CreateMessageForm, RefusesCharactersBeyondTheLimitsAndCutsAPaste) {
    // One character below the topic limit of 80 and two below the text limit of 5000. In the topic
    // "a" fits and "b" is refused; in the text "a" makes 4999, the paste "xyz" is cut to "x" and
    // "q" is refused.
    std::string topic(79, 'T'), text(4998, 'm');
    std::string help;
    FForm.OnHelp = [&](const std::string& page) { help = page; };
    EXPECT_TRUE(Run(topic, text, [&] {
        FForm.TopicEdit->SetCaretIndex(79);
        Type(FForm.TopicEdit, "ab");
        Memo()->moveCursor(QTextCursor::End);
        Type(Memo(), "a");
        Memo()->insertPlainText("xyz");
        Type(Memo(), "q");
        Press(FForm.TopicEdit, Qt::Key_F1);
        ClickOk();
    }));
    EXPECT_EQ(topic, std::string(79, 'T').append("a"));
    EXPECT_EQ(text, std::string(4998, 'm').append("ax"));
    EXPECT_EQ(help, "39_driver_messages.htm");
}

} // namespace
} // namespace qelm
