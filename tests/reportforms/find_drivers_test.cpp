/*
 * Runs the form that lists the drivers of a vehicle against a temporary archive with one vehicle
 * and its card insertions. SetUp fills the drivers table and the vehicle's uses; Run then opens
 * the form, hands it to the test's steps and closes it if they left it open. The tests read back
 * rows, period, columns and colours, the settings kept in the registry, and the words of a printed
 * PDF.
 */
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_list.h"
#include "chrome/section.h"
#include "controls/calendar_form_base.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/find_drivers_form.h"
#include "startup/registry_store.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Whole days plus the time as a fraction of a day: 6:00 is 360 / 1440 = 0.25 on top of the date.
double At(int year, int month, int day, int hour = 0, int minute = 0) {
    return EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
}

// The vehicle (D) B-XY 123 with three card insertions of March 2026 (an active driver with card
// files, an inactive one still inserted, one inserted before the unit recorded it) and one of a
// driver the table does not hold.
class DriversOfVehicle : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        AddDriver("013_D1", "Mustermann", "Erika", 1);
        AddDriver("013_D2", "Novak", "Jana", 0);
        Vehicle.Nation = 0x0D;
        Vehicle.Registration = "B-XY 123";
        // Lasts 10:30 hours and covers 350 - 100 = 250 km, the two figures the print test looks
        // for.
        Use("013_D1", 100, 350, At(2026, 3, 2, 6, 0), At(2026, 3, 2, 16, 30));
        // The withdrawal of 0 stands for a card not taken out yet, so there is no end to compare
        // with the period.
        Use("013_D2", 2000, 0, At(2026, 3, 20, 7, 0), 0);
        // The insertion of 0 leaves only the withdrawal on the 25th, which gives the form the last
        // day of its period.
        Use("013_D1", 0, 3000, 0, At(2026, 3, 25, 9, 0));
        // Later than the other uses on purpose of the period check: if a use of an unknown driver
        // counted, the period would end on the 26th.
        Use("013_GONE", 1, 2, At(2026, 3, 26, 7, 0), At(2026, 3, 26, 8, 0));
    }
    static void AddDriver(const std::string& key, const char* surname, const char* first, int active) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->Surname = surname;
        driver->FirstNames = first;
        driver->SetActive(std::uint8_t(active));
        driver->CardFiles.push_back({"C_" + key + ".DDD", 0});
        DriversTable->Add(std::move(driver));
    }
    // A running number serves as key, since the use without an insertion time has no start to
    // build one from.
    void Use(const std::string& key, int in, int out, double inserted, double withdrawn) {
        Vehicle.DriverUses.Insert(std::int32_t(++FNext), std::make_unique<TMFileDriverUseData>(
                                                             key, in, out, inserted, withdrawn, 0, 0));
    }
    // The steps are registered before Execute because the form becomes visible only in there. The
    // form is closed afterwards if the steps left it open, so that Execute can return; its result
    // is passed on.
    bool Run(const std::function<void(TFindDriversForm&)>& act) {
        TFindDriversForm form;
        test::WhenReady([&] { return form.isVisible(); },
                        [&] {
                            act(form);
                            if (form.isVisible())
                                form.CloseButtonClick();
                        });
        return form.Execute(nullptr, Vehicle);
    }
    // Rows outside the period stay in the list and are merely invisible, so the loop goes over the
    // full count and filters. Each name is the first two columns, surname and first names.
    static std::vector<std::string> Visible(const TKuvoListView& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItem(i)->Visible())
                names.push_back(list.GetItem(i)->Texts()[0] + " " + list.GetItem(i)->Texts()[1]);
        return names;
    }

    // Declared before FArchive, which takes its path on construction; members are destroyed in
    // reverse order, so the directory also outlasts the archive.
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    TVehicleData Vehicle{"013_B-XY123"};
    int FNext = 0;
};

TEST_F(DriversOfVehicle, OpensWithKnownDriversSortedByInsertion) {
    EXPECT_TRUE(Run([&](TFindDriversForm& form) {
        EXPECT_EQ(form.CaptionLabel->Caption(), "Drivers, who used the following vehicle:");
        EXPECT_EQ(form.NameLabel->Caption(), "(D) B-XY 123");
        EXPECT_EQ(form.ListView->SortState(), 513u);
        // The insertion the unit did not record has no date and sorts first.
        EXPECT_EQ(Visible(*form.ListView),
                  (std::vector<std::string>{"Mustermann Erika", "Mustermann Erika", "Novak Jana"}));
        // The earliest known insertion and the latest withdrawal of a known driver span the
        // period; the missing insertion date does not pull its start down to 0.
        EXPECT_EQ(form.FromDay(), int(EncodeDate(2026, 3, 2)));
        EXPECT_EQ(form.ToDay(), int(EncodeDate(2026, 3, 25)));
        std::vector<std::string> captions;
        for (int i = 0; i < form.ListView->GetSectionCount(); ++i)
            captions.push_back(form.ListView->GetSection(i)->Caption());
        EXPECT_EQ(captions,
                  (std::vector<std::string>{"Surname", "First name(s)", "Date", "Time from", "Time to",
                                            "Duration", "km of", "km to", "Distance", "Status"}));
        int sum = 0;
        for (int i = 0; i < 10; ++i)
            sum += form.ListView->GetSection(i)->Width();
        EXPECT_EQ(form.ListView->GetSection(2)->Width(), 80);
        EXPECT_EQ(form.ListView->GetSection(9)->Width(), 100);
        EXPECT_NEAR(form.ListView->GetSection(0)->Width(), form.ListView->GetSection(1)->Width(), 1);
        EXPECT_NEAR(sum, form.ListView->width(), 20);
        TColor color = 0;
        // Row 2 is Novak, the inactive driver, whose text has to be red.
        form.ListView->OnGetItemFontColor(nullptr, form.ListView->GetItem(2), color, 4);
        EXPECT_EQ(color, clRed);
    }));
}

TEST_F(DriversOfVehicle, ThePeriodHidesInsertionsOutsideItAndPicturesAreStored) {
    // Narrower than the form accepts: it has to open 800 wide in spite of the stored 600.
    RegWriteInteger("FindDrvWidth", 600);
    RegWriteBool("FindDrvShowPictures", false);
    Run([&](TFindDriversForm& form) {
        EXPECT_EQ(form.width(), 800);
        EXPECT_EQ(form.ShowPicturesCheckBox->Caption(), "Show driver pictures");
        // One day after the first insertion, so that row drops out, while Novak's of the 20th lies
        // inside.
        const double from = EncodeDate(2026, 3, 3);
        form.FromEdit->SetADate(from);
        // The handler is called directly with the same date, so the rows are filtered before they
        // are read.
        form.FromEdit->OnDateChanged(from);
        // Without an insertion a row is hidden; without a withdrawal it passes.
        EXPECT_EQ(Visible(*form.ListView), (std::vector<std::string>{"Novak Jana"}));
        form.ShowPicturesCheckBox->SetChecked(true);
        EXPECT_EQ(form.ListView->Rows()->RowHeight(), 61);
    });
    // The default is false, as is the value stored at the start, so true can only come from
    // ticking the box.
    EXPECT_TRUE(RegReadBool("FindDrvShowPictures", false));
}

TEST_F(DriversOfVehicle, PrintsSurnameCommaFirstNames) {
    const std::filesystem::path pdf = FRoot.Path() / "drivers.pdf";
    Run([&](TFindDriversForm& form) {
        // The 19th lies before both the withdrawal on the 25th and Novak's insertion on the 20th,
        // which shows that printing tests a use by its end.
        const double to = EncodeDate(2026, 3, 19);
        form.ToEdit->SetADate(to);
        form.ToEdit->OnDateChanged(to);
        TPrintPreview preview;
        preview.BeginDoc();
        form.BuildPages(preview);
        preview.EndDoc();
        // A failed assertion leaves only this lambda; Run still closes the form and the checks
        // below still run.
        ASSERT_TRUE(preview.SaveToPdf(QString::fromStdString(pdf.string()), 1, 1));
    });
    EXPECT_EQ(test::PdfTitle(pdf), "Drivers of (D) B-XY 123");
    std::vector<QString> texts;
    for (const test::TPdfWord& word : test::PdfWords(pdf, 1))
        texts.push_back(word.Text);
    // Counts whole words, so a surname has to match with its comma attached.
    const auto has = [&](const char* text) { return std::count(texts.begin(), texts.end(), text); };
    EXPECT_EQ(has("Surname,"), 1);
    EXPECT_EQ(has("Mustermann,"), 1); // the insertion of the 2nd; the one ending the 25th is not printed
    EXPECT_EQ(has("Novak,"), 1);      // still inserted: no end to test
    EXPECT_EQ(has("10:30"), 1);
    EXPECT_EQ(has("250"), 1);
}

} // namespace
} // namespace qelm
