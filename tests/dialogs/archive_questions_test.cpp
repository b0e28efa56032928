/*
 * Checks the yes/no questions about archiving, deleting and deactivating. Each one runs modally,
 * so a test registers with WhenReady what to do once the form shows, then calls Execute and
 * compares its result and the settings afterwards. The boxes "always" and "never" stand for two
 * settings, one that says whether to ask and one that says whether to act without asking; much of
 * the document's checking is about when the boxes are read from these settings and when they are
 * written back.
 */
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "dialogs/archive_dialogs.h"
#include "dialogs/ask_deactivate_form.h"
#include "dialogs/ask_del_form.h"
#include "dialogs/ask_save_form.h"
#include "platform/ui/open_dialogs.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/dialogs/dialog_sandbox.h"
#include <QApplication>

namespace qelm {
namespace {

using test::PressKey;
using test::WhenReady;

class ArchiveQuestions : public test::TDialogSandbox {};

// Runs the question and hands it to `look` once it shows.
template <class TFormClass, class TArg>
bool Ask(TFormClass& form, TArg arg, const std::function<void(TFormClass&)>& look) {
    // Registered before Execute, which blocks until the form closes. A form that `look` leaves
    // open is closed here, so a failed check cannot hang the run. Callers name TFormClass
    // themselves, because it cannot be deduced from a lambda passed for a std::function.
    WhenReady([&form] { return form.isVisible(); },
              [&] {
                  look(form);
                  if (form.isVisible())
                      form.CloseButtonClick();
              });
    return form.Execute(nullptr, arg);
}

TEST_F(ArchiveQuestions, SaveMessageFollowsTheDaysAndTheAlwaysBoxCSaveAfter) {
    struct TCase {
        int Days;
        std::string Message;
    } cases[] = {
        {0, "According to the current settings, the data of any inserted driver card should be archived on "
            "enquiry."},
        {1, "The driver card has not been archived since yesterday on this computer."},
        {7, "The driver card has not been archived since 7 days on this computer."},
        {30000, "The driver card has not been archived yet on this computer."},
    };
    // The days in the caption of the always box come from this setting, not from the days passed
    // to the question, which only choose the message.
    Settings->CSaveAfter = 7;
    for (const TCase& c : cases) {
        TAskSaveForm form;
        Ask<TAskSaveForm>(form, c.Days, [&](TAskSaveForm& f) {
            EXPECT_EQ(f.MessageLabel->CaptionUTF8(), c.Message);
            EXPECT_EQ(f.AlwaysBox->Caption(),
                      "Always archive all cards after 7 days without additional queries");
            EXPECT_EQ(f.size(), QSize(444, 173));
        });
    }
}

TEST_F(ArchiveQuestions, DeleteQuestionNamesTheKeyOrTheImportFolder) {
    for (bool fromKey : {true, false}) {
        TAskDelForm form;
        Ask<TAskDelForm>(form, fromKey, [&](TAskDelForm& f) {
            EXPECT_EQ(f.QuestionLabel->CaptionUTF8(),
                      fromKey ? "Do you want to delete the copied files from the download key now?"
                              : "Do you want to delete the copied files from the import folder now?");
            EXPECT_EQ(f.width(), 500);
        });
    }
}

TEST_F(ArchiveQuestions, BoxesMapToTheTwoSettingsOnlyThroughYesAndNo) {
    // Yes and No both store the boxes: Auto becomes Always, and Ask becomes false if either box is
    // checked. "Enter on No with always" thus returns false but still leaves Ask false and Auto
    // true. Escape and closing the window leave both settings as they were.
    struct TCase {
        const char* Name;
        bool Always, Never;
        int Key; // 0: Yes button, 1: No button, 2/3: Enter on Yes/No, 4: the window closed, else a key
        bool Result, Ask, Auto;
    } cases[] = {
        {"No with never", false, true, 1, false, false, false},
        {"Yes with always", true, false, 0, true, false, true},
        {"Yes with neither", false, false, 0, true, true, false},
        {"Escape with always", true, false, Qt::Key_Escape, false, true, false},
        {"Enter on Yes with never", false, true, 2, true, false, false},
        {"Enter on No with always", true, false, 3, false, false, true},
        {"closed with always", true, false, 4, false, true, false},
    };
    for (const TCase& c : cases) {
        // Set anew for each case, since the one before may have changed them; both boxes must
        // therefore open unchecked.
        Settings->AskSaveArchive = true;
        Settings->AutoSaveArchive = false;
        TAskSaveForm form;
        const bool result = Ask<TAskSaveForm>(form, 3, [&](TAskSaveForm& f) {
            EXPECT_FALSE(f.AlwaysBox->GetChecked());
            f.AlwaysBox->SetChecked(c.Always);
            f.NeverBox->SetChecked(c.Never);
            if (c.Key == 0)
                f.YesButton->OnClick();
            else if (c.Key == 1)
                f.NoButton->OnClick();
            else if (c.Key == 2 || c.Key == 3) {
                (c.Key == 2 ? f.YesButton : f.NoButton)->setFocus();
                PressKey(&f, Qt::Key_Return);
            } else if (c.Key == 4)
                f.close();
            else
                PressKey(&f, c.Key);
        });
        EXPECT_EQ(result, c.Result) << c.Name;
        EXPECT_EQ(Settings->AskSaveArchive, c.Ask) << c.Name;
        EXPECT_EQ(Settings->AutoSaveArchive, c.Auto) << c.Name;
    }
}

TEST_F(ArchiveQuestions, BoxesOpenFromTheSettingsAndExcludeEachOther) {
    // Not asking but acting automatically opens the form with "always" checked. Checking "never"
    // afterwards must clear it, as the two cannot hold together.
    Settings->AskDelKey = false;
    Settings->AutoDelKey = true;
    TAskDelForm form;
    Ask<TAskDelForm>(form, true, [](TAskDelForm& f) {
        EXPECT_TRUE(f.AlwaysBox->GetChecked());
        EXPECT_FALSE(f.NeverBox->GetChecked());
        f.NeverBox->SetChecked(true);
        EXPECT_FALSE(f.AlwaysBox->GetChecked());
    });
}

TEST_F(ArchiveQuestions, AdvancedPartGrowsAndShrinksInFivePixelSteps) {
    TAskSaveForm form;
    Ask<TAskSaveForm>(form, 3, [](TAskSaveForm& f) {
        EXPECT_EQ(f.AdvancedLabel->CaptionUTF8(), "<a>Show advanced options</a>");
        // The link click has to switch the timer on itself. The loops below then call its handler
        // directly instead of waiting 10 ms for each step.
        f.AdvancedTimer.SetEnabled(false);
        f.AdvancedLabelLinkClicked();
        EXPECT_EQ(f.AdvancedTimer.Interval(), 10);
        std::vector<int> heights;
        while (f.AdvancedTimer.Enabled()) {
            // While the height changes the form takes no input, and the boxes appear only when the
            // full height is reached.
            EXPECT_FALSE(f.isEnabled());
            EXPECT_FALSE(f.AlwaysBox->isVisibleTo(&f));
            f.AdvancedTimerTimer();
            heights.push_back(f.height());
        }
        ASSERT_EQ(heights.size(), 20u); // 173 + 19 × 5 = 268, then 269
        EXPECT_EQ(heights[0], 178);
        EXPECT_EQ(heights.back(), 269);
        EXPECT_TRUE(f.isEnabled());
        EXPECT_TRUE(f.AlwaysBox->isVisibleTo(&f));
        EXPECT_EQ(f.AdvancedLabel->CaptionUTF8(), "<a>Hide advanced options</a>");
        // The same link folds the part away again, back to the starting height.
        f.AdvancedLabelLinkClicked();
        while (f.AdvancedTimer.Enabled())
            f.AdvancedTimerTimer();
        EXPECT_EQ(f.height(), 173);
        EXPECT_FALSE(f.AlwaysBox->isVisibleTo(&f));
    });
}

TEST_F(ArchiveQuestions, SettingsLinkRereadsTheBoxesOnlyAfterAConfirmedOptionsDialog) {
    Settings->AskSaveArchive = true;
    TAskSaveForm form;
    int opened = 0;
    form.OnOpenSettings = [&](int category) {
        EXPECT_EQ(category, 2);
        ++opened;
        // The settings change on both visits, but only the second returns true. The first must
        // leave the always box unchecked; the second reads the settings again, and a CSaveAfter of
        // 1 gives "daily" in the caption instead of a number of days.
        Settings->AskSaveArchive = false;
        Settings->AutoSaveArchive = true;
        Settings->CSaveAfter = 1;
        return opened == 2;
    };
    Ask<TAskSaveForm>(form, 3, [](TAskSaveForm& f) {
        f.SettingsLabelLinkClicked();
        EXPECT_FALSE(f.AlwaysBox->GetChecked());
        f.SettingsLabelLinkClicked();
        EXPECT_TRUE(f.AlwaysBox->GetChecked());
        EXPECT_EQ(f.AlwaysBox->Caption(), "Always archive all cards daily without additional queries");
    });
}

// AskSaveCard does not hand out its form, so it is looked up as the active modal widget. The
// result is null when there is none or when it is a form of another type.
TAskSaveForm* ShownSaveForm() {
    return dynamic_cast<TAskSaveForm*>(QApplication::activeModalWidget());
}

TEST_F(ArchiveQuestions, ConfirmedSaveQuestionWritesTheRegistryAtOnce) {
    Settings->AskSaveArchive = true;
    WhenReady([] { return ShownSaveForm() != nullptr; },
              [] {
                  EXPECT_FALSE(AskSaveCard(nullptr, 1)) << "a second question while one is open";
                  ShownSaveForm()->AlwaysBox->SetChecked(true);
                  ShownSaveForm()->YesButton->OnClick();
              });
    // Blocks until the code registered above has pressed Yes. The question must then no longer be
    // listed as open, or the next one would be refused like the nested call.
    EXPECT_TRUE(AskSaveCard(nullptr, 30000));
    EXPECT_FALSE(TOpenDialogs::Instance().IsOpen("TAskSaveForm"));
    // The second arguments are the opposite of the expected values, so a read that merely falls
    // back on them fails the test.
    EXPECT_FALSE(RegReadBool("AskSaveArchive", true));
    EXPECT_TRUE(RegReadBool("AutoSaveArchive", false));
}

TEST_F(ArchiveQuestions, DeactivationTakesTheTypedNumber) {
    // The starting number is brought into 30 to 9999 for display: 10 shows as 30 and 100000 as
    // 9999. A typed 5 is still accepted, so the lower limit does not apply to input. Without a
    // confirmed number `days` keeps its starting value, 100000 and not the 9999 shown.
    struct TCase {
        int Start;
        std::string Shown;
        std::string Typed;
        int Key;
        bool Result;
        int Days;
    } cases[] = {
        {10, "30", "5", Qt::Key_Return, true, 5},
        {100000, "9999", "", Qt::Key_Return, false, 100000},
        {100, "100", "12", Qt::Key_Escape, false, 100},
    };
    for (const TCase& c : cases) {
        TAskDeactivateForm form;
        int days = c.Start;
        WhenReady([&] { return form.isVisible(); },
                  [&] {
                      EXPECT_EQ(form.DaysEdit->TextUTF8(), c.Shown);
                      form.DaysEdit->SetTextUTF8(c.Typed);
                      PressKey(&form, c.Key);
                      if (form.isVisible()) // OK refused an empty edit
                          form.CancelButtonClick();
                  });
        EXPECT_EQ(form.Execute(nullptr, days), c.Result) << c.Typed;
        EXPECT_EQ(days, c.Days) << c.Typed;
    }
}

TEST_F(ArchiveQuestions, DeactivationEditTakesDigitsOnly) {
    TAskDeactivateForm form;
    // Characters other than digits are left out one by one, and the digits after them are kept.
    // This also holds for text set by code, before the form is shown.
    form.DaysEdit->SetTextUTF8("1a2-3");
    EXPECT_EQ(form.DaysEdit->TextUTF8(), "123");
}

} // namespace
} // namespace qelm
