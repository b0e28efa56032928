/*
 * Tests two small windows: the dialog that asks about a missing data folder, and the notification
 * that fades away. Each dialog case runs Execute on a folder string and checks both the result and
 * what became of the string. The notification tests switch the timer off and call its handler
 * themselves, with a pointer position taken from the fixture, so they depend neither on elapsed
 * time nor on the real mouse. NotifyBox is shared between the tests, which is why TearDown hides
 * its form and gives it back the real pointer.
 */
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/notify_message.h"
#include "dialogs/notify_message_form.h"
#include "dialogs/sel_base_folder_form.h"
#include "platform/shell/folder_dialog.h"
#include "startup/settings.h"
#include "tests/controls/render.h"
#include "tests/dialogs/dialog_sandbox.h"

#include <QCursor>

namespace qelm {
namespace {

using test::PressKey;
using test::WhenReady;

class SmallWindows : public test::TDialogSandbox {};

TEST_F(SmallWindows, MissingDataFolderDialogAnswers) {
    // The folder that the default button is expected to show.
    Settings->DefaultDataFolder = "/home/user/Qelm/";
    struct TCase {
        const char* Name;
        std::function<void(TSelBaseFolderForm&)> Act;
        bool Result;
        std::string Folder;
    } cases[] = {
        {"OK keeps the shown folder", [](TSelBaseFolderForm& f) { f.OKKnopf->OnClick(); }, true,
         "/media/u/gone/"},
        {"default then OK",
         [](TSelBaseFolderForm& f) {
             f.DefaultButton->OnClick();
             PressKey(&f, Qt::Key_Return);
         },
         true, "/home/user/Qelm/"},
        {"browse then OK",
         [](TSelBaseFolderForm& f) {
             // Set only around the click. The answer has no closing slash, but the dialog hands
             // back /tmp/ with one.
             FolderDialogHook = [](const std::string&, std::string& chosen) { return chosen = "/tmp", true; };
             f.BrowseBaseFolder1Button->OnClick();
             FolderDialogHook = nullptr;
             f.OKKnopf->OnClick();
         },
         true, "/tmp/"},
        {"Cancel", [](TSelBaseFolderForm& f) { f.AbbruchKnopf->OnClick(); }, false, "/media/u/gone/"},
        {"Escape",
         [](TSelBaseFolderForm& f) {
             // The default is put in the edit first, so this case shows that leaving with Escape
             // does not carry the edited text into the folder.
             f.DefaultButton->OnClick();
             PressKey(&f, Qt::Key_Escape);
         },
         false, "/media/u/gone/"},
        {"title close", [](TSelBaseFolderForm& f) { f.TitlePanel->OnCloseClicked(); }, false,
         "/media/u/gone/"},
    };
    for (const TCase& c : cases) {
        // The window and the folder string are new for each case, so one case's choice cannot show
        // up in the next.
        TSelBaseFolderForm form;
        std::string folder = "/media/u/gone/";
        WhenReady([&] { return form.isVisible(); },
                  [&] {
                      EXPECT_EQ(form.size(), QSize(560, 194));
                      EXPECT_EQ(form.BaseFolder1Edit->TextUTF8(), "/media/u/gone/");
                      EXPECT_EQ(test::PixelAt(test::Render(form), 300, 140), RGB(240, 240, 248));
                      c.Act(form);
                  });
        EXPECT_EQ(form.Execute(nullptr, folder), c.Result) << c.Name;
        EXPECT_EQ(folder, c.Folder) << c.Name;
    }
}

class Notification : public testing::Test {
protected:
    void SetUp() override {
        // Without a frame the window's outer corner is its geometry's corner: 100 + 800 = 900
        // across and 50 + 600 = 650 down.
        owner.setWindowFlags(Qt::FramelessWindowHint);
        owner.setGeometry(100, 50, 800, 600);
        owner.show();
        NotifyBox.ShowText("3 driver card archives imported.<br><b>One file ignored.</b>", &owner);
        form = NotifyBox.Form();
        // From here on the form only advances when a test calls MouseTimerTimer.
        form->MouseTimer.SetEnabled(false);
        form->PointerPos = [this] { return pointer; };
    }
    // The one notification outlives the test: it must not keep a pointer into it.
    void TearDown() override {
        form->PointerPos = [] { return QCursor::pos(); };
        form->hide();
    }

    QWidget owner;
    TNotifyMessageForm* form = nullptr;
    QPoint pointer{0, 0};
};

TEST_F(Notification, SizesToItsLabelAndSitsInTheOwnersCorner) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->width(), form->MessageLabel->width() + 32);
    EXPECT_EQ(form->height(), form->MessageLabel->height() + 24);
    // In Qt bottomRight lies one pixel inside the far edge, so one is added on each axis to reach
    // 900, 650.
    EXPECT_EQ(form->frameGeometry().bottomRight() + QPoint(1, 1), QPoint(900, 650));
    EXPECT_EQ(form->AlphaBlendValue(), 220);
    EXPECT_EQ(form->MouseTimer.Interval(), 100);
}

TEST_F(Notification, PointerMovesBeyondFivePixelsFadeItOut) {
    // ShowNotice remembered the pointer before the test moved it in; start over from here.
    NotifyBox.ShowText("One file ignored.", &owner);
    // Switched off again after the new message, so that only the calls below move the form on.
    form->MouseTimer.SetEnabled(false);
    // Measured from 0, 0, a move of 5 on both axes at once is still tolerated, so the limit holds
    // for each axis and not for the sum. The 6 below is the first value beyond it.
    pointer = {5, -5};
    form->MouseTimerTimer();
    EXPECT_FALSE(form->Closing());
    pointer = {6, 0};
    form->MouseTimerTimer();
    ASSERT_TRUE(form->Closing());
    EXPECT_EQ(form->MouseTimer.Interval(), 22);
    std::vector<int> alphas;
    // The bound of 30 makes a fade that never ends fail the count below and not hang the test.
    while (form->isVisible() && alphas.size() < 30) {
        form->MouseTimerTimer();
        alphas.push_back(form->AlphaBlendValue());
    }
    // Each step takes 10 off the alpha of 220: the first gives 210 and the 22nd gives 0, where the
    // form hides.
    ASSERT_EQ(alphas.size(), 22u);
    EXPECT_EQ(alphas[0], 210);
    EXPECT_EQ(alphas.back(), 0);
}

TEST_F(Notification, ClickFadesOnceAndANewMessageComesBackAtFullAlpha) {
    test::SendMouse(form, QEvent::MouseButtonPress, {5, 5});
    ASSERT_TRUE(form->Closing());
    form->MouseTimerTimer();
    // A second click during the fade must neither restart nor speed it up: two steps in all give
    // 220 - 20 = 200.
    test::SendMouse(form, QEvent::MouseButtonPress, {5, 5});
    form->MouseTimerTimer();
    EXPECT_EQ(form->AlphaBlendValue(), 200);
    const int oldWidth = form->width();
    NotifyBox.ShowText("A much longer line than the one before, to see the window grow.", &owner);
    EXPECT_FALSE(form->Closing());
    EXPECT_EQ(form->AlphaBlendValue(), 220);
    EXPECT_GT(form->width(), oldWidth);
    // A key press starts the fade just as a click does.
    test::PressKey(form, Qt::Key_A);
    EXPECT_TRUE(form->Closing());
}

} // namespace
} // namespace qelm
