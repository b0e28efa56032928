/*
 * Gives wizard tests a form they can drive through its own buttons, list and key events, and a job
 * to inspect afterwards. SetUp() creates the tables and puts recording callbacks in place of the
 * form's dialogs; a test then adds drivers and branches and hands its steps to Run(). Because
 * Execute() holds the caller until the wizard ends, the steps run from its event loop. AddDriver()
 * feeds both the drivers table and the fake count source, so the two agree on the key.
 */
#pragma once
// The report wizard on an archive of the test's own: tables, a day that is today, answers to its
// questions and messages kept, and a run that cancels what the steps leave open.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/zeq_button.h"
#include "platform/rtl/date_time.h"
#include "reportforms/kind_list.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reportforms/selection_list_page.h"
#include "reports/report_data.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/reportforms/fake_count_source.h"
#include "tests/support/temp_dir.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace qelm::test {

inline const int Today = static_cast<int>(EncodeDate(2024, 5, 15));

class ReportWizard : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
        FForm.OnGetToday = [] { return Today; };
        FForm.OnShowMessage = [this](const std::string& text) { FMessages.push_back(text); };
        FForm.OnAskConfirm = [this](const std::string& text) {
            // FAnswerYes is read when the question comes up, so a step can change the answer in
            // the middle of a run.
            FQuestions.push_back(text);
            return FAnswerYes;
        };
        FForm.CountSource = &FSource;
    }

    TDriverData& AddDriver(const std::string& key, const std::string& surname, const std::string& branch = {},
                           bool cardFiles = true, bool manual = false) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->Loading = true;
        driver->Surname = surname;
        driver->FirstNames = "Ann";
        driver->Manual = manual;
        driver->SetCompany(branch);
        if (cardFiles)
            driver->CardFiles.push_back({key + ".ddd", Today});
        driver->Loading = false;
        // Gives the driver data to report by default; a test that wants other counts overwrites
        // this entry after the call.
        FSource.Counts[key] = {3, 3, 0, 1, 1, 1};
        // The table takes over the object, so the returned reference points to the table's driver
        // and lets a test change it further.
        return *DriversTable->Add(std::move(driver));
    }

    void AddBranch(const std::string& id, const std::string& name) {
        auto branch = std::make_unique<TCompanyData>(id);
        branch->Name = name;
        CompanyTable->Add(std::move(branch));
    }

    void ChooseKind(const std::string& code) {
        // An item is the code with a "1" in front, so "DrvInf" is looked up as "1DrvInf". A code
        // that is not in the list leaves the selection as it was.
        const auto& items = ReportKindItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == "1" + code)
                FForm.FReportList->SetSelectedIndex(int(i));
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        // The event goes straight to the form's focus widget and is handled before the call
        // returns; without a focus widget the form itself gets it.
        QWidget* focus = FForm.focusWidget();
        QApplication::sendEvent(focus ? focus : static_cast<QWidget*>(&FForm), &press);
    }

    void Next() { FForm.WeiterKnopf->OnClick(); }
    void Back() { FForm.ZurueckKnopf->OnClick(); }
    int Page() const { return FForm.PageIndex(); }

    // Runs the wizard with the steps once it shows; cancels it if the steps left it open.
    bool Run(const std::function<void()>& steps, const std::string& driverKey = {},
             const std::string& vehicleKey = "V1") {
        // Queued before Execute() and run by its event loop. The steps are copied into the
        // callback, and the form as context drops the call should the form be gone.
        QTimer::singleShot(0, &FForm, [this, steps] {
            steps();
            // The steps may have finished or cancelled the wizard themselves; only an open one is
            // cancelled here.
            if (FForm.isVisible())
                FForm.AbbruchKnopfClick();
        });
        return FForm.Execute(nullptr, FJob, driverKey, vehicleKey, FDefineBranch);
    }

    std::vector<std::string> RowKeys(const TSelectionListPage& page) const {
        std::vector<std::string> keys;
        for (int i = 0; i < page.ListView->GetItemCount(); ++i)
            keys.push_back(page.ListView->GetItem(i)->Key);
        return keys;
    }

    // The order matters: FArchive needs the path of FRoot, and members are destroyed in reverse,
    // so the form goes before the source it points to and the archive before its folder.
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    test::TFakeCountSource FSource;
    TReportForm FForm;
    TReportData FJob;
    bool FDefineBranch = true;
    bool FAnswerYes = false;
    std::vector<std::string> FMessages, FQuestions;
};

} // namespace qelm::test
