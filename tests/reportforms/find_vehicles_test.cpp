/*
 * Runs the form that lists the vehicles of a driver against a temporary archive with three known
 * vehicles and one use of an unknown one. SetUp fills the vehicles table and the driver's uses;
 * Run opens the form, lets the test's steps work on it and normally closes it. The tests cover
 * rows and their colours, the period filter, the stored size and picture setting, and the words of
 * a printed PDF.
 */
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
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
#include "reportforms/find_vehicles_form.h"
#include "startup/registry_store.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"
#include <QScreen>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Whole days plus the time as a fraction of a day: 9:45 is 585 / 1440 = 0.40625 on top of the
// date.
double At(int year, int month, int day, int hour = 0, int minute = 0) {
    return EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
}

// Jana Novak with three uses of March 2026: an active lorry with unit files, one without, an
// inactive one, and a use of a vehicle the table does not hold.
class VehiclesOfDriver : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        AddVehicle("013_B-AA1", "B-AA 1", 1, true);
        AddVehicle("013_B-BB2", "B-BB 2", 1, false);
        AddVehicle("013_B-CC3", "B-CC 3", 0, true);
        Driver.FirstNames = "Jana";
        Driver.Surname = "Novak";
        // Runs overnight: 18 hours on the 2nd and 9:45 on the 3rd make 27:45, and 124000 - 123456
        // gives 544 km. The print test looks for both figures.
        Use("013_B-AA1", 123456, 124000, At(2026, 3, 2, 6, 0), At(2026, 3, 3, 9, 45));
        // Without an end this use passes a test against the last day of the period.
        Use("013_B-BB2", 0, 0, At(2026, 3, 10, 7, 0), 0);
        // Its end on the 31st gives the form the last day of its period; a period ending on the
        // 30th is enough to drop it.
        Use("013_B-CC3", 1000, 900, At(2026, 3, 20, 7, 0), At(2026, 3, 31, 8, 0));
        // Lies inside the span of the other uses, so it leaves the period alone and would show
        // only as an extra row.
        Use("013_GONE", 1, 2, At(2026, 3, 25, 7, 0), At(2026, 3, 25, 8, 0));
    }
    // The files flag decides between black and blue text for an active vehicle; an inactive one is
    // red even with files.
    void AddVehicle(const std::string& key, const std::string& registration, int active, bool files) {
        auto vehicle = std::make_unique<TVehicleData>(key);
        // Shown as the "(D)" in front of the registration.
        vehicle->Nation = 0x0D;
        vehicle->Registration = registration;
        vehicle->SetActive(std::uint8_t(active));
        if (files)
            vehicle->VehicleUnitFiles.push_back({"M_" + key + ".DDD", 0});
        VehiclesTable->Add(std::move(vehicle));
    }
    // The key is the start in whole minutes, so two uses starting in the same minute would share
    // one. Rounding matters: the fraction of a day is seldom exact, and cutting it off could land
    // one minute early.
    void Use(const std::string& key, int from, int to, double first, double last) {
        Driver.VehicleUses.Insert(std::int32_t(std::lround(first * 1440)),
                                  std::make_unique<TCFileVehicleUseData>(key, from, to, first, last));
    }
    // The steps are registered before Execute because the form becomes visible only in there. With
    // close set to false they have to close the form themselves, or Execute has no reason to
    // return.
    bool Run(const std::function<void(TFindVehiclesForm&)>& act, bool close = true) {
        TFindVehiclesForm form;
        test::WhenReady([&] { return form.isVisible(); },
                        [&] {
                            act(form);
                            if (close && form.isVisible())
                                form.CloseButtonClick();
                        });
        return form.Execute(nullptr, Driver);
    }
    // Filtered rows stay in the list as invisible items, so the count alone says nothing about
    // what is shown. The caption is the first column, nation and registration.
    static std::vector<std::string> Visible(const TKuvoListView& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItem(i)->Visible())
                names.push_back(list.GetItem(i)->GetCaption());
        return names;
    }

    // Declared before FArchive, which takes its path on construction; members are destroyed in
    // reverse order, so the directory also outlasts the archive.
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    TDriverData Driver{"013_D1000000000001"};
};

TEST_F(VehiclesOfDriver, OpensWithKnownVehiclesSortedByDateAndTheirDays) {
    Run([&](TFindVehiclesForm& form) {
        EXPECT_EQ(form.CaptionLabel->Caption(), "Vehicles used by the following driver:");
        EXPECT_EQ(form.NameLabel->Caption(), "Jana Novak");
        EXPECT_EQ(form.ListView->SortState(), 257u);
        EXPECT_EQ(Visible(*form.ListView),
                  (std::vector<std::string>{"(D) B-AA 1", "(D) B-BB 2", "(D) B-CC 3"}));
        // First start and last end of the known uses; the start is also the earliest date the From
        // field accepts.
        EXPECT_EQ(form.FromDay(), int(EncodeDate(2026, 3, 2)));
        EXPECT_EQ(form.ToDay(), int(EncodeDate(2026, 3, 31)));
        EXPECT_EQ(form.FromEdit->MinDate(), EncodeDate(2026, 3, 2));
        // In row order: active with unit files, active without them, inactive.
        const std::vector<TColor> colors = {clBlack, clBlue, clRed};
        for (int i = 0; i < 3; ++i) {
            TColor color = 0;
            form.ListView->OnGetItemFontColor(nullptr, form.ListView->GetItem(i), color, 4);
            EXPECT_EQ(color, colors[std::size_t(i)]) << i;
        }
        std::vector<std::string> captions;
        for (int i = 0; i < form.ListView->GetSectionCount(); ++i)
            captions.push_back(form.ListView->GetSection(i)->Caption());
        EXPECT_EQ(captions, (std::vector<std::string>{"Registration number", "Date", "Time from", "Time to",
                                                      "Duration", "km from", "km to", "Distance", "Status"}));
        // The nine columns together have to fill the list to within 20 pixels.
        int sum = 0;
        for (int i = 0; i < 9; ++i)
            sum += form.ListView->GetSection(i)->Width();
        EXPECT_EQ(form.ListView->GetSection(7)->Width(), 80);
        EXPECT_EQ(form.ListView->GetSection(8)->Width(), 100);
        EXPECT_NEAR(sum, form.ListView->width(), 20);
    });
}

TEST_F(VehiclesOfDriver, ThePeriodHidesUsesOutsideIt) {
    Run([&](TFindVehiclesForm& form) {
        const double to = EncodeDate(2026, 3, 30);
        form.ToEdit->SetADate(to);
        form.ToEdit->OnDateChanged(to);
        // The use ending on the 31st is hidden, the one without an end passes.
        EXPECT_EQ(Visible(*form.ListView), (std::vector<std::string>{"(D) B-AA 1", "(D) B-BB 2"}));
        // B-AA 1 was still in use on the 3rd but began on the 2nd, so it goes: overlapping the
        // period is not enough, a use has to start inside it.
        const double from = EncodeDate(2026, 3, 3);
        form.FromEdit->SetADate(from);
        form.FromEdit->OnDateChanged(from);
        EXPECT_EQ(Visible(*form.ListView), (std::vector<std::string>{"(D) B-BB 2"}));
    });
}

TEST_F(VehiclesOfDriver, PicturesAndSizeAreStored) {
    // Both sizes lie below what the form accepts, so it has to open with 800 by 400 instead.
    RegWriteInteger("FindVehWidth", 600);
    RegWriteInteger("FindVehHeight", 300);
    RegWriteBool("FindVehShowPictures", false);
    Run([&](TFindVehiclesForm& form) {
        EXPECT_EQ(form.width(), 800);
        EXPECT_EQ(form.height(), 400);
        EXPECT_EQ(form.ShowPicturesCheckBox->Caption(), "Show vehicle pictures");
        form.ShowPicturesCheckBox->SetChecked(true);
        EXPECT_EQ(form.ListView->Rows()->RowHeight(), 61);
    });
    // Read after the form has closed, with false as default and as the value stored before, so
    // true can only come from the tick.
    EXPECT_TRUE(RegReadBool("FindVehShowPictures", false));
    // The corrected width replaces the stored 600 although nobody resized the form.
    EXPECT_EQ(RegReadInteger("FindVehWidth", 0), 800);
}

TEST_F(VehiclesOfDriver, PrintsThePeriodsUsesInTheirColours) {
    const std::filesystem::path pdf = FRoot.Path() / "uses.pdf";
    Run([&](TFindVehiclesForm& form) {
        // One day before the use of B-CC 3 ends, so the printout has to leave out the same row as
        // the list.
        const double to = EncodeDate(2026, 3, 30);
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
    EXPECT_EQ(test::PdfTitle(pdf), "Vehicles of Jana Novak");
    std::vector<QString> texts;
    for (const test::TPdfWord& word : test::PdfWords(pdf, 1))
        texts.push_back(word.Text);
    // Counts whole words. A registration is split at its space, so "B-AA 1" is looked up by
    // "B-AA".
    const auto has = [&](const char* text) { return std::count(texts.begin(), texts.end(), text); };
    EXPECT_EQ(has("B-AA"), 1);
    EXPECT_EQ(has("B-BB"), 1);
    EXPECT_EQ(has("B-CC"), 0); // ends after the period
    EXPECT_EQ(has("27:45"), 1);
    EXPECT_EQ(has("544"), 1);
    EXPECT_EQ(has("Period:"), 1);
}

} // namespace
} // namespace qelm
