/*
 * Opens the options form at a given category and checks navigation, saving, change flags, keys,
 * hints and layout. Run performs a step in the open form and returns its result, while RunOk is
 * used where the settings are to be taken over; Settings and Changes are then checked after the
 * form has closed. The fixture supplies the first form, and a test that opens the form again calls
 * NewForm before doing so.
 */
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/options_archive_page.h"
#include "dialogs/options_company_page.h"
#include "dialogs/options_ftp_page.h"
#include "dialogs/options_view_page.h"
#include "dialogs/setting_hints.h"
#include "dialogs/settings_list.h"
#include "platform/shell/folder_dialog.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/controls/render.h"
#include "tests/dialogs/options_fixture.h"
#include <QStackedWidget>
#include <filesystem>

namespace qelm {
namespace {

using test::PixelAt;

class OptionenForm : public test::TOptionsFixture {};

TEST_F(OptionenForm, StartCategorySelectsItsEntryAndPage) {
    // Category, list entry and page are three separate numberings: category 8 selects entry 9 and
    // page 11. An unknown category such as 99 falls back to entry 1 and page 1, the same as
    // category 2.
    struct TCase {
        int Category, Entry, Page;
    } cases[] = {{2, 1, 1}, {10, 0, 0}, {8, 9, 11}, {1, 5, 3}, {99, 1, 1}, {6, 3, 4}, {11, 10, 7}};
    for (const TCase& c : cases) {
        NewForm();
        // Neither index can be -1 in the table, so a step that never ran fails the checks.
        int entry = -1, page = -1;
        Run(std::uint8_t(c.Category), [&] {
            entry = Form->FSettingsList->SelectedIndex();
            page = Form->Notebook1->currentIndex();
        });
        EXPECT_EQ(entry, c.Entry) << c.Category;
        EXPECT_EQ(page, c.Page) << c.Category;
    }
    EXPECT_EQ(TOptionenForm::CategoryCaption("Arch"), "Archiving");
}

// OK reports a changed evaluation even if nothing was edited; the other flags need a real change.
TEST_F(OptionenForm, OkWithoutAChangeReportsOnlyTheEvaluationAndKeepsTheSettings) {
    // Saving and loading first puts the settings through storage, so that the copy taken below
    // differs from the result only by what OK does.
    Settings->FTPPort = 2121;
    Settings->CRemindAfter = 9;
    Settings->FileExtension = "c1b";
    Settings->Save();
    Settings->Load();
    const TZeqAppSettings before = *Settings;
    ASSERT_TRUE(RunOk(2));
    EXPECT_TRUE(Changes.EvaluationChanged);
    EXPECT_FALSE(Changes.ZoneChanged || Changes.DataFolder1Changed || Changes.DataFolder2Changed ||
                 Changes.ImportFolderChanged || Changes.MessageFolderChanged);
    EXPECT_EQ(Settings->DataFolder1, before.DataFolder1);
    EXPECT_EQ(Settings->FTPPort, 2121);
    EXPECT_EQ(Settings->CRemindAfter, 9);
    // Set in lower case above, the extension is expected in upper case afterwards.
    EXPECT_EQ(Settings->FileExtension, "C1B");
    EXPECT_EQ(Settings->HandleOutdatedFiles, before.HandleOutdatedFiles);
    EXPECT_EQ(Settings->AskSaveArchive, before.AskSaveArchive);
    EXPECT_EQ(Settings->EmailUseDefault, before.EmailUseDefault);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(OptionenForm, OnlyTheTimeZoneValuesSetTheZoneFlag) {
    // Summer time is on beforehand, so one toggle has to store false.
    ASSERT_TRUE(RunOk(1, [&] { Form->View->SommerzeitCB->Toggle(); }));
    EXPECT_TRUE(Changes.ZoneChanged);
    EXPECT_TRUE(Changes.EvaluationChanged);
    EXPECT_FALSE(Settings->UseSummerTime);

    NewForm();
    // A view setting outside the time zone group: it is stored, but must not set the zone flag.
    ASSERT_TRUE(RunOk(1, [&] { Form->View->DateFormatComboBox->SetItemIndex(2); }));
    EXPECT_FALSE(Changes.ZoneChanged);
    EXPECT_EQ(Settings->DateFormat, 2);
}

TEST_F(OptionenForm, BrowsedDataFolderIsStoredWithASlashAndFlagged) {
    const std::string chosen = (FRoot / "new").string();
    std::filesystem::create_directories(chosen);
    // Takes the place of the folder dialog, which would otherwise wait for a user. Returning true
    // means that a folder was chosen.
    FolderDialogHook = [&](const std::string&, std::string& folder) {
        folder = chosen;
        return true;
    };
    const bool ok = RunOk(2, [&] { Form->Archive->BrowseBaseFolder1Button->OnClick(); });
    // Reset before the assertion, which leaves the test on failure; the hook refers to the local
    // chosen and must not outlive it.
    FolderDialogHook = nullptr;
    ASSERT_TRUE(ok);
    EXPECT_TRUE(Changes.DataFolder1Changed);
    EXPECT_FALSE(Changes.DataFolder2Changed);
    EXPECT_EQ(Settings->DataFolder1, chosen + "/");
}

// Enter depends on the focus: in an edit it moves the focus on, on the OK button it confirms.
TEST_F(OptionenForm, KeysCancelConfirmMoveOnAndAskForHelp) {
    EXPECT_FALSE(Run(2, [&] { Press(Form.get(), Qt::Key_Escape); }));
    EXPECT_FALSE(Form->isVisible());

    NewForm();
    QWidget* next = nullptr;
    Run(5, [&] {
        Form->FTP->EditFTPServer->setFocus();
        Press(Form->FTP->EditFTPServer, Qt::Key_Return);
        next = QApplication::focusWidget();
    });
    EXPECT_NE(next, Form->FTP->EditFTPServer);

    NewForm();
    EXPECT_TRUE(Run(2, [&] {
        Form->OKKnopf->setFocus();
        Press(Form->OKKnopf, Qt::Key_Return);
    }));

    // Categories 3, 8 and 10 have no topic of their own here and lead to the overview page.
    const std::pair<int, const char*> topics[] = {
        {1, "81_settings_view.htm"},     {2, "82_settings_archive.htm"},   {4, "83_settings_email.htm"},
        {5, "84_settings_ftp.htm"},      {6, "85_settings_reports.htm"},   {7, "86_settings_outdated.htm"},
        {3, "80_settings_overview.htm"}, {10, "80_settings_overview.htm"}, {8, "80_settings_overview.htm"}};
    for (const auto& [category, topic] : topics) {
        NewForm();
        // Cleared for each category, so that the size check proves one request per key press.
        HelpTopics.clear();
        Run(std::uint8_t(category), [&] { Press(Form.get(), Qt::Key_F1); });
        ASSERT_EQ(HelpTopics.size(), 1u) << category;
        EXPECT_EQ(HelpTopics[0], topic);
    }
}

TEST_F(OptionenForm, HoverHintsFollowTheControlUnderThePointer) {
    Run(5, [&] {
        MoveOver(Form->FTP->EditFTPServer);
        EXPECT_EQ(Form->FTP->HintLabel->CaptionUTF8(), "Enter the name of the FTP server here.");
    });
    NewForm();
    Run(10, [&] {
        MoveOver(Form->Company->CCompanyEdit);
        EXPECT_EQ(Form->Company->HintLabel->CaptionUTF8(), "Enter the name of your company here.");
        // The label has no hint of its own, so moving onto it must replace the company hint with
        // the general one.
        MoveOver(Form->Company->CompanyLabel);
        const std::string general =
            "Move the mouse pointer over a certain setting to get additional information.";
        EXPECT_EQ(Form->Company->HintLabel->CaptionUTF8(), general);
        EXPECT_EQ(Form->FTP->HintLabel->CaptionUTF8(), general);
        EXPECT_EQ(Form->Archive->HintLabel->CaptionUTF8(), general);
    });
    // Joined hints and a number without text.
    EXPECT_EQ(SettingHintText(2763), LangText(2763) + " " + LangText(2764));
    EXPECT_EQ(SettingHintText(999999), "");
}

TEST_F(OptionenForm, FrameGeometryAndColours) {
    Run(2, [&] {
        EXPECT_EQ(Form->size(), QSize(892, 590));
        EXPECT_EQ(Form->TitlePanel->height(), 25);
        EXPECT_EQ(Form->CapPanel->geometry(), QRect(0, 25, 892, 35));
        EXPECT_EQ(Form->ButtonPanel->geometry(), QRect(0, 545, 892, 45));
        EXPECT_EQ(Form->LeftColumn->width(), 197);
        // The sizes add up: title 25, caption bar 35, pages 485 and button bar 45 make 590.
        // Across, 197 for the left column and 694 for the pages leave one pixel of the 892.
        EXPECT_EQ(Form->Notebook1->size(), QSize(694, 485));
        EXPECT_EQ(Form->CapLabel->Caption(), "Application settings");
        EXPECT_EQ(Form->OKKnopf->width(), 113);
        const QImage image = Form->grab().toImage();
        // Column 197 is the single pixel next to the left column. The second point, at y 64, lies
        // just below the caption bar, which ends at 60.
        EXPECT_EQ(PixelAt(image, 197, 300), TColor(0xF8F0F0));
        EXPECT_EQ(PixelAt(image, 200, 64), TColor(0xF6EDEA));
    });
}

} // namespace
} // namespace qelm
