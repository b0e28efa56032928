/*
 * Runs the form that shows and records the days on which a driver's licence was checked. SetUp
 * puts one driver into a temporary archive, and Run opens the form for that driver and hands it to
 * the test's steps, which have to close it. A new check is first held by the form and reaches the
 * driver's record only through OK. The tests follow that path, the ways of leaving without
 * storing, the button states, the name label and the printout.
 */
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/licence_checks_form.h"
#include "startup/registry_store.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/modal_steps.h"
#include "tests/support/shown_text.h"
#include "tests/support/temp_dir.h"
#include <QApplication>
#include <QKeyEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Cut to a whole day, the unit in which the checks are stored.
int Today() {
    return int(std::floor(Date()));
}

// Jana Novak, checked on two days in the past, with a stored 0 and a negative day.
class LicenceChecks : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        auto driver = std::make_unique<TDriverData>("013_D1000000000001");
        driver->FirstNames = "Jana";
        driver->Surname = "Novak";
        // The two values that are not positive must never appear as rows; the others are relative
        // to today, so they stay in the past whenever the test runs.
        driver->LicenceChecks = {-3, 0, Today() - 200, Today() - 20};
        // The table owns the driver from here on. The plain pointer lets tests change the record
        // and look at it after the form has closed.
        Driver = DriversTable->Add(std::move(driver));
    }
    // Unlike a helper that closes the form itself, this one relies on act to do so; otherwise
    // Execute would keep waiting. The result is true after OK and false after Cancel or Escape.
    bool Run(const std::function<void(TLicenseChecksForm&)>& act) {
        TLicenseChecksForm form;
        test::WhenReady([&] { return form.isVisible(); }, [&] { act(form); });
        return form.Execute(nullptr, *Driver);
    }
    static std::vector<std::string> Rows(const TLicenseChecksForm& form) {
        std::vector<std::string> rows;
        for (int i = 0; i < form.ListView->GetItemCount(); ++i)
            rows.push_back(form.ListView->GetItem(i)->GetCaption());
        return rows;
    }
    static std::string Day(int day) { return FormatDateTime("dd.mm.yyyy", day); }

    // Declared before FArchive, which takes its path on construction; members are destroyed in
    // reverse order, so the directory also outlasts the archive.
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    TDriverData* Driver = nullptr;
};

TEST_F(LicenceChecks, OpensWithThePositiveDaysAscending) {
    RegWriteInteger("LicChecksWidth", 600);
    EXPECT_FALSE(Run([&](TLicenseChecksForm& form) {
        EXPECT_EQ(form.width(), 800);
        EXPECT_EQ(form.CaptionLabel->Caption(), "Dates of driver's license checks of the driver:");
        EXPECT_EQ(form.DriverLabel->Caption(), "Jana Novak");
        EXPECT_EQ(Rows(form), (std::vector<std::string>{Day(Today() - 200), Day(Today() - 20)}));
        EXPECT_TRUE(form.CheckedButton->isEnabled());
        // There is nothing to confirm yet; OK appears once a check is pending.
        EXPECT_FALSE(form.OKButton->isVisible());
        EXPECT_EQ(form.CancelButton->x(), form.BottomPanel->width() - 136);
        form.CancelButtonClick();
    }));
}

// Without a print queue the PDF file target is there, so the print button shows, left of
// "Checked now" and not under it.
TEST_F(LicenceChecks, ThePrintButtonStandsBesideCheckedNow) {
    Run([&](TLicenseChecksForm& form) {
        EXPECT_TRUE(form.PrintButton->isVisible());
        EXPECT_EQ(form.PrintButton->x(), 16);
        // right() is the last pixel inside the print button, so a greater x means that the two do
        // not overlap.
        EXPECT_GT(form.CheckedButton->x(), form.PrintButton->geometry().right());
        form.CancelButtonClick();
    });
}

// A name that looks like markup shows as typed.
TEST_F(LicenceChecks, TheDriversNameShowsAsTyped) {
    // Covers tags, a lone bracket, entities and the ampersand, which a label could take for a
    // keyboard shortcut. The form is opened anew for each name because it reads the record on
    // opening.
    for (const std::string surname : {"<b>Novak</b>", "<u8>A < B", "Smith & Sons", "R&D;|x", "&lt;&&"}) {
        Driver->Surname = surname;
        Run([&](TLicenseChecksForm& form) {
            EXPECT_EQ(test::ShownText(*form.DriverLabel), "Jana " + surname);
            form.CancelButtonClick();
        });
    }
}

// "Checked now" is stored only through OK; Cancel, Escape and the title's close store nothing.
TEST_F(LicenceChecks, CheckedNowIsStoredOnlyByOk) {
    // A copy, so it keeps the stored days whatever the form does to the record.
    const std::vector<int> before = Driver->LicenceChecks;
    const std::function<void(TLicenseChecksForm&)> closings[] = {
        [](TLicenseChecksForm& form) { form.CancelButtonClick(); },
        [](TLicenseChecksForm& form) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&form, &escape);
        },
    };
    for (const auto& close : closings) {
        EXPECT_FALSE(Run([&](TLicenseChecksForm& form) {
            form.CheckedButtonClick();
            // The day is pending in the form only; the record is compared after the form has
            // closed.
            EXPECT_EQ(form.NewCheckDay(), Today());
            EXPECT_FALSE(form.CheckedButton->isEnabled());
            EXPECT_TRUE(form.OKButton->isVisible());
            EXPECT_EQ(form.CancelButton->Caption(), "&Cancel");
            // Today is later than the stored days, so the pending row comes last in ascending
            // order.
            EXPECT_EQ(Rows(form).back(), Day(Today()));
            close(form);
        }));
        EXPECT_EQ(Driver->LicenceChecks, before);
    }
    // OK without a pending check still reports true but adds no day.
    EXPECT_TRUE(Run([&](TLicenseChecksForm& form) { form.OKButtonClick(); }));
    EXPECT_EQ(Driver->LicenceChecks, before);
    EXPECT_TRUE(Run([&](TLicenseChecksForm& form) {
        form.CheckedButtonClick();
        form.OKButtonClick();
    }));
    EXPECT_EQ(Driver->LicenceChecks.back(), Today());
    EXPECT_FALSE(Driver->Modified); // saved
    Run([&](TLicenseChecksForm& form) {
        EXPECT_FALSE(form.CheckedButton->isEnabled()); // checked today already
        form.CancelButtonClick();
    });
}

TEST_F(LicenceChecks, PrintsTheHeadingAndThePendingCheck) {
    const std::filesystem::path pdf = FRoot.Path() / "checks.pdf";
    Run([&](TLicenseChecksForm& form) {
        // Only pending, never stored: the printout has to take its rows from the form, not from
        // the record.
        form.CheckedButtonClick();
        TPrintPreview preview;
        preview.BeginDoc();
        form.BuildPrintPages(preview);
        preview.EndDoc();
        // Not an assertion that returns early: the Cancel click below has to be reached, since Run
        // does not close the form.
        EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(pdf.string()), 1, 1));
        form.CancelButtonClick();
    });
    EXPECT_EQ(test::PdfTitle(pdf), "Driver's license checks");
    std::vector<std::string> texts;
    for (const test::TPdfWord& word : test::PdfWords(pdf, 1))
        texts.push_back(word.Text.toStdString());
    // Counts whole words, so "Date" does not match inside a longer word.
    const auto has = [&](const std::string& text) { return std::count(texts.begin(), texts.end(), text); };
    EXPECT_EQ(has("Company:"), 1);
    EXPECT_EQ(has("Driver:"), 1);
    EXPECT_EQ(has("Date"), 1);
    EXPECT_EQ(has(Day(Today())), 2); // the printing time in the band and the pending row
    EXPECT_EQ(has(Day(Today() - 200)), 1);
}

} // namespace
} // namespace qelm
