/*
 * Exercises the options dialog page by page. A test opens a category by number through Run or
 * RunOk, sets controls in the callback, and afterwards checks the global Settings, ProfilesList or
 * CompanyTable and the messages the fixture recorded. Expectations inside the callback see the
 * open dialog; those after it see what OK stored or what cancel left. A test that opens another
 * dialog calls NewForm first. The conversions for ports, profile boxes and gradient colours are
 * also called directly, with no control involved.
 */
#include "archive/company_table.h"
#include "archive/profiles_list.h"
#include "controls/jaqo_edit.h"
#include "controls/xelt_label.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_radio_button.h"
#include "dialogs/color_swatch.h"
#include "dialogs/options_archive_page.h"
#include "dialogs/options_company_page.h"
#include "dialogs/options_ftp_page.h"
#include "dialogs/options_outdated_page.h"
#include "dialogs/options_profiles_page.h"
#include "dialogs/options_reminders_page.h"
#include "dialogs/options_vantor_page.h"
#include "dialogs/options_view_page.h"
#include "dialogs/reset_question_form.h"
#include "platform/shell/folder_dialog.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "tests/dialogs/options_fixture.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class OptionsPages : public test::TOptionsFixture {
protected:
    // Creates the folder and returns it with a trailing slash, so that callers can append a
    // subfolder name directly, as in other + "i/".
    std::string Folder(const std::string& name) {
        fs::create_directories(FRoot / name);
        return (FRoot / name).string() + "/";
    }
    std::string ProfileFile() { return (First() / "Data" / TProfilesList::ProfileFileName).string(); }
};

TEST_F(OptionsPages, DayCaptionsFollowTheDayEdits) {
    Run(2, [&] {
        TArchivePage& page = *Form->Archive;
        // 1 reads as daily and 7 is put into the text, while 0 and an empty edit both read as
        // always. Clearing the field therefore gives the same caption as typing 0.
        const std::tuple<const char*, const char*, const char*> cases[] = {
            {"1", "Archive daily", "Ask daily"},
            {"7", "Always archive after 7 day(s)", "Ask after 7 day(s)"},
            {"0", "Always archive", "Always ask"},
            {"", "Always archive", "Always ask"}};
        for (const auto& [days, always, ask] : cases) {
            page.CAlwaysEdit->SetTextUTF8(days);
            page.CAskEdit->SetTextUTF8(days);
            Form->UpdateDayCaptions();
            EXPECT_EQ(page.CAlwaysRB->Caption(), always) << days;
            EXPECT_EQ(page.CAskRB->Caption(), ask) << days;
        }
        EXPECT_EQ(ExtensionItemCaption("DDD"), "DDD (Rest of Europe)");
        EXPECT_EQ(ExtensionItemCaption("C1B"), "C1B (France)");
        EXPECT_EQ(ExtensionItemCaption("TGD"), "TGD (Spain)");
    });
}

TEST_F(OptionsPages, RadioGroupsMapBothWays) {
    // Two flags stand for three radio buttons: both off is Never, the Auto flag is Always and the
    // Ask flag is Ask. Saving starts at Never and deleting at Always, so loading is checked before
    // the callback picks other buttons to check storing.
    Settings->AskSaveArchive = false;
    Settings->AutoSaveArchive = false;
    Settings->AskDelKey = false;
    Settings->AutoDelKey = true;
    Settings->Save();
    ASSERT_TRUE(RunOk(2, [&] {
        EXPECT_TRUE(Form->Archive->CNeverRB->Checked());
        EXPECT_TRUE(Form->Archive->DelAlwaysRB->Checked());
        Form->Archive->CAskRB->SetChecked(true);
        Form->Archive->DelNeverRB->SetChecked(true);
    }));
    EXPECT_TRUE(Settings->AskSaveArchive);
    EXPECT_FALSE(Settings->AutoSaveArchive);
    // Never is stored as both flags off, so the AutoDelKey set at the start has to be cleared as
    // well.
    EXPECT_FALSE(Settings->AskDelKey || Settings->AutoDelKey);
}

TEST_F(OptionsPages, ExtensionAgainstTheCompanyCountryOffersTheRecommendedOne) {
    ASSERT_TRUE(RunOk(2, [&] {
        // Index 17 is France, as the question below shows, and extension index 2 is something
        // other than the C1B recommended for it. The touched flag is set directly, so the test
        // does not depend on SetItemIndex counting as a choice by the user.
        Form->Company->CCountryCombo->SetItemIndex(17);
        Form->Archive->cbFileExtension->SetItemIndex(2);
        Form->ExtensionTouched = true;
    }));
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0],
              "The selected file extension for driver card data files is not|recommended for the "
              "selected country (France).|The recommended file extension is C1B.||Should the file "
              "extension be changed to C1B ?");
    // Answers is empty, so the question is answered Yes and the recommended extension replaces the
    // selected one.
    EXPECT_EQ(Settings->FileExtension, "C1B");
}

TEST_F(OptionsPages, FolderChecksOnOkStopAtTheFirstFailure) {
    const std::string data = Settings->DataFolder1;
    // The link lets the first case name one directory by two different paths, a match that
    // comparing the strings would miss.
    fs::create_directory_symlink(First(), FRoot / "link");
    const std::string other = Folder("other");
    // Each case breaks one rule. Text is the id of the expected error, or 0 where a question is
    // expected instead and is answered No. The folders under /proc cannot be created because
    // procfs takes no new directories.
    struct TCase {
        const char* Name;
        bool DoubleSave;
        std::string Backup, Import1, Import2, Message;
        int Text; // 0: a question
    } cases[] = {
        {"one folder in two spellings", true, (FRoot / "link").string() + "/", "", "", "", 2839},
        {"backup inside data", true, data + "b/", "", "", "", 3126},
        {"one drive", true, other, "", "", "", 0},
        {"import cannot be created", false, "", "/proc/i/", "", "", 3127},
        {"message cannot be created", false, "", "", "", "/proc/m/", 3128},
        {"nested imports", false, "", other + "i/", other + "i/j/", "", 3564},
        {"import is the message folder", false, "", other + "i/", "", other + "i/", 3129},
        {"import inside data", false, "", data + "imp/", "", "", 3130},
    };
    for (const TCase& c : cases) {
        NewForm();
        Errors.clear();
        Questions.clear();
        // Set anew for each case, since a case that ends in an error may leave the answer unused
        // in the queue. In the one drive case this No keeps the dialog open, just as an error
        // does.
        Answers = {false};
        const bool ok = Run(2, [&] {
            TArchivePage& page = *Form->Archive;
            // Moves to another page first, so that index 1 after OK comes from the failed check
            // and not from the category the dialog was opened on.
            Form->ShowPage(0);
            page.cbDoubleSave->SetChecked(c.DoubleSave);
            page.BaseFolder2Edit->SetTextUTF8(c.Backup);
            page.ImportFolderEdit1->SetTextUTF8(c.Import1);
            page.ImportFolderEdit2->SetTextUTF8(c.Import2);
            page.MessageFolderEdit->SetTextUTF8(c.Message);
            Form->OKKnopfClick();
            EXPECT_TRUE(Form->isVisible()) << c.Name;
            EXPECT_EQ(Form->Notebook1->currentIndex(), 1) << c.Name;
        });
        EXPECT_FALSE(ok) << c.Name;
        if (c.Text) {
            ASSERT_EQ(Errors.size(), 1u) << c.Name;
            EXPECT_EQ(Errors[0], LangText(c.Text)) << c.Name;
        } else {
            ASSERT_EQ(Questions.size(), 1u) << c.Name;
            // The comparison covers just the opening text of the question, so what follows that
            // prefix is not checked.
            EXPECT_EQ(Questions[0].substr(0, LangText(2840).size()), LangText(2840));
        }
    }
    NewForm();
    Errors.clear();
    // With double save off, a backup folder equal to the data folder is accepted and stored,
    // although the first case above refuses one directory used for both.
    ASSERT_TRUE(RunOk(2, [&] {
        Form->Archive->cbDoubleSave->SetChecked(false);
        Form->Archive->BaseFolder2Edit->SetTextUTF8(data);
    }));
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Settings->DataFolder2, data);
}

TEST_F(OptionsPages, OutdatedFolderAndHandling) {
    // Replaces the folder picker's result with the CFilesPath folder. The page refuses that choice
    // with an error and keeps the text already in the edit.
    FolderDialogHook = [&](const std::string&, std::string& folder) {
        folder = Settings->CFilesPath();
        return true;
    };
    Run(7, [&] {
        Form->OutdatedFiles->OutdatedFolderEdit->SetTextUTF8("/kept/");
        Form->OutdatedFiles->OutdatedBrowseButtonClick();
        EXPECT_EQ(Form->OutdatedFiles->OutdatedFolderEdit->TextUTF8(), "/kept/");
    });
    // The hook is global and its lambda refers to this test, so it must be cleared before the test
    // object goes away.
    FolderDialogHook = nullptr;
    EXPECT_EQ(Errors, std::vector<std::string>{LangText(2256)});
    for (int handling = 0; handling < 4; ++handling) {
        NewForm();
        ASSERT_TRUE(RunOk(7, [&] {
            TOutdatedPage& page = *Form->OutdatedFiles;
            // The array order matches the stored number: 0 asks, 1 does nothing, 2 deletes and 3
            // moves. Reordering it would pair the buttons with the wrong values.
            TZeqRadioButton* radios[] = {page.BackupAskUserRB, page.BackupNothingRB, page.BackupDeleteRB,
                                         page.BackupMoveRB};
            radios[handling]->SetChecked(true);
            page.OutdatedFolderEdit->SetTextUTF8(handling == 3 ? "" : "/x");
        }));
        // A move without a folder cannot run: the user is asked instead.
        EXPECT_EQ(Settings->HandleOutdatedFiles, handling == 3 ? 0 : handling);
    }
}

TEST_F(OptionsPages, FtpAndVantorPorts) {
    ASSERT_TRUE(RunOk(5, [&] {
        Form->FTP->EditFTPPort->SetTextUTF8("");
        // Typing goes through the key handler one character at a time, so letters and the space
        // are dropped: "a 21b21" leaves 2121.
        Type(Form->FTP->EditFTPPort, "a 21b21");
        EXPECT_EQ(Form->FTP->EditFTPPort->TextUTF8(), "2121");
        // Text set from code keeps its blanks until OK. The port then reads as 2121 and the server
        // name is trimmed, but the user name is stored with its blanks.
        Form->FTP->EditFTPPort->SetTextUTF8(" 2121 ");
        Form->FTP->EditFTPServer->SetTextUTF8("  ftp.example  ");
        Form->FTP->EditFTPUserName->SetTextUTF8(" user ");
    }));
    EXPECT_EQ(Settings->FTPPort, 2121);
    EXPECT_EQ(Settings->FTPServer, "ftp.example");
    EXPECT_EQ(Settings->FTPUserName, " user ");
    NewForm();
    ASSERT_TRUE(RunOk(5, [&] { Form->FTP->EditFTPPort->SetTextUTF8(""); }));
    EXPECT_EQ(Settings->FTPPort, 21);
    // The reverse case: an empty edit is stored as 21, but a stored 0 is shown as an empty edit.
    Settings->FTPPort = 0;
    NewForm();
    Run(5, [&] { EXPECT_EQ(Form->FTP->EditFTPPort->TextUTF8(), ""); });

    // Port 0, a number above 65535 and an empty text all fall back to 80, while 8080 is in range
    // and stays as typed.
    for (const char* text : {"0", "70000", ""})
        EXPECT_EQ(VantorPortWhenLeft(text), "80") << text;
    EXPECT_EQ(VantorPortWhenLeft("8080"), "8080");
    NewForm();
    ASSERT_TRUE(RunOk(8, [&] { Form->Vantor->VantorServerPortEdit->SetTextUTF8(""); }));
    EXPECT_EQ(Settings->VantorPort, 80);
}

TEST_F(OptionsPages, VantorTestReportsWhatTheServerAnswered) {
    // Four clicks pass through the outcomes in turn: no server name entered yet, a library file
    // that does not exist, a server that answers with a time, and the same server once the time is
    // gone. That makes three errors and one information message, the latter from the third click.
    Run(8, [&] {
        TVantorPage& page = *Form->Vantor;
        page.VantorTestButtonClick();
        page.LibraryFile = (FRoot / "ZeqVantor.so").string();
        page.VantorServerNameEdit->SetTextUTF8("server");
        page.VantorTestButtonClick();
        page.LibraryFile = QELM_VANTOR_STAND_IN;
        // Environment variables belong to the whole process, so both are unset before the callback
        // ends; otherwise later tests would see them.
        setenv("QELM_VANTOR_SERVER", Folder("server").c_str(), 1);
        setenv("QELM_VANTOR_TIME", "2015,4,7,14,35,10", 1);
        page.VantorTestButtonClick();
        unsetenv("QELM_VANTOR_TIME");
        page.VantorTestButtonClick();
        unsetenv("QELM_VANTOR_SERVER");
    });
    ASSERT_EQ(Errors.size(), 3u);
    EXPECT_EQ(Errors[0], LangText(3359));
    EXPECT_EQ(Errors[1],
              "The library ZeqVantor.so cannot be found.|Re-installing the application may solve this "
              "problem.");
    EXPECT_EQ(Errors[2], "The specified server cannot be contacted.|Please check the settings.");
    EXPECT_EQ(Infos, std::vector<std::string>{LangText(3360)});
}

TEST_F(OptionsPages, ColoursRestoreOnlyOnOkAndTheGradientBlends) {
    DriveColor = 0x123456;
    Settings->Save();
    // Restoring changes just what the page holds. After cancel the global DriveColor is still
    // 0x123456, and the second run, closed with OK, is the one that writes the defaults.
    Run(1, [&] { Form->View->RestoreColorsButtonClick(); });
    EXPECT_EQ(DriveColor, TColor(0x123456));
    NewForm();
    ASSERT_TRUE(RunOk(1, [&] {
        const TCustomColors custom = Form->View->CustomColors();
        EXPECT_EQ(custom[0], TColor(0x123456));
        EXPECT_EQ(custom[7], Usage0Color);
        EXPECT_EQ(custom[15], CompColor);
        Form->View->RestoreColorsButtonClick();
    }));
    EXPECT_EQ(DriveColor, DefaultDriveColor);
    // LightBreakColor is derived from BreakColor, so it has to be computed again when OK puts the
    // break colour back.
    EXPECT_EQ(LightBreakColor, ShadeColor(BreakColor));
    const auto pixels = UsageGradient(DefaultUsage0Color, DefaultUsage50Color, DefaultUsage100Color);
    // The pixel index is a percentage. The three given colours land exactly on 0, 50 and 100, and
    // 25 lies halfway between the first two, hence the blend weight of 0.5.
    EXPECT_EQ(pixels[0], TColor(0x008000));
    EXPECT_EQ(pixels[50], TColor(0x00FFFF));
    EXPECT_EQ(pixels[100], TColor(220));
    EXPECT_EQ(pixels[25], BlendColors(DefaultUsage0Color, DefaultUsage50Color, 0.5));
}

TEST_F(OptionsPages, LicenceIntervalAndReminderEnabling) {
    // A stored 60 comes up as 180 Days, and OK then writes 180. Confirming the dialog without
    // touching this box therefore changes such a value.
    Settings->DrvLicenseControlInterval = 60;
    ASSERT_TRUE(RunOk(3, [&] {
        EXPECT_EQ(
            Form->Dirs->DrvLicIntervalComboBox->ItemText(Form->Dirs->DrvLicIntervalComboBox->ItemIndex()),
            "180 Days");
        Form->Dirs->CRemindEdit->SetTextUTF8("33");
        // Unchecking disables the edit and the show box, but the number typed before is still
        // stored: CRemindAfter becomes 33 although CRemind is off.
        Form->Dirs->CRemindCB->SetChecked(false);
        EXPECT_FALSE(Form->Dirs->CRemindEdit->isEnabled());
        EXPECT_FALSE(Form->Dirs->CShowReminderCB->isEnabled());
    }));
    EXPECT_EQ(Settings->DrvLicenseControlInterval, 180);
    EXPECT_FALSE(Settings->CRemind);
    EXPECT_EQ(Settings->CRemindAfter, 33);
}

TEST_F(OptionsPages, CompanyPageCreatesTheFirstBranch) {
    ASSERT_EQ(CompanyTable->Count(), 0);
    // With no branch in the table, pressing OK creates one under the id FM000000 from the name and
    // country entered here.
    ASSERT_TRUE(RunOk(10, [&] {
        Form->Company->CCompanyEdit->SetTextUTF8("Fuhren GmbH");
        Form->Company->CCountryCombo->SetItemIndex(13);
    }));
    ASSERT_EQ(CompanyTable->Count(), 1);
    TCompanyData* branch = CompanyTable->Find("FM000000");
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->Name, "Fuhren GmbH");
    // EUR has no entry of its own in the country box, so the box opens at index 0 and OK stores an
    // empty country. The region is not edited here and must survive that rewrite.
    branch->Country = "EUR";
    branch->Region = "kept";
    CompanyTable->Save();
    // The pointer in branch is not used after this reload; the checks below look the branch up
    // again.
    CompanyTable->Reload();
    NewForm();
    ASSERT_TRUE(RunOk(10, [&] {
        EXPECT_EQ(Form->Company->CCompanyEdit->TextUTF8(), "Fuhren GmbH");
        EXPECT_EQ(Form->Company->CCountryCombo->ItemIndex(), 0);
    }));
    CompanyTable->Reload();
    EXPECT_EQ(CompanyTable->Find("FM000000")->Country, "");
    EXPECT_EQ(CompanyTable->Find("FM000000")->Region, "kept");
}

TEST_F(OptionsPages, ProfileBoxesMapTheirValues) {
    // Several values can share an item: 615 and 600 both select index 6. A value without an item,
    // such as 1250 for pbNightFrom, gives -1, which selects nothing.
    struct TCase {
        TProfileBox Box;
        int Value, Index;
    } cases[] = {{pbNationalWorkTime, 615, 6},
                 {pbNationalWorkTime, 600, 6},
                 {pbWeeks, 30, 0},
                 {pbWeeks, 20, 4},
                 {pbNightFrom, 1250, -1},
                 {pbNightFrom, 1440, 8},
                 {pbNightTo, 500, 8},
                 {pbNightTo, 240, 0},
                 {pbNightMinimum, 0, 8},
                 {pbNightMinimum, 1, 0},
                 {pbNightMinimum, 60, 2}};
    for (const TCase& c : cases)
        EXPECT_EQ(ProfileBoxIndex(c.Box, c.Value), c.Index) << c.Box << " " << c.Value;
    // For the night minimum, index and value are not exact inverses. A stored 0 selects index 8,
    // and index 8 gives 240, so 0 becomes 240 once the box is written back. The smallest item
    // gives 1, not 0.
    EXPECT_EQ(ProfileBoxValue(pbNightMinimum, 0), 1);
    EXPECT_EQ(ProfileBoxValue(pbNightMinimum, 8), 240);
}

TEST_F(OptionsPages, ProfileChangesAreWrittenAtOnceAndKeptOnCancel) {
    ProfilesList->DefaultProfile().NightMinimum = 0;
    Settings->TimeFormat = 1;
    Run(6, [&] {
        TProfilesPage& page = *Form->Reporting;
        // TimeFormat 1 gives twelve-hour text: 08:00 P is 20:00.
        EXPECT_EQ(page.NWFromComboBox->ItemText(0), "08:00 P");
        EXPECT_EQ(page.NWMinTimeComboBox->ItemIndex(), 8);
        // One toggle writes the profile file while the dialog is still open, and the cancel that
        // follows does not undo it. The other values go out too, so the untouched minimum of 0 is
        // written as wti:240, the value of the item shown.
        page.CheckEG5612006CB->Toggle();
    });
    std::ifstream in(ProfileFile());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("c56:0"), std::string::npos);
    EXPECT_NE(text.find("wti:240"), std::string::npos);
}

TEST_F(OptionsPages, DeletingAProfileIsRefusedWhileItIsUsed) {
    TProfilesData* used = ProfilesList->AddProfile("Used");
    ProfilesList->AddProfile("Free");
    ProfilesList->Save();
    auto branch = std::make_unique<TCompanyData>("FM000001");
    branch->ProfileId = used->Id;
    CompanyTable->Add(std::move(branch));
    Run(6, [&] {
        TProfilesPage& page = *Form->Reporting;
        // Three attempts in turn. The profile selected on opening is refused with 3487, Used is
        // refused with 3506 because a branch holds its id, and Free is deleted, which leaves two
        // names. Passing "free" shows that LoadProfiles finds a name regardless of case.
        page.ProfileDeleteButtonClick();
        page.LoadProfiles("Used");
        page.ProfileDeleteButtonClick();
        page.LoadProfiles("free");
        page.ProfileDeleteButtonClick();
        EXPECT_EQ(page.ProfileNamesComboBox->count(), 2);
    });
    EXPECT_EQ(Errors, (std::vector<std::string>{LangText(3487), LangText(3506)}));
    EXPECT_EQ(Infos, std::vector<std::string>{LangText(3486)});
    // Reading the list again shows that the deletion was stored and not just made in memory.
    ProfilesList->Reload();
    EXPECT_EQ(ProfilesList->FindByName("Free"), nullptr);
    EXPECT_NE(ProfilesList->FindByName("Used"), nullptr);
}

TEST_F(OptionsPages, ResetOnTheDefaultFolderAsksAndCancelBringsTheProfilesBack) {
    // On the default folder, reset asks through the recorded question callback; on another folder
    // it opens TResetQuestionForm, as the next test shows. The profiles are reloaded because the
    // data folder has just changed.
    Settings->DataFolder1 = Settings->DefaultDataFolder;
    Settings->Save();
    ProfilesList->Reload();
    ProfilesList->AddProfile("Mine");
    ProfilesList->Save();
    Settings->FTPServer = "stored";
    Settings->Save();
    // The first reset is refused and leaves the edits alone. The second is accepted, empties the
    // FTP server and cuts the profile list to one name.
    Answers = {false, true};
    Run(2, [&] {
        Form->ResetButtonClick();
        EXPECT_EQ(Form->FTP->EditFTPServer->TextUTF8(), "stored");
        Form->ResetButtonClick();
        EXPECT_EQ(Form->FTP->EditFTPServer->TextUTF8(), "");
        EXPECT_EQ(Form->Reporting->ProfileNamesComboBox->count(), 1);
    });
    EXPECT_EQ(Questions, (std::vector<std::string>{LangText(3570), LangText(3570)}));
    EXPECT_EQ(Settings->FTPServer, "stored");
    // The accepted reset had dropped this profile from the open dialog, so cancel has to restore
    // the list as well as leave the settings alone.
    EXPECT_NE(ProfilesList->FindByName("Mine"), nullptr);
}

TEST_F(OptionsPages, ResetQuestionOnAnotherFolderThenOkChangesTheDataFolder) {
    ASSERT_FALSE(Settings->IsDefaultDataFolder());
    bool ok = RunOk(2, [&] {
        // ResetButtonClick blocks while its question is open, so the code that answers it must be
        // queued beforehand. It runs in the question's event loop, when Instance points to the
        // open form.
        QTimer::singleShot(0, [] {
            TResetQuestionForm* question = TResetQuestionForm::Instance;
            ASSERT_NE(question, nullptr);
            int right = 0;
            for (QWidget* label : std::initializer_list<QWidget*>{
                     question->XeltLabel1, question->XeltLabel2, question->XeltLabel3, question->CurrentLabel,
                     question->DefaultLabel, question->SupportLabel})
                right = std::max(right, label->x() + label->width());
            // The layout is worked out from the label that reaches farthest right. If that edge is
            // at 300, the form is 348 wide, the No button ends at 336, and the Yes button ends 10
            // before the No button starts.
            EXPECT_EQ(question->width(), right + 48);
            EXPECT_EQ(question->NeinKnopf->x() + question->NeinKnopf->width(), question->width() - 12);
            EXPECT_EQ(question->JaKnopf->x() + question->JaKnopf->width(), question->NeinKnopf->x() - 10);
            question->JaKnopfClick();
        });
        Form->ResetButtonClick();
        EXPECT_EQ(Form->Archive->BaseFolder1Edit->TextUTF8(), Settings->DefaultDataFolder);
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(Changes.DataFolder1Changed);
}

} // namespace
} // namespace qelm
