/*
 * Checks the five counts of the status bar against an archive of a few records. Each test puts
 * drivers and vehicles into the global tables, calls the update functions and reads the counts
 * back from the bar. Dates are set relative to today, so the expected numbers do not depend on the
 * day of the run.
 */
#include "mainwindow/notices/status_bar_counts.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/record_file.h"
#include "archive/termin_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/xelt_status_bar.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"
#include "tests/archive/archive_folder.h"

#include <QWidget>
#include <cmath>

namespace qelm {
namespace {

class StatusBarCounts : public test::TArchiveFolder {
protected:
    // The table takes ownership and the reference is to the record it holds, so a test can go on
    // setting fields after the record was added.
    TDriverData& Driver(const std::string& key) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->SetActive(1);
        return *DriversTable->Add(std::move(driver));
    }
    TVehicleData& Vehicle(const std::string& key) {
        auto vehicle = std::make_unique<TVehicleData>(key);
        vehicle->SetActive(1);
        return *VehiclesTable->Add(std::move(vehicle));
    }
    // Drops the time of day, so that offsets such as 30 days are whole days.
    static double Today() { return std::floor(Date()); }

    QWidget FWindow;
    // The window is its parent and deletes it, so there is no delete here.
    TXeltStatusBar* FBar = new TXeltStatusBar(&FWindow);
};

// Drivers and vehicles downloaded 30 days ago, a licence checked 200 days ago: each interval of
// the settings decides its own count.
TEST_F(StatusBarCounts, EachCountFollowsItsOwnIntervalOfTheSettings) {
    Driver("D1").LastDownload = Today() - 30;
    Driver("D2").LastDownload = Today() - 5;
    Driver("D3").LicenceChecks.push_back(DayNumber(Today()) - 200);
    Vehicle("V1").LastDownload = Today() - 30;
    struct TCase {
        int CardDays, VuDays, LicenceDays;
        int Drivers, Vehicles, Licences;
    };
    // With 21 days D1 is due after 30 but D2 after 5 is not; with 3 days both are. D3 has no
    // download and is not counted. The licence check 200 days back is due at 180 but not at 365,
    // where D1 and D2, never checked, leave 2.
    const TCase cases[] = {
        {21, 70, 180, 1, 0, 3},
        {70, 21, 365, 0, 1, 2},
        {3, 3, 1, 2, 1, 3},
    };
    for (const TCase& c : cases) {
        Settings->CRemindAfter = c.CardDays;
        Settings->MRemindAfter = c.VuDays;
        Settings->DrvLicenseControlInterval = c.LicenceDays;
        UpdateStatusBarCounts(*FBar, *Settings);
        SCOPED_TRACE(testing::Message() << c.CardDays << "/" << c.VuDays << "/" << c.LicenceDays);
        EXPECT_EQ(FBar->DriversCount(), c.Drivers);
        EXPECT_EQ(FBar->VehiclesCount(), c.Vehicles);
        EXPECT_EQ(FBar->LicensesCount(), c.Licences) << "the drivers never checked are due too";
    }
}

TEST_F(StatusBarCounts, DueDatesAndAnniversariesCountTheComingThirtyDays) {
    Driver("D1").SetCardExpiry(Today() + 10);
    Driver("D2").SetCardExpiry(Today() + 40);
    Driver("D3").SetLicenceExpiry(Today() - 3);
    Driver("D4").SetBirthDate(IncYear(Today() + 5, -30));
    Driver("D5").SetBirthDate(IncYear(Today() + 60, -30));
    UpdateDueDatesCount(*FBar);
    UpdateAnniversariesCount(*FBar);
    // D1 in 10 days and D3 three days overdue make 2; D2 in 40 days is out.
    EXPECT_EQ(FBar->DatesCount(), 2) << "overdue dates count, those past thirty days do not";
    // D4's thirtieth birthday is 5 days off and counts, D5's is 60 days off.
    EXPECT_EQ(FBar->AnniesCount(), 1);
}

TEST_F(StatusBarCounts, TablesNotLoadedLeaveTheCountsAsTheyAre) {
    // Seven differs from zero, so a count that was reset for lack of a table would show.
    FBar->SetDriversCount(7);
    FBar->SetVehiclesCount(7);
    FBar->SetLicensesCount(7);
    FBar->SetDatesCount(7);
    FBar->SetAnniesCount(7);
    DriversTable.reset();
    VehiclesTable.reset();
    TerminTable.reset();
    JubelTable.reset();
    UpdateStatusBarCounts(*FBar, *Settings);
    UpdateDueDatesCount(*FBar);
    UpdateAnniversariesCount(*FBar);
    for (int count : {FBar->DriversCount(), FBar->VehiclesCount(), FBar->LicensesCount(), FBar->DatesCount(),
                      FBar->AnniesCount()})
        EXPECT_EQ(count, 7);
}

} // namespace
} // namespace qelm
