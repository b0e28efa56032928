/*
 * Sets dates on drivers and vehicles through their own setters and checks what the due-date table
 * and the anniversary table then list. Each setter feeds its entry into TerminTable or JubelTable,
 * so the tests fill neither by hand except for one entry of an unknown owner. DueUntil and
 * ListBetween replace the contents of a list of event pointers, which Entries and Keys turn into
 * plain values to compare in order.
 */
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/date_time.h"
#include "tests/archive/archive_folder.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::TArchiveFolder;

class DueDates : public TArchiveFolder {
protected:
    // The table takes the record over; the reference points at the table's own copy, so a later
    // setter call acts on the listed driver.
    TDriverData& Driver(const std::string& key) {
        return *DriversTable->Add(std::make_unique<TDriverData>(key));
    }
    TVehicleData& Vehicle(const std::string& key) {
        return *VehiclesTable->Add(std::make_unique<TVehicleData>(key));
    }
    // Leaves the date out and keeps the list's order, so a comparison checks both the selection
    // and the sorting.
    static std::vector<std::pair<std::string, int>> Entries(const std::vector<TTerminEvent*>& list) {
        std::vector<std::pair<std::string, int>> out;
        for (const TTerminEvent* e : list)
            out.emplace_back(e->OwnerKey, e->Kind);
        return out;
    }
    static std::vector<std::string> Keys(const std::vector<TJubelEvent*>& list) {
        std::vector<std::string> out;
        for (const TJubelEvent* e : list)
            out.push_back(e->DriverKey + (e->Kind ? "/entry" : "/birth"));
        return out;
    }
    // Counts the table's change reports, which tells a stored date from one that was already
    // there.
    int Changes = 0;
    void SetUp() override {
        TArchiveFolder::SetUp();
        TerminTable->OnChanged = [this](TTerminTable&) { ++Changes; };
    }
};

TEST_F(DueDates, DueUntilListsOverdueAndComingEntriesOfActiveOwnersInDateOrder) {
    // Dates are relative to the day of the run, because whether an entry is due here hangs on the
    // current date.
    const double today = Date();
    TDriverData& d1 = Driver("D1");
    d1.SetLicenceExpiry(today + 10);
    // More than a year overdue and still expected in the list: there is no lower limit on the
    // date.
    d1.SetCardExpiry(today - 400);
    TDriverData& gone = Driver("D2");
    gone.SetCardExpiry(today + 1);
    // Made inactive after the date was set, so an entry that may already exist has to be left out.
    gone.SetActive(0);
    Vehicle("V1").SetNextInspection(today + 30);
    // One day past the limit of today + 30, while V1 lies exactly on it and is listed.
    Vehicle("V2").SetNextSafetyCheck(today + 31);
    // Due in two days, but its key belongs to no driver added here, so it must not be listed.
    TerminTable->MoveCpcExpiry("unknown", 0, today + 2);

    // The null element shows that the list is emptied first; otherwise it would hold four
    // elements.
    std::vector<TTerminEvent*> list{nullptr};
    EXPECT_EQ(TerminTable->DueUntil(&list, today, today + 30), 3);
    EXPECT_EQ(Entries(list),
              (std::vector<std::pair<std::string, int>>{{"D1", TTerminTable::KindCardExpiry},
                                                        {"D1", TTerminTable::KindLicenceExpiry},
                                                        {"V1", TTerminTable::KindInspection}}));
    EXPECT_EQ(TerminTable->DueUntil(nullptr, today, today + 30), 0);
    // A negative limit returns 0 before the list is touched, so the three entries stay.
    EXPECT_EQ(TerminTable->DueUntil(&list, today, -1), 0);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(DueDates, ACalibrationMovesItsOneEntryAndTheSameDateChangesNothing) {
    TVehicleData& v = Vehicle("V1");
    const double may = EncodeDate(2015, 5, 1), june = EncodeDate(2015, 6, 1);
    v.SetNextCalibration(may);
    v.SetNextCalibration(june);
    EXPECT_EQ(Changes, 2);
    v.SetNextCalibration(june);
    EXPECT_EQ(Changes, 2);
    std::vector<TTerminEvent*> list;
    EXPECT_EQ(TerminTable->DueUntil(&list, 0, june), 1);
    EXPECT_EQ(list[0]->Date, june);

    // A typed date counts only while the vehicle unit gives none.
    v.SetManualNextCalibration(EncodeDate(2015, 1, 1));
    // January also lies before the limit, so a typed date taken into account would show as a
    // second entry or as an earlier date.
    EXPECT_EQ(TerminTable->DueUntil(&list, 0, june), 1);
    EXPECT_EQ(list[0]->Date, june);
    v.SetNextInspection(june);
    // Zero takes the inspection entry out again, which leaves the calibration alone.
    v.SetNextInspection(0);
    EXPECT_EQ(TerminTable->DueUntil(&list, 0, june), 1);
}

TEST_F(DueDates, EntriesOfOneDayKeepTheOrderTheyWereSetInAndTheLimitDayIsIncluded) {
    const double day = EncodeDate(2020, 7, 7);
    // V2 is set first but has the later time of day. Sorting by the full value would put V1 first,
    // and comparing it with the limit would drop V2, as 0.75 is above 0.1. Both steps therefore go
    // by whole days.
    Vehicle("V2").SetNextCalibration(day + 0.75);
    Vehicle("V1").SetNextCalibration(day);
    Vehicle("V3").SetNextCalibration(day + 1);
    std::vector<TTerminEvent*> list;
    TerminTable->DueUntil(&list, 0, day + 0.1);
    EXPECT_EQ(Entries(list), (std::vector<std::pair<std::string, int>>{{"V2", 3}, {"V1", 3}}));
}

TEST_F(DueDates, ClearingADriverDateRemovesItsEntry) {
    TDriverData& d = Driver("D1");
    d.SetAdrExpiry(EncodeDate(2020, 1, 1));
    d.SetExitDate(EncodeDate(2020, 1, 1));
    d.SetAdrExpiry(0);
    std::vector<TTerminEvent*> list;
    // Still two: setting the ADR date to 0 leaves the entry in place, unlike a vehicle's
    // inspection date. ClearAdrExpiry is the call that removes it.
    EXPECT_EQ(TerminTable->DueUntil(&list, 0, EncodeDate(2020, 1, 1)), 2);
    d.ClearAdrExpiry();
    EXPECT_EQ(d.AdrExpiry(), 0);
    EXPECT_EQ(TerminTable->DueUntil(&list, 0, EncodeDate(2020, 1, 1)), 1);
    // Leaving the branch clears the exit date through the same path.
    d.LeaveCompany();
    EXPECT_EQ(TerminTable->DueUntil(&list, 0, EncodeDate(2020, 1, 1)), 0);
}

TEST_F(DueDates, AnniversariesFollowTheCalendarAcrossTheTurnOfTheYear) {
    for (const char* key : {"A", "B", "C", "D", "E", "F"})
        Driver(key);
    DriversTable->Find("A")->SetBirthDate(EncodeDate(1960, 2, 29));
    DriversTable->Find("B")->SetBirthDate(EncodeDate(1970, 12, 31));
    DriversTable->Find("C")->SetBirthDate(EncodeDate(1980, 1, 14));
    DriversTable->Find("D")->SetEntryDate(EncodeDate(2010, 12, 15));
    DriversTable->Find("E")->SetBirthDate(EncodeDate(1990, 1, 15));
    DriversTable->Find("F")->SetBirthDate(EncodeDate(1985, 12, 1));
    std::vector<TJubelEvent*> list;

    // 2023 has no 29 February. The range covers both neighbouring days, so the test leaves open
    // which of them stands in for it.
    EXPECT_EQ(JubelTable->ListBetween(&list, EncodeDate(2023, 2, 28), EncodeDate(2023, 3, 1)), 1);
    EXPECT_EQ(Keys(list), std::vector<std::string>{"A/birth"});
    // The event keeps the year of birth, not the year of the anniversary.
    EXPECT_EQ(list[0]->Year, 1960);

    // Both ends count: D falls on the first day and C on the last, while F (1 December) and E (15
    // January) fall outside. December comes before January, as in the range.
    JubelTable->ListBetween(&list, EncodeDate(2023, 12, 15), EncodeDate(2024, 1, 14));
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"D/entry", "B/birth", "C/birth"}));

    JubelTable->ListBetween(&list, EncodeDate(2023, 12, 1), EncodeDate(2023, 12, 31));
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"F/birth", "D/entry", "B/birth"}));
    // A reversed range within one year is empty; it is not taken as one that wraps round the new
    // year.
    EXPECT_EQ(JubelTable->ListBetween(&list, EncodeDate(2023, 12, 31), EncodeDate(2023, 12, 1)), 0);

    // A new date moves the existing event: B leaves December and turns up on 1 June, found by a
    // range of a single day.
    DriversTable->Find("B")->SetBirthDate(EncodeDate(1970, 6, 1));
    JubelTable->ListBetween(&list, EncodeDate(2023, 12, 1), EncodeDate(2023, 12, 31));
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"F/birth", "D/entry"}));
    JubelTable->ListBetween(&list, EncodeDate(2023, 6, 1), EncodeDate(2023, 6, 1));
    EXPECT_EQ(Keys(list), std::vector<std::string>{"B/birth"});

    DriversTable->Find("F")->SetActive(0);
    JubelTable->ListBetween(&list, EncodeDate(2023, 12, 1), EncodeDate(2023, 12, 31));
    EXPECT_EQ(Keys(list), std::vector<std::string>{"D/entry"});
    // The drivers stay in their own table, yet the cleared list finds nothing for the whole year.
    JubelTable->Clear();
    EXPECT_EQ(JubelTable->ListBetween(&list, EncodeDate(2023, 1, 1), EncodeDate(2023, 12, 31)), 0);
}

} // namespace
} // namespace qelm
