/*
 * Drives the dialog that gives drivers and vehicles a branch, with no user at the screen. The
 * fixture fills the archive tables with two branches, two drivers and a vehicle. Run queues a
 * callback on a zero timer and then enters the blocking Execute, so the checks on the open dialog
 * sit inside that callback. The dialog's own callbacks append to FEvents, which records the order
 * of the saves along with the branch held at that moment. What was stored is read from the tables
 * and Settings after Run has returned.
 */
#include "masterdata/ask_assign_form.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "masterdata/company_fields.h"
#include "masterdata/edit_company_form.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace qelm {
namespace {

class AskAssignForm : public testing::Test {
protected:
    // FForm is a member and so already built when this runs; the records come later, and the rows
    // follow from the keys handed to Execute.
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
        // Zeta goes in before Alpha, so neither the order of adding nor the order of the keys
        // matches the sorted list the combo has to show.
        AddBranch("FM000001", "Zeta", "Bremen");
        AddBranch("FM000002", "Alpha", "Aachen");
        // D1 starts without a branch and D2 with Zeta, which gives the tests one row of each kind.
        AddDriver("D1", "Brandt", "Ole", "");
        AddDriver("D2", "Huber", "Eva", "FM000001");
        auto vehicle = std::make_unique<TVehicleData>("V1");
        vehicle->Loading = true;
        vehicle->Registration = "HB-X 1";
        vehicle->Loading = false;
        VehiclesTable->Add(std::move(vehicle));
        FForm.OnBeginAssign = [this] { FEvents.push_back("begin"); };
        FForm.OnEndAssign = [this] { FEvents.push_back("end"); };
        // Reads the branch from the record when the callback runs, so an entry like D1>FM000002
        // proves that the new value was already set by then.
        FForm.OnDriverAssigned = [this](TDriverData& d) { FEvents.push_back(d.Key + ">" + d.CompanyId()); };
        FForm.OnVehicleAssigned = [this](TVehicleData& v) { FEvents.push_back(v.Key + ">" + v.CompanyId()); };
    }

    static void AddBranch(const char* id, const char* name, const char* town) {
        auto branch = std::make_unique<TCompanyData>(id);
        branch->Name = name;
        branch->City = town;
        CompanyTable->Add(std::move(branch));
    }
    static void AddDriver(const char* key, const char* surname, const char* firstNames, const char* company) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->Loading = true;
        driver->Surname = surname;
        driver->FirstNames = firstNames;
        driver->SetCompany(company);
        driver->Loading = false;
        DriversTable->Add(std::move(driver));
    }

    // Runs the question over D1, D2, a key without a driver and V1, doing `act` once it shows.
    bool Run(const std::function<void()>& act) {
        // Fires only once Execute runs its event loop. Capturing act by reference relies on
        // Execute blocking until the dialog is closed.
        QTimer::singleShot(0, &FForm, [&] {
            act();
            // Without this, an act that leaves the dialog open would keep Execute waiting for
            // ever. Run then answers false, as after Cancel.
            if (FForm.isVisible())
                FForm.CancelButtonClick();
        });
        return FForm.Execute(nullptr, {"D1", "D2", "D9"}, {"V1"});
    }

    std::vector<std::string> BranchEntries() const {
        std::vector<std::string> entries;
        for (int i = 0; i < FForm.BranchCombo->count(); ++i)
            entries.push_back(FForm.BranchCombo->ItemText(i));
        return entries;
    }

    // Selects the rows and picks the entry of the branch list.
    void Choose(std::initializer_list<int> rows, const std::string& entry) {
        // Makes the first row current; the loop then adds the others to the selection. The list of
        // rows must not be empty, as its first element is read here.
        FForm.ListView->SetItemIndex(*rows.begin());
        for (int row : rows)
            FForm.ListView->GetItem(row)->SetSelected(true);
        const auto entries = BranchEntries();
        // The position in the entries is the combo index. A text that is not found gives the
        // count, one past the last entry, so it must match exactly.
        FForm.BranchCombo->SetItemIndex(
            static_cast<int>(std::find(entries.begin(), entries.end(), entry) - entries.begin()));
        FForm.BranchComboChange();
    }

    // The sandbox takes its path from FRoot, so this order has to stay. Destruction runs
    // backwards: form, sandbox, then the folder itself.
    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};
    TAskAssignForm FForm;
    std::vector<std::string> FEvents;
};

TEST_F(AskAssignForm, ListsTheFoundRecordsAndTheSortedBranches) {
    // Below the smallest width: the dialog is expected to open at 780, not at the stored 600.
    RegWriteInteger("AskAssignWWidth", 600);
    Run([&] {
        EXPECT_EQ(FForm.width(), 780);
        ASSERT_EQ(FForm.ListView->GetItemCount(), 3) << "D9 names no driver";
        EXPECT_EQ(FForm.ListView->GetItem(0)->GetCaption(), "Brandt, Ole");
        EXPECT_EQ(FForm.ListView->GetItem(1)->Key, "FM000001") << "starts with the record's branch";
        EXPECT_EQ(FForm.ListView->GetItem(2)->Tag, 2);
        EXPECT_EQ(FForm.ListView->GetItem(2)->Texts()[1], VehiclesTable->Find("V1")->DisplayName());
        EXPECT_EQ(BranchEntries(),
                  (std::vector<std::string>{"- not assigned -", "Alpha, Aachen", "Zeta, Bremen"}));
        // With no row selected there is nothing to assign to; selecting row 0 switches the combo
        // on.
        EXPECT_FALSE(FForm.BranchCombo->isEnabled());
        FForm.ListView->SetItemIndex(0);
        EXPECT_TRUE(FForm.BranchCombo->isEnabled());
    });
}

TEST_F(AskAssignForm, AChoiceMarksTheSelectedRowsAndOkSavesOnlyChangedOnes) {
    Settings->ShowAskAssign = true;
    ASSERT_TRUE(Run([&] {
        // Rows 0 and 2 are D1 and V1. D2 lies between them untouched, so its missing entry in
        // FEvents shows that OK passes over unchanged rows.
        Choose({0, 2}, "Alpha, Aachen");
        for (int row : {0, 2}) {
            EXPECT_EQ(FForm.ListView->GetItem(row)->Texts()[2], "Alpha, Aachen");
            EXPECT_EQ(FForm.ListView->GetItem(row)->Key, "FM000002");
            EXPECT_FALSE(FForm.ListView->GetItem(row)->Selected());
        }
        EXPECT_EQ(FForm.ListView->GetItem(1)->Texts()[2], "");
        EXPECT_TRUE(FForm.BranchCombo->isEnabled()) << "until the selection is cleared";
        FForm.DontShowCheckBox->SetChecked(true);
        FForm.OKButtonClick();
    }));
    EXPECT_EQ(FEvents, (std::vector<std::string>{"begin", "D1>FM000002", "V1>FM000002", "end"}));
    EXPECT_EQ(DriversTable->Find("D2")->CompanyId(), "FM000001");
    // The ticked box takes effect through OK. The next test ticks it as well, but cancels, and
    // finds the setting still true.
    EXPECT_FALSE(Settings->ShowAskAssign);
}

TEST_F(AskAssignForm, NotAssignedEmptiesTheBranchAndCancelChangesNothing) {
    Settings->ShowAskAssign = true;
    EXPECT_FALSE(Run([&] {
        Choose({1}, "- not assigned -");
        // The choice changes the row at once, while the record keeps FM000001 until OK.
        EXPECT_EQ(FForm.ListView->GetItem(1)->Key, "");
        FForm.DontShowCheckBox->SetChecked(true);
    }));
    EXPECT_TRUE(FEvents.empty());
    EXPECT_EQ(DriversTable->Find("D2")->CompanyId(), "FM000001");
    EXPECT_TRUE(Settings->ShowAskAssign);

    // The same form runs a second time and starts again from the stored branch, so the empty
    // choice counts as a change: the event reads D2> with nothing after it.
    ASSERT_TRUE(Run([&] {
        Choose({1}, "- not assigned -");
        FForm.OKButtonClick();
    }));
    EXPECT_EQ(FEvents, (std::vector<std::string>{"begin", "D2>", "end"}));
    EXPECT_EQ(DriversTable->Find("D2")->CompanyId(), "");
}

TEST_F(AskAssignForm, ANewBranchJoinsTheListAtItsPlace) {
    Run([&] {
        FForm.ListView->SetItemIndex(0);
        // Queued before the click because the branch editor opens modally and the click returns
        // only after it has closed. The timer fires in the editor's own event loop, where it is
        // the active modal widget.
        QTimer::singleShot(0, [] {
            auto* editor = dynamic_cast<TEditCompanyForm*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            editor->Fields->CCompanyEdit->SetTextUTF8("Mitte");
            editor->Fields->CCityEdit->SetTextUTF8("Minden");
            editor->Fields->SelectNation("D");
            editor->OKKnopfClick();
        });
        FForm.NewBranchButtonClick();
        EXPECT_EQ(BranchEntries(), (std::vector<std::string>{"- not assigned -", "Alpha, Aachen",
                                                             "Mitte, Minden", "Zeta, Bremen"}));
        // Row 0 was selected before the click, yet the combo is off again once the new branch has
        // joined the list.
        EXPECT_FALSE(FForm.BranchCombo->isEnabled());
    });
    // Two branches from SetUp and the new one. Run cancels the dialog here, so a branch made in
    // the editor stays even when the assignment is dropped.
    EXPECT_EQ(CompanyTable->Count(), 3);
}

} // namespace
} // namespace qelm
