/*
 * Runs the driver editor as a real dialog and checks what it shows for new, manual and card
 * drivers, what OK writes and what a cancelled run leaves alone. Cases put records into the global
 * tables, open the form through Run and work its controls from a callback while Execute blocks. A
 * given driver is changed in place; a new one is handed back in NewDriver and is not yet in the
 * table. Two derived fixtures cover photos, one with a hook in place of the picture dialog and one
 * with the real dialog.
 */
#include "masterdata/edit_driver_form.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/photo_codecs.h"
#include "archive/photos.h"
#include "archive/termin_table.h"
#include "controls/calendar_form_base.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "controls/zeq_page_control.h"
#include "controls/zeq_page_control_tab.h"
#include "masterdata/capture_picture_form.h"
#include "masterdata/company_fields.h"
#include "masterdata/select_picture_form.h"
#include "platform/media/video_capture.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/archive/recorded_save_failures.h"
#include "tests/masterdata/editor_run.h"
#include "tests/masterdata/nation_box_check.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

using test::PressOk;
using test::TypeInto;
using test::WhenShown;

// Compares whole lines of the record's file text, so a case can check the stored form of a value
// and not just what a getter returns.
bool HasLine(const TDriverData& driver, const std::string& line) {
    const auto lines = driver.FileLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class EditDriverForm : public testing::Test {
protected:
    // The tables have to exist before a case starts, because the helpers below add records
    // straight to the global DriversTable and CompanyTable.
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
    }

    // The callback is registered before Execute, which blocks until the dialog ends. A null driver
    // opens the editor for a new one, and a branch ties that new driver to a company. The result
    // is true only for an accepted OK; cases that leave the form open count on WhenShown to end
    // it.
    bool Run(TDriverData* driver, const std::function<void()>& act, const TCompanyData* branch = nullptr) {
        WhenShown(FForm, act);
        return FForm.Execute(nullptr, driver, branch);
    }

    // A driver in the table: a card driver with a catalogued card file unless manual.
    TDriverData& AddDriver(const std::string& key, bool manual, const std::string& firstNames = "Max") {
        auto record = std::make_unique<TDriverData>(key);
        // The flag stays up for the whole setup and is lowered before the record enters the table,
        // so the changes a case makes later happen outside the loading state.
        record->Loading = true;
        record->SetIdentity("Muster", firstNames, EncodeDate(1970, 3, 4), "de");
        record->Manual = manual ? 1 : 0;
        // One empty entry is enough: the editor asks whether card files exist to tell mode 2 from
        // mode 3, as CardDriversKeepTheirIdentity shows by clearing the list.
        if (!manual)
            record->CardFiles.push_back({});
        record->Loading = false;
        // The table takes ownership. Cases keep several of these references while adding more
        // drivers, so a record must stay where it is when the table grows.
        return *DriversTable->Add(std::move(record));
    }

    TCompanyData* AddBranch(const std::string& id, const std::string& country) {
        auto branch = std::make_unique<TCompanyData>(id);
        branch->Name = "Depot";
        branch->City = "Wien";
        branch->Country = country;
        CompanyTable->Add(std::move(branch));
        // The local pointer is empty after the move, so the branch is looked up again by its id.
        return CompanyTable->Find(id);
    }

    // Steps the counter by drawing numbers, so it gives the stated value only from a fresh start:
    // CounterAt(5) uses up 0 to 4 and leaves 5 as the next number.
    void CounterAt(int value) {
        for (int i = 0; i < value; ++i)
            Settings->NextManualNumber();
    }

    // Members are built from the top down and destroyed in reverse. The sandbox needs the
    // directory's path, and the form goes away before both of them.
    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};
    TEditDriverForm FForm;
};

TEST_F(EditDriverForm, FrameKeysAndHintOfEachKind) {
    std::string topic;
    FForm.OnShowHelp = [&](QWidget*, const std::string& t) { topic = t; };
    TDriverData& manual = AddDriver("013_MANUAL00000001", true);
    TDriverData& card = AddDriver("013_D1000000000001", false);
    // The hint depends on the kind of driver: none given, manual, or with a card.
    const struct {
        TDriverData* Driver;
        int Hint;
    } cases[] = {{nullptr, 1968}, {&manual, 2689}, {&card, 1967}};
    for (const auto& c : cases) {
        EXPECT_FALSE(Run(c.Driver, [&] {
            EXPECT_EQ(FForm.width(), 623);
            EXPECT_EQ(FForm.height(), 551);
            EXPECT_EQ(FForm.windowTitle(), "Qelm 3");
            EXPECT_EQ(FForm.HintLabel->Caption(), LangText(c.Hint));
            // Both keys go to the control that has the focus, so they must work from inside a
            // field. Escape counts as cancel, which is why Run returns false.
            test::SendKey(FForm.focusWidget(), Qt::Key_F1);
            test::SendKey(FForm.focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(FForm.isVisible());
        }));
        EXPECT_EQ(topic, "61_usage_drivers.htm");
    }
    EXPECT_TRUE(Run(&card, [&] {
        // Return pressed in a field must not accept the form; it does so only once the OK button
        // has the focus.
        test::SendKey(FForm.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(FForm.isVisible());
        FForm.OKKnopf->setFocus();
        test::SendKey(FForm.OKKnopf, Qt::Key_Return);
    }));
}

// The address's, the licence's and the card's country boxes hold every country name whole, in
// each language, within their rows.
TEST_F(EditDriverForm, CountryBoxesHoldEveryName) {
    TDriverData& driver = AddDriver("013_DRV1", false);
    for (const int language : {9, 7, 24}) {
        SCOPED_TRACE(language);
        test::SelectBuiltLanguage(language);
        // The editor is run afresh after each change of language, so the names measured are those
        // of the language just selected.
        Run(&driver, [&] {
            for (const TZeqComboBox* box :
                 {FForm.CountryCombo, FForm.LicenseCountryCombo, FForm.CardCountryCombo}) {
                test::ExpectEveryNationShows(*box);
                // The street field's right edge is the limit of the row; a box widened for a long
                // name may reach it but not pass it.
                EXPECT_LE(box->geometry().right(), FForm.StreetEdit->geometry().right());
            }
        });
    }
    // Languages is global, so without the reset the last language of the loop would still be
    // selected for later cases.
    Languages.reset();
}

// The change was shown, its save skipped, and it was gone after a restart without a word.

TEST_F(EditDriverForm, ADriverWhoseFileCouldNotBeReadIsToldUnsaveableBeforeTheUserEdits) {
    const std::string key = "013_D1000000000001", name = key + ".zqdrv";
    std::filesystem::create_directories(Settings->DriversPath());
    // The text starts like a driver file but stops after three lines, so LoadAll lists the file as
    // unloaded instead of making a driver from it.
    const std::string cutShort = "<ZEQDRV_" + key + ">\r\ncst:13\r\ncno:D100000000000100\r\n";
    std::ofstream(Settings->DriversPath() + name, std::ios::binary) << cutShort;
    DriversTable->LoadAll();
    ASSERT_TRUE(DriversTable->IsUnloadedFile(name));
    // Added by hand under the same key, this gives the editor a driver whose file on disk was
    // never read.
    TDriverData& driver = AddDriver(key, false);
    test::TRecordedSaveFailures sink;
    std::vector<TSaveFailure> whenShown;
    // The list is copied while the form is up. A warning found in the copy was therefore raised by
    // opening the editor, not by a later save.
    Run(&driver, [&] { whenShown = sink.Failures; });
    ASSERT_EQ(whenShown.size(), 1u);
    EXPECT_TRUE(whenShown[0].Unread);
    EXPECT_EQ(whenShown[0].Folder + whenShown[0].FileName, Settings->DriversPath() + name);
    EXPECT_EQ(whenShown[0].Reason(), LangText(3792));

    // Marked as changed by hand, so that Save has something to write. The save is skipped and
    // reported as the second failure, and the bytes on disk must still be the cut-off text.
    driver.Modified = true;
    driver.Save();
    EXPECT_EQ(sink.Failures.size(), 2u) << "a save that is skipped says so";
    std::ifstream kept(Settings->DriversPath() + name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), cutShort);
}

TEST_F(EditDriverForm, NewManualDriverTakesTheNextFreeKeyOnlyOnOk) {
    CounterAt(5);
    // This run is cancelled, and the first accepted run below still gets number 5, so merely
    // opening the editor draws no number. The manual licence box is ticked and locked, and the
    // fourth tab is hidden.
    EXPECT_FALSE(Run(nullptr, [&] {
        EXPECT_TRUE(FForm.LicenseManualCB->GetChecked());
        EXPECT_FALSE(FForm.LicenseManualCB->isEnabled());
        EXPECT_FALSE(FForm.PageControl->Tab(3)->Visible());
    }));
    EXPECT_EQ(FForm.NewDriver, nullptr);

    const struct {
        const char* Nation;
        const char* Key;
        int CardNation;
    } cases[] = {{"D", "013_MANUAL00000005", 13}, {"A", "001_MANUAL00000006", 1}};
    // The key is the licence nation in three digits, an underscore, MANUAL and the counter in
    // eight digits. Nation 13 with number 5 gives 013_MANUAL00000005, and nation 1 with the next
    // number gives 001_MANUAL00000006.
    for (const auto& c : cases) {
        ASSERT_TRUE(Run(nullptr, [&] {
            FForm.FirstnamesEdit->SetTextUTF8("Eva");
            FForm.SurnameEdit->SetTextUTF8("Neu");
            FForm.LicenseCountryCombo->SetItemIndex(c.CardNation);
            FForm.LicenseNoEdit->SetTextUTF8("B-123");
            EXPECT_EQ(PressOk(FForm), "");
        }));
        ASSERT_NE(FForm.NewDriver, nullptr);
        const TDriverData& driver = *FForm.NewDriver;
        EXPECT_EQ(driver.Key, c.Key);
        // Cutting the four characters 013_ and adding 00 turns the first key into the card number
        // MANUAL0000000500.
        EXPECT_EQ(driver.CardNumber, driver.Key.substr(4) + "00");
        EXPECT_EQ(driver.CardNation, c.CardNation);
        EXPECT_EQ(driver.Manual, 1);
        EXPECT_EQ(driver.ManualLicenceNumber, "B-123");
        EXPECT_EQ(driver.UseManualLicence, 0);
        EXPECT_EQ(DriversTable->Find(driver.Key), nullptr);
    }

    // A driver that already has the counter's next key is passed over, not overwritten.
    AddDriver("013_MANUAL00000007", true, "Old");
    ASSERT_TRUE(Run(nullptr, [&] {
        FForm.FirstnamesEdit->SetTextUTF8("Eva");
        FForm.SurnameEdit->SetTextUTF8("Neu");
        FForm.LicenseCountryCombo->SetItemIndex(13);
        PressOk(FForm);
    }));
    EXPECT_EQ(FForm.NewDriver->Key, "013_MANUAL00000008");
    EXPECT_EQ(DriversTable->Find("013_MANUAL00000007")->FirstNames, "Old");
}

TEST_F(EditDriverForm, CardDriversKeepTheirIdentity) {
    TDriverData& manual = AddDriver("013_MANUAL00000001", true);
    TDriverData& cardFiles = AddDriver("013_D1000000000001", false);
    TDriverData& otherData = AddDriver("013_D1000000000002", false);
    // A card driver without card files gets mode 3, but its identity is locked just as in mode 2.
    otherData.CardFiles.clear();
    const struct {
        TDriverData* Driver;
        int Mode;
        bool Locked;
    } cases[] = {{&manual, 1, false}, {&cardFiles, 2, true}, {&otherData, 3, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Run(c.Driver, [&] {
            EXPECT_EQ(FForm.EditMode, c.Mode);
            EXPECT_EQ(FForm.FirstnamesEdit->ReadOnly(), c.Locked);
            EXPECT_EQ(FForm.SurnameEdit->ReadOnly(), c.Locked);
            EXPECT_EQ(FForm.BirthdateEdit->ReadOnly(), c.Locked);
            EXPECT_EQ(FForm.LanguageCombo->isEnabled(), !c.Locked);
            EXPECT_EQ(FForm.PageControl->Tab(3)->Visible(), c.Locked);
            // Setting values from code gets past the read-only state. The checks after the run
            // therefore show that OK itself ignores locked fields, not just that a user cannot
            // type into them.
            FForm.FirstnamesEdit->SetTextUTF8("Other");
            FForm.SurnameEdit->SetTextUTF8("Name");
            FForm.BirthdateEdit->SetADate(EncodeDate(1980, 1, 1));
            FForm.LanguageCombo->SetItemIndex(0);
            PressOk(FForm);
        }));
        const bool kept = c.Locked;
        // Each comparison must equal the lock: a locked driver keeps the four old values, and a
        // manual one must have lost them all.
        EXPECT_EQ(c.Driver->FirstNames == "Max", kept) << c.Mode;
        EXPECT_EQ(c.Driver->Surname == "Muster", kept) << c.Mode;
        EXPECT_EQ(c.Driver->BirthDate() == EncodeDate(1970, 3, 4), kept) << c.Mode;
        EXPECT_EQ(c.Driver->Language == "de", kept) << c.Mode;
    }
}

TEST_F(EditDriverForm, NamesAreRequiredOfManualDriversOnly) {
    // A card driver may lack a first name, and the editor must still let its other fields be
    // saved.
    TDriverData& nameless = AddDriver("013_D1000000000001", false, "");
    ASSERT_TRUE(Run(&nameless, [&] {
        FForm.DivisionEdit->SetTextUTF8("Nord");
        EXPECT_EQ(PressOk(FForm), "");
    }));
    EXPECT_EQ(nameless.Division, "Nord");

    TDriverData& manual = AddDriver("013_MANUAL00000001", true);
    // Blanks alone count as missing. The first name is tested before the surname, so with both
    // empty the message is 1969.
    const struct {
        const char* FirstNames;
        const char* Surname;
        int Text;
    } cases[] = {{"  ", "Muster", 1969}, {"Max", "", 1970}, {"", "", 1969}};
    Run(&manual, [&] {
        for (const auto& c : cases) {
            FForm.FirstnamesEdit->SetTextUTF8(c.FirstNames);
            FForm.SurnameEdit->SetTextUTF8(c.Surname);
            EXPECT_EQ(PressOk(FForm), LangText(c.Text)) << c.FirstNames << "/" << c.Surname;
            EXPECT_FALSE(FForm.Accepted);
        }
    });
}

TEST_F(EditDriverForm, LicenceFieldsFollowTheCardsLicence) {
    // The fields are settled one by one. The number follows the box, which is forced on and
    // disabled when the card has no number. Authority and nation are locked to the card's value
    // wherever it has one, even with the box ticked. In the last row the manual number M-1
    // therefore stands beside the card's authority KBA, while nation 0 leaves the manual 12 open
    // to change.
    const struct {
        const char* CardNumber;
        std::uint8_t UseManual;
        const char* CardAuthority;
        std::uint8_t CardNation;
        bool BoxChecked, BoxEnabled, NumberEditable;
        const char* Number;
        bool AuthorityEditable;
        const char* Authority;
        bool NationEnabled;
        int Nation;
    } cases[] = {
        {"", 0, "", 0, true, false, true, "M-1", true, "Town hall", true, 12},
        {"C-1", 0, "KBA", 13, false, true, false, "C-1", false, "KBA", false, 13},
        {"C-1", 1, "", 0, true, true, true, "M-1", true, "Town hall", true, 12},
        {"C-1", 1, "KBA", 0, true, true, true, "M-1", false, "KBA", true, 12},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The running digit gives each row a driver of its own, with keys ending in 0 to 3. Since
        // n is raised here, the failure messages below count rows from 1.
        TDriverData& d = AddDriver("013_D100000000000" + IntToStr(n++), false);
        d.CardLicenceNumber = c.CardNumber;
        d.UseManualLicence = c.UseManual;
        d.CardLicenceAuthority = c.CardAuthority;
        d.CardLicenceNation = c.CardNation;
        d.ManualLicenceNumber = "M-1";
        d.ManualLicenceAuthority = "Town hall";
        d.ManualLicenceCountry = 12;
        ASSERT_TRUE(Run(&d, [&] {
            EXPECT_EQ(FForm.LicenseManualCB->GetChecked(), c.BoxChecked);
            EXPECT_EQ(FForm.LicenseManualCB->isEnabled(), c.BoxEnabled);
            EXPECT_EQ(FForm.LicenseNoEdit->ReadOnly(), !c.NumberEditable);
            EXPECT_EQ(FForm.LicenseNoEdit->ColorByIndex(TJaqoEdit::ciNormal),
                      c.NumberEditable ? clWhite : MandatoryFieldColor);
            EXPECT_EQ(FForm.LicenseNoEdit->TextUTF8(), c.Number);
            EXPECT_EQ(FForm.LicenseAuthEdit->ReadOnly(), !c.AuthorityEditable);
            EXPECT_EQ(FForm.LicenseAuthEdit->TextUTF8(), c.Authority);
            EXPECT_EQ(FForm.LicenseCountryCombo->isEnabled(), c.NationEnabled);
            EXPECT_EQ(FForm.LicenseCountryCombo->ItemIndex(), c.Nation);
            // Only an editable number is replaced. The blanks around M-2 must be gone after OK.
            if (c.NumberEditable)
                FForm.LicenseNoEdit->SetTextUTF8(" M-2 ");
            PressOk(FForm);
        }));
        // In the first row the box is ticked only because there is no card number, so the stored
        // flag stays 0; it becomes 1 only where the user had a choice.
        EXPECT_EQ(d.UseManualLicence, c.BoxChecked && *c.CardNumber ? 1 : 0) << n;
        EXPECT_EQ(d.ManualLicenceNumber, c.NumberEditable ? "M-2" : "M-1") << n;
        // Where the locked field showed KBA, that text must not end up in the manual value when OK
        // is pressed.
        EXPECT_EQ(d.ManualLicenceAuthority, "Town hall") << n;
        EXPECT_EQ(d.ManualLicenceCountry, 12) << n;
    }
}

TEST_F(EditDriverForm, LicenceBoxSwitchesTheNumberShown) {
    TDriverData& d = AddDriver("013_D1000000000001", false);
    d.CardLicenceNumber = "C-1";
    d.ManualLicenceNumber = "M-1";
    Run(&d, [&] {
        FForm.LicenseManualCB->SetChecked(true);
        // The click handler is called directly once the box has its new state, because it reads
        // that state to pick the number and the read-only setting. Neither stored number is lost
        // by switching back and forth.
        FForm.LicenseManualCBClick();
        EXPECT_EQ(FForm.LicenseNoEdit->TextUTF8(), "M-1");
        EXPECT_FALSE(FForm.LicenseNoEdit->ReadOnly());
        FForm.LicenseManualCB->SetChecked(false);
        FForm.LicenseManualCBClick();
        EXPECT_EQ(FForm.LicenseNoEdit->TextUTF8(), "C-1");
        EXPECT_TRUE(FForm.LicenseNoEdit->ReadOnly());
    });
}

TEST_F(EditDriverForm, TypedTextIsCapitalisedAndFiltered) {
    Run(nullptr, [&] {
        const struct {
            QString Typed;
            std::string Shown;
        } names[] = {{"hans", "Hans"}, {"  ärger", "  Ärger"}, {"9abc", "9abc"}, {"Hans", "Hans"}};
        // These three fields raise the first letter as it is typed, passing over leading blanks
        // but not a leading digit.
        for (TJaqoEdit* edit : {FForm.FirstnamesEdit, FForm.StreetEdit, FForm.CityEdit})
            for (const auto& c : names) {
                edit->SetTextUTF8("");
                edit->setFocus();
                TypeInto(edit, c.Typed);
                EXPECT_EQ(edit->TextUTF8(), c.Shown);
                // The caret is counted in characters: "  ärger" is 7 long, although it takes 8
                // bytes in UTF-8. Replacing the text to raise a letter must not move the caret.
                EXPECT_EQ(edit->CaretIndex(), c.Typed.size());
            }
        // These seven fields drop blanks and umlauts while typing, so "a bä1" arrives as "ab1",
        // and they do not raise the first letter.
        for (TJaqoEdit* edit : {FForm.PLZEdit, FForm.TelEdit, FForm.CellEdit, FForm.EMailEdit,
                                FForm.ADRNoEdit, FForm.CPCNoEdit, FForm.LicenseNoEdit}) {
            edit->SetTextUTF8("");
            TypeInto(edit, "a bä1");
            EXPECT_EQ(edit->TextUTF8(), "ab1");
        }
        FForm.HolidayEdit->SetTextUTF8("");
        // The holiday field takes digits only.
        TypeInto(FForm.HolidayEdit, "1a2");
        EXPECT_EQ(FForm.HolidayEdit->TextUTF8(), "12");
        // At 80 characters the field is full, and one more key changes nothing.
        FForm.FirstnamesEdit->SetTextUTF8(std::string(80, 'x'));
        TypeInto(FForm.FirstnamesEdit, "y");
        EXPECT_EQ(FForm.FirstnamesEdit->TextUTF8(), std::string(80, 'x'));
    });
}

TEST_F(EditDriverForm, ListsSelectStoredCodes) {
    TDriverData& d = AddDriver("013_MANUAL00000001", true);
    d.Country = "d";
    d.Status = 0;
    ASSERT_TRUE(Run(&d, [&] {
        EXPECT_EQ(FForm.CountryCombo->ItemIndex(), 13);
        // A status is stored as its list index plus one. Zero therefore selects nothing, and index
        // 7 chosen below is stored as 8.
        EXPECT_EQ(FForm.StatusCombo->ItemIndex(), -1);
        EXPECT_EQ(FForm.LanguageCombo->ItemText(FForm.LanguageCombo->ItemIndex()), "de");
        EXPECT_EQ(FForm.CompanyCombo->count(), 1);
        EXPECT_EQ(FForm.CompanyCombo->ItemIndex(), 0);
        // The first country item stands for no country and is stored as empty text.
        FForm.CountryCombo->SetItemIndex(0);
        FForm.StatusCombo->SetItemIndex(7);
        PressOk(FForm);
    }));
    EXPECT_EQ(d.Country, "");
    EXPECT_EQ(d.Status, 8);

    // Codes the lists lack: the country stays at the preselected nation, the language at none.
    AddBranch("FM000001", "A");
    // XX is in no list, so OK stores the preselected A over it. The unknown language selects
    // nothing and is stored as empty text.
    d.Country = "XX";
    d.Language = "qq";
    ASSERT_TRUE(Run(&d, [&] {
        EXPECT_EQ(FForm.LanguageCombo->ItemIndex(), -1);
        PressOk(FForm);
    }));
    EXPECT_EQ(d.Country, "A");
    EXPECT_EQ(d.Language, "");
}

TEST_F(EditDriverForm, UntouchedDatesKeepTheirStoredValue) {
    TDriverData& d = AddDriver("013_D1000000000001", false);
    d.SetAdrExpiry(EncodeDate(2009, 6, 30));
    d.SetCpcExpiry(EncodeDate(2005, 1, 1));
    d.LicenceChecks = {static_cast<int>(EncodeDate(2008, 5, 5))};
    ASSERT_TRUE(Run(&d, [&] {
        // The stored days lie in 2009 and 2008, but both fields show 1 January 2010. OK must
        // therefore not write back what it sees in an untouched field, or the earlier dates would
        // be lost.
        EXPECT_EQ(FForm.ADRValidToEdit->ADate(), EncodeDate(2010, 1, 1));
        EXPECT_EQ(FForm.LicenseLastCheckedEdit->ADate(), EncodeDate(2010, 1, 1));
        PressOk(FForm);
    }));
    // 39994 is the day number of 30 June 2009; writing back the date shown would have given 40179.
    EXPECT_TRUE(HasLine(d, "axd:39994"));
    EXPECT_EQ(d.CpcExpiry(), EncodeDate(2005, 1, 1));
    // An untouched check date must not be added as a second check either.
    EXPECT_EQ(d.LicenceChecks.size(), 1u);

    ASSERT_TRUE(Run(&d, [&] {
        FForm.ADRValidToEdit->SetADate(EncodeDate(2011, 5, 1));
        PressOk(FForm);
    }));
    EXPECT_EQ(d.AdrExpiry(), EncodeDate(2011, 5, 1));
}

TEST_F(EditDriverForm, ALastCheckBeforeTheStoredOneAddsNothing) {
    TDriverData& d = AddDriver("013_D1000000000001", false);
    // Counted back from today, so that both dates used below, 15 and 5 days ago, lie in the past
    // whenever the test runs.
    const int last = static_cast<int>(Date()) - 10;
    d.LicenceChecks = {last};
    ASSERT_TRUE(Run(&d, [&] {
        FForm.LicenseLastCheckedEdit->SetADate(last - 5);
        PressOk(FForm);
    }));
    EXPECT_EQ(d.LicenceChecks, std::vector<int>{last});
    ASSERT_TRUE(Run(&d, [&] {
        // A date later than the stored check is taken and becomes the last one.
        FForm.LicenseLastCheckedEdit->SetADate(last + 5);
        PressOk(FForm);
    }));
    EXPECT_EQ(d.LastLicenceCheck(), last + 5);
}

TEST_F(EditDriverForm, EmptiedFieldsClearTheirValues) {
    TDriverData& d = AddDriver("013_MANUAL00000001", true);
    d.SetExitDate(EncodeDate(2030, 1, 1));
    d.VacationDays = 25;
    // Goes through the days of the appointment table and counts the exit entries of this driver
    // alone, so both the owner and the kind have to match.
    const auto exitEntries = [&] {
        int count = 0;
        TerminTable->Days.ForEach([&](auto, const auto& day) {
            for (const auto& e : day)
                count += e->OwnerKey == d.Key && e->Kind == TTerminTable::KindExitDate;
        });
        return count;
    };
    // Setting the exit date has already made the entry by itself. Checking for it here gives the
    // later count of zero its meaning.
    ASSERT_EQ(exitEntries(), 1);
    ASSERT_TRUE(Run(&d, [&] {
        EXPECT_EQ(FForm.HolidayEdit->TextUTF8(), "25");
        FForm.ExitDateEdit->SetADate(0);
        FForm.HolidayEdit->SetTextUTF8("");
        // A date of zero clears the exit date but not the birth date: the old birth date is still
        // there after OK.
        FForm.BirthdateEdit->SetADate(0);
        PressOk(FForm);
    }));
    EXPECT_EQ(d.ExitDate(), 0);
    EXPECT_EQ(exitEntries(), 0);
    EXPECT_EQ(d.VacationDays, 0);
    // The old value must be gone from the file text as well, or it would come back on the next
    // load.
    EXPECT_FALSE(HasLine(d, "vcd:25"));
    EXPECT_EQ(d.BirthDate(), EncodeDate(1970, 3, 4));
}

TEST_F(EditDriverForm, NewEmployeeOfABranchIsLockedToIt) {
    TCompanyData* shown = AddBranch("FM000003", "A");
    ASSERT_TRUE(Run(
        nullptr,
        [&] {
            // With a branch given, the company list is disabled and the branch's country A is
            // preselected for both the address and the licence. The licence nation, index 1, then
            // leads the new key as 001_.
            EXPECT_FALSE(FForm.CompanyCombo->isEnabled());
            EXPECT_EQ(FForm.CompanyCombo->ItemText(FForm.CompanyCombo->ItemIndex()), "Depot, Wien");
            EXPECT_EQ(FForm.CountryCombo->ItemIndex(), 1);
            EXPECT_EQ(FForm.LicenseCountryCombo->ItemIndex(), 1);
            EXPECT_EQ(FForm.LanguageCombo->ItemText(FForm.LanguageCombo->ItemIndex()), "de");
            FForm.FirstnamesEdit->SetTextUTF8("Eva");
            FForm.SurnameEdit->SetTextUTF8("Neu");
            PressOk(FForm);
        },
        shown));
    EXPECT_EQ(FForm.NewDriver->CompanyId(), "FM000003");
    EXPECT_EQ(FForm.NewDriver->Key.substr(0, 4), "001_");
}

} // namespace
} // namespace qelm

namespace qelm {
namespace {

// Puts a counting hook in place of the picture dialog, so the photo button can be tested without a
// second window. Returning false tells the editor that nothing was changed.
class EditDriverPhoto : public EditDriverForm {
protected:
    // The picture dialog hands back a 2 x 2 picture the first time, "not changed" afterwards.
    void SetUp() override {
        EditDriverForm::SetUp();
        FForm.OnSelectPicture = [this](QWidget*, TPhotoBitmap& picture) {
            ++FCalls;
            if (FCalls > 1)
                return false;
            picture.Width = picture.Height = 2;
            // Twelve bytes are 2 x 2 pixels of three bytes each.
            picture.Pixels.assign(12, 200);
            return true;
        };
    }
    int FCalls = 0;
};

TEST_F(EditDriverPhoto, ThePhotoIsStoredOnlyOnOk) {
    TDriverData& d = AddDriver("013_D1000000000001", false);
    TPhotoBitmap stored;
    Run(&d, [&] {
        FForm.ChangePhotoButtonClick();
        EXPECT_TRUE(FForm.PhotoChanged);
    });
    EXPECT_FALSE(LoadPhotoImage(d.Key, false, stored));

    // The cancelled run used up the hook's one picture, so the count goes back to zero for the
    // next run to get it again.
    FCalls = 0;
    ASSERT_TRUE(Run(&d, [&] {
        FForm.ChangePhotoButtonClick();
        // The second click gets "not changed", which must neither drop the picture from the first
        // click nor clear PhotoChanged.
        FForm.ChangePhotoButtonClick();
        EXPECT_TRUE(FForm.PhotoChanged);
        PressOk(FForm);
    }));
    ASSERT_TRUE(LoadPhotoImage(d.Key, false, stored));
    EXPECT_EQ(stored.Width, 2);
}

// The editor with its real picture dialog, run from the photo button.
class EditDriverPictureDialog : public EditDriverForm {
protected:
    std::string Photo(const std::string& key, const char* extension) const {
        return Settings->ImagesPath() + PhotoFileName(key) + extension;
    }
    // A green 640 x 480 picture file.
    std::string GreenPicture() const {
        TPhotoBitmap green;
        green.Width = 640;
        green.Height = 480;
        for (int i = 0; i < 640 * 480; ++i)
            green.Pixels.insert(green.Pixels.end(), {0, 255, 0});
        const std::string file = (FFolder / "green.bmp").string();
        std::ofstream(file, std::ios::binary) << EncodeBmp(green);
        return file;
    }
    // The photo button with the dialog answered by `answer` once it is up.
    void ChangePhoto(const std::function<void(TSelectPictureForm&)>& answer) {
        // Queued before the click, because the click blocks while the picture dialog is open. The
        // answer is copied into the shot, so it does not depend on the caller's object.
        QTimer::singleShot(0, [answer] {
            auto* dialog = dynamic_cast<TSelectPictureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the picture dialog did not show";
            answer(*dialog);
        });
        FForm.ChangePhotoButtonClick();
    }

    // The source picture lies in a directory of its own, apart from the sandbox's folder.
    test::TTempDir FFolder;
};

TEST_F(EditDriverPictureDialog, ALoadedPictureIsStoredAsJpegOnOkAndReplacesTheBitmap) {
    TDriverData& d = AddDriver("013_D1000000000001", false);
    const std::string picture = GreenPicture();
    // The content is no real bitmap, and need not be: only the file's existence counts, as storing
    // the JPEG has to remove it.
    std::ofstream(Photo(d.Key, ".bmp"), std::ios::binary) << "old";
    const auto loadAndOk = [&](TSelectPictureForm& dialog) {
        EXPECT_TRUE(dialog.LoadPicture(picture));
        dialog.OKButtonClick();
    };

    // Cancelled, the editor writes nothing.
    Run(&d, [&] { ChangePhoto(loadAndOk); });
    EXPECT_FALSE(std::filesystem::exists(Photo(d.Key, ".jpg")));

    // A first change, a second dialog cancelled, then OK stores the first.
    ASSERT_TRUE(Run(&d, [&] {
        ChangePhoto(loadAndOk);
        ChangePhoto([](TSelectPictureForm& dialog) { dialog.CancelButtonClick(); });
        EXPECT_TRUE(FForm.PhotoChanged);
        PressOk(FForm);
    }));
    TPhotoBitmap stored;
    ASSERT_TRUE(LoadPhotoImage(d.Key, true, stored));
    // The 640 x 480 source is stored as an upright picture of 300 x 400.
    EXPECT_EQ(stored.Width, 300);
    EXPECT_EQ(stored.Height, 400);
    // Byte offset of the middle pixel: row 200 of 300 pixels each plus column 150, times three
    // bytes, makes 180450. The next byte is green, and JPEG loses some precision, hence the margin
    // of 8.
    const std::size_t centre = (200 * 300 + 150) * 3;
    EXPECT_NEAR(stored.Pixels[centre + 1], 255, 8);
    EXPECT_NEAR(stored.Pixels[centre], 0, 8);
    EXPECT_FALSE(std::filesystem::exists(Photo(d.Key, ".bmp")));

    // Delete, then OK, leaves no photo file.
    ASSERT_TRUE(Run(&d, [&] {
        // Clearing the picture is a change like any other: the file goes only when the dialog and
        // then the editor are accepted.
        ChangePhoto([](TSelectPictureForm& dialog) {
            dialog.ClearImageButtonClick();
            dialog.OKButtonClick();
        });
        PressOk(FForm);
    }));
    EXPECT_FALSE(std::filesystem::exists(Photo(d.Key, ".jpg")));
}

// One camera that starts and never delivers a frame: its window stays up until it is ended.
class TSilentCamera : public TVideoCaptureBackend {
public:
    int DeviceCount() override { return 1; }
    bool Connect(int) override { return true; }
    void Disconnect() override {}
    bool LatestFrame(TVideoFrame&) override { return false; }
};

// Gives null unless the topmost modal window is of the wanted type, so it serves both as the test
// for a dialog being up and as the way to reach it.
template <class TWindow> TWindow* ModalOf() {
    return dynamic_cast<TWindow*>(QApplication::activeModalWidget());
}

// Editor, picture dialog and camera window open at once, through their entry operations: the
// main window's close-all ends all three, and neither the record nor its photo changes.
TEST_F(EditDriverPictureDialog, CloseAllEndsEditorPictureDialogAndCameraWithoutAChange) {
    TDriverData& d = AddDriver("013_D1000000000002", false);
    // Taken before the editor opens, to be compared with the record once the three windows are
    // closed.
    const auto lines = d.FileLines();
    const std::string picture = GreenPicture();
    SetVideoCaptureBackend(std::make_unique<TSilentCamera>());
    std::vector<std::string> open;
    // Each wait is set up before the call that opens the next window, since that call blocks: the
    // editor's photo button opens the picture dialog, and its capture button opens the camera
    // window. The innermost step thus runs with the three of them nested.
    test::WhenReady([] { return ModalOf<TEditDriverForm>() != nullptr; },
                    [&] {
                        test::WhenReady([] { return ModalOf<TSelectPictureForm>() != nullptr; },
                                        [&] {
                                            // Loading a picture gives the dialog a pending change,
                                            // which closing must throw away.
                                            EXPECT_TRUE(ModalOf<TSelectPictureForm>()->LoadPicture(picture));
                                            test::WhenReady(
                                                [] { return ModalOf<TCapturePictureForm>() != nullptr; },
                                                [&] {
                                                    // The names are noted before closing, while the
                                                    // windows are still listed. This loop sets their
                                                    // order, so the comparison below says which were
                                                    // open, not in what order they opened.
                                                    for (const char* name :
                                                         {"TEditDriverForm", "TSelectDrvPictureForm",
                                                          "TCapturePictureForm"})
                                                        if (TOpenDialogs::Instance().IsOpen(name))
                                                            open.push_back(name);
                                                    TOpenDialogs::Instance().CloseListed();
                                                });
                                            ModalOf<TSelectPictureForm>()->CaptureImageButtonClick();
                                        });
                        ModalOf<TEditDriverForm>()->ChangePhotoButtonClick();
                    });
    std::unique_ptr<TDriverData> created;
    // This call builds an editor of its own instead of using FForm, which is why the steps above
    // look it up as the active modal window.
    EXPECT_FALSE(ExecuteEditDriver(nullptr, &d, nullptr, created));
    // The backend is global, so the silent camera is replaced before the checks that follow.
    SetVideoCaptureBackend(MakeQtVideoCaptureBackend());

    EXPECT_EQ(open,
              (std::vector<std::string>{"TEditDriverForm", "TSelectDrvPictureForm", "TCapturePictureForm"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(d.FileLines(), lines);
    for (const char* extension : {".jpg", ".bmp"})
        EXPECT_FALSE(std::filesystem::exists(Photo(d.Key, extension))) << extension;
}

} // namespace
} // namespace qelm
