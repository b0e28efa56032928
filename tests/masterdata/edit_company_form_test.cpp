/*
 * Drives the company editor through its real modal dialog and checks what OK accepts and stores.
 * Run queues a callback and then blocks in Execute, so the callback's steps happen while the form
 * is open. PressOk, called from such a callback, also deals with the message box a refused OK
 * raises and keeps its text in FMessage. A given company is changed in place, while a new one is
 * handed back in NewCompany.
 */
#include "masterdata/edit_company_form.h"

#include "archive/company_table.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_label.h"
#include "masterdata/company_fields.h"
#include "platform/ui/open_dialogs.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/controls/render.h"
#include "tests/support/temp_dir.h"
#include "ui/xelt_message.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace qelm {
namespace {

class EditCompanyForm : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
    }

    // Runs the editor, doing `act` once it is shown; the message text it raised, if any, is kept.
    bool Run(TCompanyData* company, bool prefill, const std::function<void()>& act) {
        // The shot is queued first because Execute blocks until the dialog ends; it then fires in
        // the dialog's event loop. It holds act by reference, so it has to fire before Run
        // returns.
        QTimer::singleShot(0, &FForm, [&] {
            act();
            // An accepted OK has already hidden the form; a form still open is cancelled here, or
            // Execute would keep waiting.
            if (FForm.isVisible())
                FForm.AbbruchKnopfClick();
        });
        return FForm.Execute(nullptr, company, prefill);
    }

    // OK, with the error box it raises closed and its first line noted.
    void PressOk() {
        // Queued before the click, since the click does not return while the error box is up.
        // After an accepted OK there is no box and the shot does nothing.
        QTimer::singleShot(0, [this] {
            if (MsgBox.Form) {
                FMessage = MsgBox.Form->Labels[0]->Caption();
                MsgBox.CloseCurrent();
            }
        });
        FMessage.clear();
        FForm.OKKnopfClick();
    }

    void Fill(const char* name, const char* town, const char* nation) {
        FForm.Fields->CCompanyEdit->SetTextUTF8(name);
        FForm.Fields->CCityEdit->SetTextUTF8(town);
        FForm.Fields->CCountryCombo->SetItemIndex(0);
        FForm.Fields->SelectNation(nation);
    }

    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};
    TEditCompanyForm FForm;
    std::string FMessage;
};

TEST_F(EditCompanyForm, RefusesMissingNameTownOrNation) {
    // A name needs two characters once outer blanks are dropped: " A " is three long but fails
    // like "A". A one-letter town is refused too.
    const struct {
        const char* Name;
        const char* Town;
        const char* Nation;
        int Text;
    } cases[] = {
        {"A", "Town", "D", 2658},
        {" A ", "Town", "D", 2658},
        {"AB", "X", "D", 2659},
        {"AB", "Town", "", 3134},
    };
    // A refused OK leaves the form open, so one run serves the whole table.
    Run(nullptr, false, [&] {
        for (const auto& c : cases) {
            Fill(c.Name, c.Town, c.Nation);
            PressOk();
            EXPECT_EQ(FMessage, LangText(c.Text)) << c.Name << "/" << c.Town;
            EXPECT_FALSE(FForm.Accepted);
        }
        Fill("AB", "Town", "D");
        PressOk();
        EXPECT_TRUE(FMessage.empty());
        EXPECT_TRUE(FForm.Accepted);
    });
}

TEST_F(EditCompanyForm, NewBranchTakesItsIdOnlyOnOk) {
    // A cancelled run uses up no number: the next accepted one still gets FM000000.
    EXPECT_FALSE(Run(nullptr, false, [] {}));
    EXPECT_EQ(FForm.NewCompany, nullptr);

    ASSERT_TRUE(Run(nullptr, false, [&] {
        Fill("Firm", "Town", "D");
        PressOk();
    }));
    ASSERT_NE(FForm.NewCompany, nullptr);
    EXPECT_EQ(FForm.NewCompany->Id, "FM000000");
    EXPECT_EQ(FForm.NewCompany->Name, "Firm");
    EXPECT_EQ(FForm.NewCompany->Country, "D");
    EXPECT_EQ(FForm.NewCompany->ProfileId, 1);
    EXPECT_EQ(CompanyTable->Find("FM000000"), nullptr);

    ASSERT_TRUE(Run(nullptr, false, [&] {
        Fill("Firm", "Town", "D");
        PressOk();
    }));
    // The first record never went into the table, yet its number is not given out again.
    EXPECT_EQ(FForm.NewCompany->Id, "FM000001");
}

TEST_F(EditCompanyForm, LoadsAndStoresAGivenBranch) {
    TCompanyData company("FM000007");
    company.Name = "Firm";
    company.City = "Town";
    company.Country = "d";
    company.Phone = "089 1234567";
    company.ProfileId = 42;
    ASSERT_TRUE(Run(&company, false, [&] {
        EXPECT_EQ(FForm.Fields->SelectedNationAbbreviation(), "D");
        FForm.Fields->SelectNation("A");
        // Qt emits activated only for a choice made by the user, so it is raised by hand here. The
        // handler swaps the leading 0 of 089 for the prefix +43.
        Q_EMIT FForm.Fields->CCountryCombo->activated(FForm.Fields->CCountryCombo->currentIndex());
        EXPECT_EQ(FForm.Fields->CTelEdit->TextUTF8(), "+43 89 1234567");
        PressOk();
    }));
    EXPECT_EQ(company.Id, "FM000007");
    EXPECT_EQ(company.Country, "A");
    EXPECT_EQ(company.Phone, "+43 89 1234567");
    // OK overwrites the stored 42.
    EXPECT_EQ(company.ProfileId, 1);
    EXPECT_EQ(FForm.NewCompany, nullptr);
}

TEST_F(EditCompanyForm, PrefillShowsTheOwnFirm) {
    Settings->CompanyName = "Own";
    Settings->CompanyCity = "Home";
    Settings->CompanyCountry = NationFromAbbreviation("A");
    Run(nullptr, true, [&] {
        EXPECT_EQ(FForm.Fields->CCompanyEdit->TextUTF8(), "Own");
        EXPECT_EQ(FForm.Fields->CCityEdit->TextUTF8(), "Home");
        EXPECT_EQ(FForm.Fields->CKuerzelEdit->TextUTF8(), "");
        EXPECT_EQ(FForm.Fields->SelectedNationAbbreviation(), "A");
    });
}

TEST_F(EditCompanyForm, IsListedWhileOpenAndAsksForItsHelpPage) {
    std::string topic;
    FForm.OnShowHelp = [&](QWidget*, const std::string& page) { topic = page; };
    Run(nullptr, false, [&] {
        EXPECT_TRUE(TOpenDialogs::Instance().IsOpen(TEditCompanyForm::ClassName));
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(FForm.Fields->CCompanyEdit, &f1);
        // Closed through the registry, the form is no longer visible, so Run skips its cancel.
        TOpenDialogs::Instance().Close(TEditCompanyForm::ClassName);
    });
    EXPECT_EQ(topic, "63_usage_companies.htm");
    EXPECT_FALSE(TOpenDialogs::Instance().IsOpen(TEditCompanyForm::ClassName));
}

TEST_F(EditCompanyForm, DrawsTheNationItemOnMandatoryYellow) {
    Run(nullptr, false, [&] {
        FForm.Fields->CCountryCombo->SetItemIndex(NationFromAbbreviation("D"));
        const QImage face = test::Render(*FForm.Fields->CCountryCombo);
        // The face is the selected item drawn as not dropped: the list's own colour behind it.
        EXPECT_EQ(test::PixelAt(face, 3, face.height() / 2), MandatoryFieldColor);
    });
}

TEST(CapitalizeFirstLetter, RaisesTheFirstLetterOnly) {
    // Leading blanks are passed over, a leading digit ends the search, and umlauts are raised
    // while é stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"ämil", "Ämil"}, {"  otto", "  Otto"}, {"über", "Über"}, {"9abc", "9abc"}, {"éva", "éva"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CapitalizeFirstLetter(in), out) << in;
}

TEST_F(EditCompanyForm, ContactNameKeepsTheCaret) {
    Run(nullptr, false, [&] {
        TJaqoEdit* edit = FForm.Fields->CNameEdit;
        edit->setFocus();
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ä"));
        QApplication::sendEvent(edit, &typed);
        QKeyEvent more(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m");
        QApplication::sendEvent(edit, &more);
        EXPECT_EQ(edit->TextUTF8(), "Äm");
        // Counted in characters: ä takes two bytes in UTF-8 but moves the caret by one. Raising it
        // to Ä must leave the caret behind it, or the m would land in front.
        EXPECT_EQ(edit->CaretIndex(), 2);
    });
}

} // namespace
} // namespace qelm
