/*
 * Opens the token window on a temporary archive and checks its two text lines for different card
 * readers and token states, the boxes it raises and the question asked before a token changes its
 * owner. Run shows the window and performs the test's action while it is open. Boxes and questions
 * opened by that action wait for an answer, so a test arranges the answer before the call that
 * brings them up.
 */
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "controls/jaqo_label.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "reportforms/create_token_form.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"
#include "ui/xelt_message.h"
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// The window prepares a token for Jana Novak; Jörg Müller holds one.
class TokenWindow : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Jana = Add("013_D1", "Jana", "Novak");
        Add("013_D2", "Jörg", "Müller");
    }
    static TDriverData* Add(const char* key, const char* first, const char* surname) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->FirstNames = first;
        driver->Surname = surname;
        return DriversTable->Add(std::move(driver));
    }
    // Execute returns only when the window is closed, so the action is arranged first and runs
    // inside it. The window is closed afterwards if the action left it open; otherwise the test
    // would never end.
    void Run(const std::vector<std::string>& readers, const std::function<void(TCreateTokenForm&)>& act) {
        TCreateTokenForm form;
        test::WhenReady([&] { return form.isVisible(); },
                        [&] {
                            act(form);
                            if (form.isVisible())
                                form.CloseButtonClick();
                        });
        form.Execute(nullptr, *Jana, readers);
    }
    static std::pair<std::string, std::string> Lines(const TCreateTokenForm& form) {
        return {form.Label5->CaptionUTF8(), form.Label6->CaptionUTF8()};
    }

    test::TTempDir FRoot;
    // Takes FRoot's path, so FRoot must stand before it: members are built in this order and
    // destroyed in the reverse.
    test::TArchiveSandbox FArchive{FRoot.Path()};
    TDriverData* Jana = nullptr;
};

TEST_F(TokenWindow, TheReadersDecideTheFirstLines) {
    using TLines = std::pair<std::string, std::string>;
    // The reader's name decides: the virtual one alone is not enough, but one contactless reader
    // among several is. The later call with a name in capitals shows that case does not matter.
    const struct {
        std::vector<std::string> Readers;
        TLines Shown;
    } cases[] = {
        {{}, {"Cannot find a card reader.", "Please connect an appropriate card reader to the system."}},
        {{"Test Virtual Reader 00 00"},
         {"Cannot find an appropriate card reader.",
          "Please connect an appropriate card reader to the system."}},
        {{"Test Virtual Reader 00 00", "Test Contactless Reader 00 01"},
         {"Take an unused token and place it centered on the card reader.", ""}},
    };
    for (const auto& c : cases)
        Run(c.Readers, [&](TCreateTokenForm& form) {
            EXPECT_EQ(Lines(form), c.Shown);
            EXPECT_EQ(form.CreateTokenDriverLabel->Caption(), "Jana Novak");
            EXPECT_EQ(form.GetDriverId(), "013_D1");
            EXPECT_EQ(form.width(), TCreateTokenForm::FormWidth);
        });
    // A reader that appears later switches the open window.
    Run({}, [&](TCreateTokenForm& form) {
        form.CheckReaders({"ACS ACR122 CONTACTLESS"});
        EXPECT_EQ(Lines(form).first, "Take an unused token and place it centered on the card reader.");
    });
}

TEST_F(TokenWindow, StatesShowTheirLines) {
    // One window goes through the states in turn, so both lines have to be set each time: after
    // state 4 with a known owner, the unknown owner's empty second line must replace the name.
    // 013_GONE is a key that no driver has.
    Run({"Test Contactless Reader 00 00"}, [&](TCreateTokenForm& form) {
        const struct {
            int State;
            std::string Driver;
            std::pair<std::string, std::string> Shown;
        } cases[] = {
            {1, "", {"The used card reader is not supported.", "Please use an appropriate card reader ."}},
            {2, "", {"Token found.", "The token is being checked..."}},
            {4, "013_D2", {"This token is already assigned to the following driver:", "Jörg Müller"}},
            {4, "013_GONE", {"This token is already assigned to another driver.", ""}},
            {5, "", {"Token found.", "The token is being personalized..."}},
            {6, "", {"The token is not valid.", "Please use genuine tokens only."}},
            {8, "", {"Unable to access the token.", "Please remove the token and try again."}},
        };
        for (const auto& c : cases) {
            form.ShowTokenState(c.State, c.Driver);
            EXPECT_EQ(Lines(form), c.Shown) << c.State;
        }
    });
}

// State 10 keeps the window after its box; state 9 closes it after its box.
TEST_F(TokenWindow, WrittenClosesAndFailedStays) {
    std::vector<std::string> boxes;
    // Call this before the state that opens a box: the box waits for its answer inside
    // ShowTokenState, and only what was arranged beforehand can read its text and press OK.
    const auto answerBox = [&] {
        test::WhenReady([] { return MsgBox.Form && MsgBox.Form->isVisible(); },
                        [&] {
                            boxes.push_back(MsgBox.Form->Labels[0]->Caption());
                            MsgBox.Form->OKKnopf->OnClick();
                        });
    };
    bool stayed = false, closed = false;
    Run({"Test Contactless Reader 00 00"}, [&](TCreateTokenForm& form) {
        answerBox();
        form.ShowTokenState(10);
        stayed = form.isVisible();
        answerBox();
        form.ShowTokenState(9);
        // Lets waiting events run, so that a close still under way is finished before the window
        // is looked at.
        QApplication::processEvents();
        closed = !form.isVisible();
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Unable to access the token.", "Token successfully created."}));
}

TEST_F(TokenWindow, ReassignAsksOnlyForAKnownOwner) {
    Run({"Test Contactless Reader 00 00"}, [&](TCreateTokenForm& form) {
        // An empty or unknown owner gives true without a question. Were one asked here, nothing
        // would answer it and the test would hang.
        EXPECT_TRUE(form.ConfirmReassign(""));
        EXPECT_TRUE(form.ConfirmReassign("013_GONE"));
        for (bool yes : {false, true}) {
            // Stays -1 if the question never shows; 1 means that No holds the focus, so accepting
            // the box without choosing does not reassign the token.
            int focused = -1;
            test::WhenReady([] { return QuestionBox.Form != nullptr; },
                            [&] {
                                focused =
                                    QuestionBox.Form->focusWidget() == QuestionBox.Form->NeinKnopf ? 1 : 0;
                                (yes ? QuestionBox.Form->JaKnopf : QuestionBox.Form->NeinKnopf)->OnClick();
                            });
            EXPECT_EQ(form.ConfirmReassign("013_D2"), yes);
            EXPECT_EQ(focused, 1);
        }
        // Escape goes to the window itself; Run then closes it only if it is still visible.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &escape);
    });
}

} // namespace
} // namespace qelm
