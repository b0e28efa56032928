/*
 * Walks the setup wizard from its first page to Finish and checks the page order, the input rules
 * and what ends up in the registry and on disk. Language libraries are loaded before the wizard is
 * made, because their number decides the first page: one library opens the folders page, index 2,
 * several open the language page, index 0. The way forward is 2, 1, 3, 4, so the indexes do not
 * follow the order shown. Run executes the wizard around a callback, and Next notes error texts in
 * FMessage. HaltProgram is replaced by a counter, so a test can end the program without ending the
 * process.
 */
#include "masterdata/config_form.h"

#include "archive/attests_table.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_drop_down_form.h"
#include "controls/zeq_label.h"
#include "controls/zeq_lang_combo.h"
#include "controls/zeq_simple_title_panel.h"
#include "masterdata/company_fields.h"
#include "startup/code_tables.h"
#include "startup/entry/program_entry.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"
#include "ui/xelt_message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class ConfigForm : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        AttestsTable = std::make_unique<TAttestsTable>();
        Settings->EnsureDataFolders();
        FKeptHalt = HaltProgram;
        // Counts the call and closes the wizard, so Execute returns in place of the process
        // ending. It uses FForm and so needs an existing wizard.
        HaltProgram = [this] {
            ++FHalts;
            FForm->Close();
        };
    }
    void TearDown() override {
        // Put back first, because the replacement refers to this fixture, which is about to go.
        // The wizard is destroyed next, before the languages and tables it works with.
        HaltProgram = FKeptHalt;
        FForm.reset();
        Languages.reset();
        AttestsTable.reset();
        test::TArchiveSandbox::FreeTables();
    }

    // The libraries of the folder, English current; the wizard is made afterwards.
    void LoadLanguages(const fs::path& folder) {
        Languages = std::make_unique<TLibLanguages>(folder.string() + "/", 9);
        Languages->SelectLanguage(9);
    }
    fs::path FolderWith(const std::vector<std::string>& files, const fs::path& from = QELM_BIN_DIR) {
        const fs::path folder = FRoot.Path() / "program";
        fs::create_directories(folder);
        // copy_file fails when the target already exists, so a test can fetch a given file into
        // this folder only once.
        for (const std::string& file : files)
            fs::copy_file(from / file, folder / file);
        return folder;
    }

    // Runs the wizard, doing `act` once it shows; a wizard still open then is closed.
    bool Run(const std::function<void()>& act) {
        // Made on the first Run, after the languages have been loaded, and kept for later ones. A
        // test that wants a fresh wizard resets FForm in between.
        if (!FForm)
            FForm = std::make_unique<TConfigForm>();
        QTimer::singleShot(0, FForm.get(), [&] {
            act();
            // Keeps a callback that leaves the wizard open from blocking Execute for ever; it ends
            // without the Finish, and Run answers false.
            if (FForm->isVisible())
                FForm->Close();
        });
        return FForm->Execute(nullptr);
    }

    // Next, with the first line of an error box it raises noted and the box closed.
    void Next() {
        // Emptied first, so the text can only come from an error box met after this click.
        FMessage.clear();
        // Queued ahead of the click because an error box blocks inside it, and the timer then
        // fires in the box's own event loop. When no box comes up, it fires later and finds no
        // form to close.
        QTimer::singleShot(0, [this] {
            if (MsgBox.Form) {
                FMessage = MsgBox.Form->Labels[0]->Caption();
                MsgBox.CloseCurrent();
            }
        });
        FForm->WeiterKnopfClick();
    }

    // Typed, so that the page sees the change.
    static void Type(TJaqoEdit* edit, const char* text) {
        edit->SetTextUTF8("");
        // A single key event carries the whole text. The key code is unknown on purpose, as the
        // edit is meant to take the text of the event.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text));
        QApplication::sendEvent(edit, &typed);
    }
    void FillCompany(const char* name, const char* town) {
        Type(FForm->Fields->CCompanyEdit, name);
        Type(FForm->Fields->CCityEdit, town);
    }

    // From page 2 with the given data folder to the last page.
    void WalkToFinish(const std::string& dataFolder) {
        // Both folders lie below the test's own directory, so walking through the wizard creates
        // nothing elsewhere.
        FForm->BaseFolder1Edit->SetTextUTF8(dataFolder);
        FForm->ImportFolderEdit->SetTextUTF8((FRoot.Path() / "import").string());
        Next();
        // A failed ASSERT leaves only this helper, not the calling test. FMessage then tells which
        // error box kept the wizard on the folders page.
        ASSERT_EQ(FForm->PageIndex(), 1) << FMessage;
        // Name and town have to be there before Next, which is disabled on this page while either
        // is missing.
        FillCompany("Brandt Logistik", "Bremen");
        FForm->Fields->SelectNation("D");
        // From page 1 to page 3; the second call leads on to page 4, where the button finishes the
        // wizard.
        Next();
        Next();
        ASSERT_EQ(FForm->PageIndex(), 4);
    }

    test::TTempDir FRoot;
    // A folder of its own below FRoot, apart from the program, import and data folders that the
    // tests create beside it.
    test::TArchiveSandbox FSandbox{FRoot.Path() / "sandbox"};
    // A pointer and not a plain member, since the wizard may be made only after the languages are
    // loaded.
    std::unique_ptr<TConfigForm> FForm;
    std::function<void()> FKeptHalt;
    int FHalts = 0;
    std::string FMessage;
};

TEST_F(ConfigForm, OneLibraryStartsOnTheFoldersPageAndRunsThroughInOrder) {
    LoadLanguages(FolderWith({"Pirl_eng.so"}));
    Run([&] {
        EXPECT_EQ(FForm->size(), QSize(694, 520));
        EXPECT_EQ(FForm->PageIndex(), 2);
        EXPECT_EQ(FForm->SubCapLabel->Caption(), "Please specify the data directories of the software.");
        EXPECT_FALSE(FForm->ZurueckKnopf->isEnabled());
        // Called directly, past the disabled button: on the first page going back has no effect.
        FForm->ZurueckKnopfClick();
        EXPECT_EQ(FForm->PageIndex(), 2);
        std::vector<int> pages;
        FForm->ImportFolderEdit->SetTextUTF8((FRoot.Path() / "import").string());
        Next();
        pages.push_back(FForm->PageIndex());
        EXPECT_FALSE(FForm->WeiterKnopf->isEnabled()) << "the firm is still empty";
        FillCompany("Firm", "Town");
        EXPECT_TRUE(FForm->WeiterKnopf->isEnabled());
        for (int i = 0; i < 2; ++i) {
            Next();
            pages.push_back(FForm->PageIndex());
        }
        // Page 2 was the start, so the three steps lead to 1, 3 and 4.
        EXPECT_EQ(pages, (std::vector<int>{1, 3, 4}));
        EXPECT_EQ(FForm->WeiterKnopf->Caption(), "&Finish");
        FForm->ZurueckKnopfClick();
        // The caption belongs to the last page only; stepping back has to restore it.
        EXPECT_EQ(FForm->WeiterKnopf->Caption(), "Next");
    });
}

TEST_F(ConfigForm, LanguagePageListsTheCurrentFirstAndRelabelsAtOnce) {
    // The whole program folder with its three libraries, so the wizard begins with the language
    // page.
    LoadLanguages(QELM_BIN_DIR);
    Run([&] {
        EXPECT_EQ(FForm->PageIndex(), 0);
        EXPECT_FALSE(FForm->ZurueckKnopf->isEnabled());
        const TStringList<void>& entries = FForm->LangComboBox->Entries;
        ASSERT_EQ(entries.Count(), 3);
        EXPECT_EQ(entries[0], "English");
        EXPECT_EQ(entries[1], "Deutsch");
        EXPECT_EQ(entries[2], "Română");
        EXPECT_EQ(FForm->LangComboBox->ItemIndex(), 0);
        // Three sample lines of 16 each, one for every library.
        EXPECT_EQ(FForm->LangPanel->height(), 48);
        EXPECT_EQ(FForm->LangLabels[1]->Caption(), "Bitte wählen Sie eine Sprache aus.");

        FForm->LangComboBox->SetItemIndex(1);
        // Called by hand to stand for the user's pick; the captions change before Next is pressed.
        FForm->LangComboBox->OnChange();
        EXPECT_EQ(FForm->WeiterKnopf->Caption(), "Weiter");
        EXPECT_EQ(FForm->ZurueckKnopf->Caption(), "Zurück");
        EXPECT_EQ(FForm->LangLabels[0]->Caption(), "Please select a language.") << "the samples stay";
        Next();
        EXPECT_EQ(FForm->PageIndex(), 2);
        // Here the folders page has the language page before it, unlike in the run with one
        // library, so Back is enabled.
        EXPECT_TRUE(FForm->ZurueckKnopf->isEnabled());
        FForm->ZurueckKnopfClick();
        EXPECT_EQ(FForm->PageIndex(), 0);
    });
}

TEST_F(ConfigForm, SampleLinesStopAtFifteen) {
    std::vector<std::string> files;
    const fs::path folder = FRoot.Path() / "program";
    fs::create_directories(folder);
    // Sixteen copies of one library, Pirl_a.so to Pirl_p.so, one more than the samples have room
    // for.
    for (char letter = 'a'; letter < 'a' + 16; ++letter)
        fs::copy_file(fs::path(QELM_STAND_IN_DIR) / "Pirl_min.so",
                      folder / ("Pirl_" + std::string(1, letter) + ".so"));
    LoadLanguages(folder);
    Run([&] {
        EXPECT_EQ(FForm->LangComboBox->Entries.Count(), 16);
        // The combo offers all 16 languages while the samples end at 15, which gives the panel 15
        // * 16 = 240 in height.
        EXPECT_EQ(FForm->LangLabels.size(), 15u);
        EXPECT_EQ(FForm->LangPanel->height(), 240);
    });
}

TEST_F(ConfigForm, UnusableDataFolderKeepsThePage) {
    LoadLanguages(FolderWith({"Pirl_eng.so"}));
    const std::string before = Settings->DataFolder1;
    Run([&] {
        // On Linux no folder can be created below /proc, whatever rights the process has, so this
        // path fails dependably.
        FForm->BaseFolder1Edit->SetTextUTF8("/proc/x/");
        Next();
        EXPECT_EQ(FMessage, LangText(2959));
        EXPECT_EQ(FForm->PageIndex(), 2);
        // The refused path stays in the edit for the user to correct, while the setting keeps its
        // former value.
        EXPECT_EQ(FForm->BaseFolder1Edit->TextUTF8(), "/proc/x/");
    });
    EXPECT_EQ(Settings->DataFolder1, before);
}

TEST_F(ConfigForm, CompanyPageNeedsNameTownAndAnyCountry) {
    LoadLanguages(FolderWith({"Pirl_eng.so"}));
    Run([&] {
        // Starts from a page that was complete and accepted, then spoils one field at a time. The
        // two steps back lead from 4 over 3 to 1.
        WalkToFinish((FRoot.Path() / "fresh").string());
        FForm->ZurueckKnopfClick();
        FForm->ZurueckKnopfClick();
        ASSERT_EQ(FForm->PageIndex(), 1);
        // Blanks alone count as empty, for the name here and for the town below.
        FillCompany("   ", "Town");
        EXPECT_FALSE(FForm->WeiterKnopf->isEnabled());
        FillCompany("Firm", " ");
        EXPECT_FALSE(FForm->WeiterKnopf->isEnabled());
        FillCompany("Firm", "Town");
        FForm->Fields->CCountryCombo->SetItemIndex(0);
        EXPECT_TRUE(FForm->WeiterKnopf->isEnabled()) << "the blank country is a choice";
    });
}

TEST_F(ConfigForm, CountryComesFromTheSettingsOrTheUsersLanguage) {
    LoadLanguages(FolderWith({"Pirl_eng.so"}));
    // A country in the settings comes first: 13 selects D, whatever language the user has.
    Settings->CompanyCountry = 13;
    Run([&] { EXPECT_EQ(FForm->Fields->SelectedNationAbbreviation(), "D"); });

    // Copied into strings, because the pointers from getenv may no longer hold once the
    // environment changes.
    const std::string keptLang = getenv("LANG") ? getenv("LANG") : "";
    const std::string keptAll = getenv("LC_ALL") ? getenv("LC_ALL") : "";
    setenv("LANG", "de_DE.UTF-8", 1);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they have to go for de_DE to count.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    // Zero means that no country is set, which leaves the choice to the user's language.
    Settings->CompanyCountry = 0;
    // Forces a new wizard, so that the country is worked out again from the changed setting and
    // environment.
    FForm.reset();
    Run([&] { EXPECT_EQ(FForm->Fields->SelectedNationAbbreviation(), "D"); });
    setenv("LANG", keptLang.c_str(), 1);
    if (!keptAll.empty())
        setenv("LC_ALL", keptAll.c_str(), 1);
}

TEST_F(ConfigForm, LeavingTheTelephoneEditNormalisesIt) {
    LoadLanguages(FolderWith({"Pirl_eng.so"}));
    Run([&] {
        // The nation is selected first because it supplies the +49, which takes the place of the
        // leading 0.
        FForm->Fields->SelectNation("D");
        FForm->Fields->CTelEdit->SetTextUTF8("089 123 45 67");
        // Sent directly, so the edit handles leaving without ever having had the focus.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(FForm->Fields->CTelEdit, &out);
        EXPECT_EQ(FForm->Fields->CTelEdit->TextUTF8(), "+49 89 123 45 67");
    });
}

TEST_F(ConfigForm, FinishWritesSettingsFolderTreeAndTheOwnFirm) {
    LoadLanguages(FolderWith({"Pirl_eng.so"}));
    const std::string fresh = (FRoot.Path() / "fresh").string();
    EXPECT_TRUE(Run([&] {
        WalkToFinish(fresh);
        FForm->cbDoubleSave->SetChecked(false);
        // Back to page 3 for the time settings. The choice made on page 4 has to survive the way
        // back and forth.
        FForm->ZurueckKnopfClick();
        FForm->TimeZoneComboBox->SetItemIndex(2);
        FForm->SommerzeitCB->SetChecked(false);
        Next();
        // Set from the last page and without a focus-out event, so the number is stored as typed
        // and gets no +49.
        FForm->Fields->CTelEdit->SetTextUTF8("0421 555");
        Next();
    }));
    // The folders were entered without a slash at the end and are stored with one.
    EXPECT_EQ(RegReadString("DataFolder1", ""), fresh + "/");
    EXPECT_EQ(RegReadString("ImportFolder", ""), (FRoot.Path() / "import").string() + "/");
    // The defaults here and below differ from the expected values, so a value that was not written
    // fails the check.
    EXPECT_EQ(RegReadInteger("TimeZone", -1), 2);
    EXPECT_FALSE(RegReadBool("UseSummerTime", true));
    EXPECT_FALSE(RegReadBool("DoubleSave", true));
    for (const std::string& folder :
         {Settings->DataPath(), Settings->CFilesPath(), Settings->MFilesPath(), Settings->ImagesPath(),
          Settings->AttestsPath(), Settings->CommentsPath()})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    // Position 0 means that the path begins with the new folder.
    EXPECT_EQ(Settings->DataPath().rfind(fresh, 0), 0u);

    // Reads the table again from disk, so the checks below see what was saved and not what was
    // left in memory.
    CompanyTable->Reload();
    ASSERT_EQ(CompanyTable->Count(), 1);
    const TCompanyData* firm = CompanyTable->Find("FM000000");
    ASSERT_NE(firm, nullptr);
    EXPECT_EQ(firm->Name, "Brandt Logistik");
    EXPECT_EQ(firm->City, "Bremen");
    EXPECT_EQ(firm->Country, "D");
    EXPECT_EQ(firm->Phone, "0421 555") << "typed without leaving the edit";
    EXPECT_EQ(FHalts, 0);
}

TEST_F(ConfigForm, AFolderWithABranchFileShowsAndUpdatesItsMainBranch) {
    LoadLanguages(FolderWith({"Pirl_eng.so"}));
    const std::string other = (FRoot.Path() / "other").string() + "/";
    const std::string kept = Settings->DataFolder1;
    // Points the settings at the other folder for a moment, so that Save puts the branch file
    // there. The Reload before Add drops the rows of the former folder, which would otherwise be
    // saved along.
    Settings->DataFolder1 = other;
    Settings->EnsureDataFolders();
    CompanyTable->Reload();
    auto branch = std::make_unique<TCompanyData>("FM000042");
    branch->Name = "Old Firm";
    branch->City = "Old Town";
    branch->IsMain = true;
    CompanyTable->Add(std::move(branch));
    CompanyTable->Save();
    Settings->DataFolder1 = kept;
    // Back in the former folder the table no longer holds the branch, so the wizard can only get
    // it from the file in the chosen folder.
    CompanyTable->Reload();

    Settings->CompanyCountry = 13; // the branch file holds no country
    EXPECT_TRUE(Run([&] {
        FForm->BaseFolder1Edit->SetTextUTF8(other);
        FForm->ImportFolderEdit->SetTextUTF8((FRoot.Path() / "import").string());
        Next();
        ASSERT_EQ(FForm->PageIndex(), 1);
        // Nothing was typed on this page; the name comes from the branch file found in the chosen
        // folder.
        EXPECT_EQ(FForm->Fields->CCompanyEdit->TextUTF8(), "Old Firm");
        EXPECT_TRUE(FForm->WeiterKnopf->isEnabled()) << "the page filled from the branch file is complete";
        FForm->Fields->CCompanyEdit->SetTextUTF8("New Firm");
        FForm->Fields->SelectNation("D");
        // Three steps: from 1 to 3, from 3 to 4, and the finish.
        Next();
        Next();
        Next();
    }));
    CompanyTable->Reload();
    ASSERT_EQ(CompanyTable->Count(), 1);
    // The branch keeps its key and only its name changes; the count of 1 shows that no second firm
    // FM000000 was added.
    EXPECT_EQ(CompanyTable->Find("FM000042")->Name, "New Firm");
}

TEST_F(ConfigForm, OnlyTheTitleCloseEndsTheProgramAndNothingIsWritten) {
    LoadLanguages(FolderWith({"Pirl_eng.so"}));
    EXPECT_FALSE(Run([&] {
        FForm->BaseFolder1Edit->SetTextUTF8((FRoot.Path() / "fresh").string());
        FForm->ImportFolderEdit->SetTextUTF8((FRoot.Path() / "import").string());
        Next();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(FForm->Fields->CCompanyEdit, &escape);
        // A close request as the window system would send it. The wizard ignores it just as it
        // ignores Escape and stays open.
        QCloseEvent altF4;
        QApplication::sendEvent(FForm.get(), &altF4);
        EXPECT_TRUE(FForm->isVisible());
        EXPECT_EQ(FHalts, 0);
        // The one way out: it calls HaltProgram, whose replacement counts the call and closes the
        // wizard, so Run answers false.
        FForm->TitlePanel->OnCloseClicked();
        EXPECT_EQ(FHalts, 1);
    }));
    // Although the folders page was accepted with Next, neither the setting nor the branch file
    // has been written; that waits for Finish.
    EXPECT_EQ(RegReadString("DataFolder1", "none"), "none");
    EXPECT_FALSE(fs::exists(FRoot.Path() / "fresh" / "Data" / "Cmp.zqdb"));
}

TEST_F(ConfigForm, FinishTakesOverTheOldDataFileOnlyWithoutNewData) {
    LoadLanguages(FolderWith({"Pirl_eng.so"}));
    const fs::path fresh = FRoot.Path() / "fresh";
    // Created beforehand, since opening an output stream does not create missing folders.
    fs::create_directories(fresh / "Data");
    std::ofstream(fresh / "Data" / "Zeq.db")
        << "<ZeqData><ManualDrivers><driver id=\"013_DF00001234567890\"><surname>Brandt</surname>"
           "</driver></ManualDrivers></ZeqData>";
    EXPECT_TRUE(Run([&] {
        WalkToFinish(fresh.string());
        Next();
    }));
    DriversTable->LoadAll();
    // The key keeps only the first 14 characters after 013_: DF00001234567890 becomes
    // DF000012345678.
    EXPECT_NE(DriversTable->Find("013_DF000012345678"), nullptr);

    // Overwrites the old file with text that cannot be parsed, in a folder that has already been
    // through one finish.
    std::ofstream(fresh / "Data" / "Zeq.db") << "no xml at all";
    // A new wizard, so that the second walk starts on the folders page again.
    FForm.reset();
    EXPECT_TRUE(Run([&] {
        WalkToFinish(fresh.string());
        Next();
    })) << "a broken old file does not stop the finish";
}

} // namespace
} // namespace qelm
