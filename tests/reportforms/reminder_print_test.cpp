/*
 * Prints the driver card and the vehicle reminder lists to PDF and reads them back as lines and
 * placed words. Printed() runs the window modally, builds its pages while it shows and closes it,
 * and the tests then look at the saved file. Records must be added before that call, because the
 * window fills its list from the tables.
 */
#include "chrome/kuvo_list_view.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/warn_c_form.h"
#include "reportforms/warn_m_form.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/reportforms/people_records.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::FirstLineWith;
using test::PdfLines;
using test::PdfWords;

// These windows run on the system clock here, so record dates are set relative to the current day.
const double Today = std::floor(Date());

// Creates the tables before the branch goes in. The limits of 21 and 70 days decide which records
// are listed and appear in the captions.
class ReminderPrint : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        test::AddBranch("B1", "Nordspedition", "Kiel", true);
        Settings->CRemindAfter = 21;
        Settings->MRemindAfter = 70;
    }
    // The form's printout as a PDF, built while the window shows.
    template <class TForm> fs::path Printed(TForm& form) {
        const fs::path file = FRoot.Path() / "list.pdf";
        form.HasPrinter = [] { return false; };
        // Has to be registered before Execute, which holds the caller until the window closes. The
        // step therefore also ends with the close click; without it Execute would not return.
        test::WhenReady([&] { return form.isVisible(); },
                        [&] {
                            TPrintPreview preview;
                            preview.BeginDoc();
                            form.BuildPrintPages(preview);
                            preview.EndDoc();
                            EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(file.string()), 1,
                                                          preview.TotalPages()));
                            form.CloseButtonClick();
                        });
        form.Execute(nullptr);
        return file;
    }
    // Numbering from 1000 keeps the keys equally long, so their text order is the order of
    // creation. Driver 0 was never archived and driver 1 has no telephone.
    static void AddDrivers(int count) {
        for (int i = 0; i < count; ++i)
            test::AddDriver("D" + std::to_string(1000 + i), "Fahrer" + std::to_string(i),
                            [&](TDriverData& d) {
                                d.CardNumber = "DF00000" + std::to_string(1000 + i) + "0001";
                                d.LastDownload = i == 0 ? 0 : Today - 30;
                                d.Phone = i == 1 ? "" : "040 123";
                            });
    }
    // Declared before FArchive, which needs its path and is destroyed before the folder.
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
};

const std::vector<std::string> CardHeader = {"No.", "Surname, First name(s)", "Telephone", "Card number",
                                             "Days"};

TEST_F(ReminderPrint, CardListHasBandCaptionAndHeaderOnEveryPage) {
    // Enough rows to run over the first page.
    AddDrivers(100);
    TWarnCForm form;
    const fs::path file = Printed(form);
    EXPECT_EQ(test::PdfTitle(file), "Driver cards to be archived");
    ASSERT_GE(test::PdfPageCount(file), 2);
    const auto page1 = PdfLines(file, 1);
    EXPECT_FALSE(FirstLineWith(page1, std::vector<std::string>{"Company:", "Nordspedition",
                                                               "Drivers, whose cards need to be archived"})
                     .empty());
    EXPECT_FALSE(FirstLineWith(page1, std::vector<std::string>{"more than 21 days ago."}).empty());
    EXPECT_FALSE(FirstLineWith(page1, CardHeader).empty());
    EXPECT_FALSE(
        FirstLineWith(page1, std::vector<std::string>{"1", "Fahrer0, Jo", "040 123", "not yet archived"})
            .empty());
    EXPECT_FALSE(
        FirstLineWith(page1, std::vector<std::string>{"2", "Fahrer1, Jo", "(not set)", "30"}).empty());

    const auto page2 = PdfLines(file, 2);
    // The first line of page 2 with visible text must be the column header, since the rows go on
    // there without the band.
    const auto top = std::find_if(page2.begin(), page2.end(), [](const std::string& line) {
        return line.find_first_not_of(' ') != line.npos;
    });
    ASSERT_NE(top, page2.end());
    EXPECT_FALSE(FirstLineWith({*top}, CardHeader).empty()) << *top;
    EXPECT_TRUE(FirstLineWith(page2, std::vector<std::string>{"Drivers, whose cards"}).empty()) << "no band";

    // Text lines alone don't show the column a word stands in, so this part compares positions on
    // the page.
    const auto words = PdfWords(file, 1);
    double daysLeft = -1, cardLeft = -1, notYet = -1;
    // Keeps the first "Days", the last "Card" and the first "archived" below y = 400, which leaves
    // out the same word in the caption.
    for (const auto& word : words) {
        if (word.Text == "Days" && daysLeft < 0)
            daysLeft = word.Box.left();
        if (word.Text == "Card")
            cardLeft = word.Box.left();
        if (word.Text == "archived" && notYet < 0 && word.Box.top() > 400)
            notYet = word.Box.right();
    }
    // "not yet archived" has to reach past the left edge of the "Days" heading to count as being
    // in that column.
    EXPECT_GT(notYet, daysLeft) << "the days column holds the text";
    EXPECT_GT(daysLeft, cardLeft);
    EXPECT_NE(test::PdfFonts(file).find("LiberationMono"), std::string::npos);
}

TEST_F(ReminderPrint, VehicleListNamesItsTitleAndRegistrations) {
    // Only a mobile number is set, so it must fill the telephone column.
    test::AddDriver("D1", "Kern", [](TDriverData& d) { d.Mobile = "0171 9"; });
    test::AddVehicle("V1", "HH-AB 12", [](TVehicleData& v) {
        // 80 days lie beyond the limit of 70, and the row shows them as the plain number.
        v.LastDownload = Today - 80;
        v.Drivers = {{"D1", 0}};
    });
    TWarnMForm form;
    const fs::path file = Printed(form);
    EXPECT_EQ(test::PdfTitle(file), "Vehicles, that need to be archived");
    const auto page1 = PdfLines(file, 1);
    EXPECT_FALSE(
        FirstLineWith(page1, std::vector<std::string>{"Vehicles, that need to be archived"}).empty());
    EXPECT_FALSE(FirstLineWith(page1, std::vector<std::string>{"No.", "Registration number",
                                                               "Surname, First name(s)", "Telephone", "Days"})
                     .empty());
    EXPECT_FALSE(
        FirstLineWith(page1, std::vector<std::string>{"1", "(D) HH-AB 12", "Kern, Jo", "0171 9", "80"})
            .empty());
}

} // namespace
} // namespace qelm
