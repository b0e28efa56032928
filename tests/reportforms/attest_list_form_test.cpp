/*
 * Runs the attestation list as a modal form against tables in a temporary archive. Run queues the
 * test's steps for when the form is visible, executes it for driver D1 and closes it if the steps
 * did not. Question and message boxes open inside a button click, so their answers are queued
 * before that click. The tests cover period filtering, stored column widths, deletion with and
 * without a successful save, printing and the closing keys.
 */
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/attest_list_form.h"
#include "reportforms/attest_list_rows.h"
#include "reports/report_data.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"
#include "ui/xelt_message.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::PressKey;
using test::WhenReady;

// Dates count in days, so a time of day is a fraction: 08:00 adds 480 / 1440, a third of a day.
double At(int day, int hour, int minute = 0) {
    return EncodeDate(2024, 3, day) + (hour * 60 + minute) / 1440.0;
}

class AttestList : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
        AttestsTable = std::make_unique<TAttestsTable>();
        auto driver = std::make_unique<TDriverData>("D1");
        driver->Loading = true;
        driver->Surname = "Doe";
        driver->FirstNames = "John";
        driver->Loading = false;
        DriversTable->Add(std::move(driver));
        // Stored widths and the sort setting are removed, so that values left by one test do not
        // reach the next.
        for (int i = 0; i < 4; ++i)
            RegDeleteValue("ALDriverColWidth" + std::to_string(i + 1));
        RegDeleteValue("ALSortParam");
    }
    void TearDown() override {
        // The attestations go first, in the reverse of the order in SetUp.
        AttestsTable.reset();
        test::TArchiveSandbox::FreeTables();
    }

    TAttestData& Add(double from, double to, int kind = 1, std::uint32_t languages = 1) {
        auto record = std::make_unique<TAttestData>("D1");
        // The driver's current record count is appended, so records added one after another get
        // different ids.
        record->Id += std::to_string(AttestsTable->CountFor("D1"));
        record->CreatedOn = At(1, 8);
        record->PeriodFrom = from;
        record->PeriodTo = to;
        record->ActivityKind = kind;
        record->Languages = languages;
        // The reference is taken before the pointer moves into the table. The record itself stays
        // in place, so callers can go on changing it while the table holds it.
        TAttestData& added = *record;
        AttestsTable->Add("D1", std::move(record));
        return added;
    }
    // Three records of two days each, with days 3 and 6 left free between them, and a different
    // kind for each so that they can be told apart.
    void AddThree() {
        Add(At(1, 0), At(2, 23, 59));
        Add(At(4, 0), At(5, 23, 59), 0);
        Add(At(7, 0), At(8, 23, 59), 4);
    }

    // Runs the list with the steps once it shows; closes it when the steps left it open.
    bool Run(
        double from, double to, const std::function<void()>& steps = [] {}) {
        // Must be queued before Execute, which does not return until the form closes.
        WhenReady([this] { return Form.isVisible(); },
                  [this, steps] {
                      steps();
                      if (Form.isVisible())
                          Form.CloseButtonClick();
                  });
        return Form.Execute(nullptr, "D1", from, to);
    }
    // Call this before the click that asks the question: the click blocks until the box is
    // answered.
    static void Answer(bool yes) {
        WhenReady([] { return QuestionBox.Form != nullptr; },
                  [yes] { (yes ? QuestionBox.Form->JaKnopf : QuestionBox.Form->NeinKnopf)->OnClick(); });
    }
    void Select(int row) { Form.ListView->SetItemIndex(row); }
    int Rows() const { return Form.ListView->GetItemCount(); }

    // The folder has to be declared before the archive built on its path. Destruction runs
    // backwards, so the form goes first and the folder last.
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    TAttestListForm Form;
};

TEST(AttestListRows, PeriodOverlapAndTexts) {
    TAttestData record;
    record.PeriodFrom = At(4, 0);
    record.PeriodTo = At(5, 23, 59);
    EXPECT_TRUE(AttestListed(record, 0, 0));
    EXPECT_TRUE(AttestListed(record, At(5, 0), At(5, 23, 59)));
    // Touching ends do not count as overlap: this period ends at the very moment the record
    // starts.
    EXPECT_FALSE(AttestListed(record, At(3, 0), At(4, 0)));
    EXPECT_FALSE(AttestListed(record, At(5, 23, 59), At(6, 0)));
    EXPECT_EQ(AttestListPeriodText(0, 0), "All days");
    // Two moments on the same day give one date, otherwise both dates are shown.
    EXPECT_EQ(AttestListPeriodText(At(4, 0), At(4, 23, 59)), "04.03.2024");
    EXPECT_EQ(AttestListPeriodText(At(4, 0), At(6, 0)), "04.03.2024 - 06.03.2024");
    EXPECT_EQ(AttestListMomentText(At(1, 8)), "01.03.2024 - 08:00");
    EXPECT_EQ(AttestListKindText(1), "Vacation");
    EXPECT_EQ(AttestListKindText(9), "Other activities");
    // Takes the deleted row and the number of rows left. Deleting the last of three leaves two, so
    // the selection moves up to 1; with nothing left it is -1.
    EXPECT_EQ(RowAfterDelete(2, 2), 1);
    EXPECT_EQ(RowAfterDelete(0, 2), 0);
    EXPECT_EQ(RowAfterDelete(0, 0), -1);
}

TEST_F(AttestList, ADayListsWhatTouchesItAnOpenPeriodListsAll) {
    AddThree();
    EXPECT_TRUE(Run(At(4, 12), At(4, 23, 59), [this] {
        EXPECT_EQ(Rows(), 1);
        EXPECT_EQ(Form.PeriodLabel->Caption(), "04.03.2024");
        EXPECT_EQ(Form.DriverLabel->Caption(), "John Doe");
        EXPECT_EQ(Form.ListView->GetItem(0)->GetTexts()[1], "Sick leave");
        // No row is selected yet, so there is nothing to print or delete.
        EXPECT_FALSE(Form.PrintButton->isEnabled());
        EXPECT_FALSE(Form.DeleteButton->isEnabled());
    }));
    Run(0, 0, [this] {
        EXPECT_EQ(Rows(), 3);
        EXPECT_EQ(Form.PeriodLabel->Caption(), "All days");
        EXPECT_EQ(Form.AttestsLabel->Caption(), "3");
        EXPECT_EQ(Form.ListView->GetItem(0)->GetCaption(), "01.03.2024 - 08:00");
    });
    // The third record starts exactly where this period ends, so nothing is listed.
    Run(At(6, 0), At(7, 0), [this] { EXPECT_EQ(Rows(), 0); });
}

TEST_F(AttestList, StoredWidthsAreBoundedAndTheSortDefaultsToTheStart) {
    Add(At(1, 0), At(1, 23, 59));
    RegWriteInteger("ALDriverColWidth1", 1200);
    RegWriteInteger("ALDriverColWidth2", -5);
    RegWriteInteger("ALDriverColWidth3", 700);
    Run(0, 0, [this] {
        // The first width is cut from 1200 to 1000 and the negative one becomes 75. The third
        // column also ends at 75, although its 700 is below what the first may have.
        EXPECT_EQ(Form.ListView->GetSection(0)->Width(), 1000);
        EXPECT_EQ(Form.ListView->GetSection(1)->Width(), 75);
        EXPECT_EQ(Form.ListView->GetSection(2)->Width(), 75);
        EXPECT_EQ(Form.ListView->SortState(), 513u);
    });
    // SetUp removed this value, so finding it here shows that the run stored the default.
    EXPECT_EQ(RegReadInteger("ALSortParam", 0), 513);
}

TEST_F(AttestList, DeletingSelectsTheNextRowAndReportsTheRecordFirst) {
    AddThree();
    std::vector<std::string> seen;
    Form.OnAttestDeleted = [&](const std::string& key, const TAttestData* record) {
        // Reads the record through the pointer, so the handler must be called before the record is
        // freed.
        seen.push_back(key + " " + std::to_string(record->ActivityKind));
    };
    Run(0, 0, [&] {
        // Answering no must leave the list as it was.
        Select(0);
        Answer(false);
        Form.DeleteButton->OnClick();
        EXPECT_EQ(Rows(), 3);
        // Deleting the last row moves the selection up to row 1, so the next two deletions need no
        // new Select.
        Select(2);
        Answer(true);
        Form.DeleteButton->OnClick();
        EXPECT_EQ(Rows(), 2);
        EXPECT_EQ(Form.ListView->GetItemIndex(), 1);
        EXPECT_EQ(Form.AttestsLabel->Caption(), "2");
        Answer(true);
        Form.DeleteButton->OnClick();
        Answer(true);
        Form.DeleteButton->OnClick();
        EXPECT_EQ(Rows(), 0);
        EXPECT_EQ(Form.AttestsLabel->Caption(), "0");
        EXPECT_FALSE(Form.PrintButton->isEnabled());
        EXPECT_FALSE(Form.DeleteButton->isEnabled());
    });
    // The kinds follow the order of deletion: the third record, then the second, then the first.
    EXPECT_EQ(seen, (std::vector<std::string>{"D1 4", "D1 0", "D1 1"}));
    EXPECT_EQ(AttestsTable->CountFor("D1"), 0);
}

TEST_F(AttestList, ADeletionThatCannotBeSavedKeepsTheRow) {
    Add(At(1, 0), At(1, 23, 59));
    const fs::path folder = Settings->AttestsPath();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    fs::remove(files[0]);
    // A folder now has the name of the data file, so the file cannot be written. The folder inside
    // keeps it from being empty, so it cannot simply be removed or replaced.
    fs::create_directories(files[0] / "blocked");
    std::string error;
    Run(0, 0, [&] {
        Select(0);
        Answer(true);
        // The question is answered first and the error box follows within the same click, so both
        // reactions have to be queued beforehand.
        WhenReady([] { return MsgBox.Form != nullptr; },
                  [&] {
                      error = MsgBox.Form->Labels[0]->Caption();
                      MsgBox.CloseCurrent();
                  });
        Form.DeleteButton->OnClick();
        EXPECT_EQ(Rows(), 1);
    });
    EXPECT_EQ(error, "The selected attestion could not be deleted.");
    // The record stays in the table as well, so list and table still agree.
    EXPECT_EQ(AttestsTable->CountFor("D1"), 1);
}

TEST_F(AttestList, ViewPrintsTheRecordsOwnLanguagesOrTheNationalForm) {
    // Two language bits are set, which gives two pages.
    Add(At(1, 0), At(1, 23, 59), 1, 0b101).CurrentLayout = 1;
    // With EuForm at 0 the national form is printed on a single page.
    Add(At(2, 0), At(2, 23, 59)).EuForm = 0;
    std::vector<int> pages;
    // Builds the pages in a preview object and counts them, so no preview window is needed.
    Form.OnPreview = [&](TReportData& job) {
        EXPECT_EQ(job.ReportKey, "AttAct");
        TPrintPreview preview;
        preview.BeginDoc();
        job.BuildAttestationPages(preview);
        preview.EndDoc();
        pages.push_back(preview.TotalPages());
    };
    Run(0, 0, [this] {
        for (int row = 0; row < 2; ++row) {
            Select(row);
            Form.PrintButton->OnClick();
        }
    });
    EXPECT_EQ(pages, (std::vector<int>{2, 1}));
    EXPECT_EQ(AttestsTable->CountFor("D1"), 2);
}

TEST_F(AttestList, UnknownDriverShowsNothingAndKeysClose) {
    // Nothing is queued to close the form here, so these calls must return without showing it.
    EXPECT_FALSE(Form.Execute(nullptr, "NOBODY", 0, 0));
    EXPECT_FALSE(Form.ExecuteForDriver(nullptr, nullptr, nullptr, 0, 0));
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closedByKey = false;
        WhenReady([this] { return Form.isVisible(); },
                  [this, key, &closedByKey] {
                      PressKey(&Form, key);
                      closedByKey = Form.ModalResult() != mrNone;
                      // Closes the form if the key did not, so a failure is reported instead of
                      // blocking the test.
                      if (!closedByKey)
                          Form.CloseButtonClick();
                  });
        // A known driver without any records still gets the list, and Execute returns true.
        EXPECT_TRUE(Form.Execute(nullptr, "D1", 0, 0)) << key;
        EXPECT_TRUE(closedByKey) << key;
    }
}

} // namespace
} // namespace qelm
