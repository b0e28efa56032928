/*
 * Runs the configuration wizard as the main window opens it and checks what finishing or closing
 * it leaves in the stored settings and the company table. RunConfigWizard blocks until the wizard
 * closes, so the clicks are queued beforehand and run in its event loop. The program's halt is
 * replaced by a counter, which keeps the test process alive.
 */
#include "archive/company_table.h"
#include "controls/jaqo_edit.h"
#include "masterdata/company_fields.h"
#include "masterdata/config_form.h"
#include "startup/entry/program_entry.h"
#include "startup/registry_store.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace qelm {
namespace {

class MainWindowWizard : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        FKeptHalt = HaltProgram;
        HaltProgram = [this] {
            ++FHalts;
            // Ends the modal loop; otherwise RunConfigWizard would not return.
            Wizard()->Close();
        };
    }
    void TearDown() override {
        HaltProgram = FKeptHalt;
        TMainFormSandbox::TearDown();
    }

    // Null when no modal window is open or when it is another kind of window.
    static TConfigForm* Wizard() { return dynamic_cast<TConfigForm*>(QApplication::activeModalWidget()); }

    // The wizard that the main window opens, driven by `act` once it shows.
    bool RunWizard(const std::function<void(TConfigForm&)>& act) {
        // Fires as soon as the wizard's event loop runs. The references to `act` stay valid
        // because this function is still waiting below.
        QTimer::singleShot(0, [&] {
            TConfigForm* wizard = Wizard();
            ASSERT_NE(wizard, nullptr);
            act(*wizard);
        });
        return Form().RunConfigWizard();
    }

    std::function<void()> FKeptHalt;
    int FHalts = 0;
};

TEST_F(MainWindowWizard, FinishMarksTheProgramConfiguredWithTheOwnFirmStored) {
    EXPECT_TRUE(RunWizard([](TConfigForm& wizard) {
        wizard.WeiterKnopfClick();
        ASSERT_EQ(wizard.PageIndex(), 1);
        wizard.Fields->CCompanyEdit->SetTextUTF8("Brandt Logistik");
        wizard.Fields->CCityEdit->SetTextUTF8("Bremen");
        wizard.Fields->SelectNation("D");
        // From page 1, three more clicks pass the remaining pages and finish the wizard.
        for (int i = 0; i < 3; ++i)
            wizard.WeiterKnopfClick();
    }));
    EXPECT_TRUE(RegReadBool("Configured", false));
    ASSERT_NE(CompanyTable, nullptr);
    EXPECT_EQ(CompanyTable->Count(), 1);
    EXPECT_NE(CompanyTable->Find("FM000000"), nullptr);
}

TEST_F(MainWindowWizard, TitleCloseHaltsWithoutMarkingTheProgramConfigured) {
    EXPECT_FALSE(RunWizard([](TConfigForm& wizard) { wizard.AbbruchKnopfClick(); }));
    EXPECT_EQ(FHalts, 1);
    EXPECT_FALSE(RegReadBool("Configured", false));
}

} // namespace
} // namespace qelm
