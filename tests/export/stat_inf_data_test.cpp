#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_event.h"
#include "export/stat_inf_data.h"

#include <gtest/gtest.h>

namespace qelm::test {
namespace {

const int Day1 = 42065;

class StatInfData : public testing::Test {
protected:
    void Infringement(int day, int type, int severity) {
        TDriverDay* d = Details.Days.Find(day);
        if (!d)
            d = Details.Days.Replace(std::make_unique<TDriverDay>(day, false, false));
        auto entry = std::make_unique<TDriverEventData>();
        entry->Kind = 29;
        entry->InfringementType = std::uint8_t(type);
        entry->InfringementSeverity = std::uint8_t(severity);
        d->AddEntry(std::to_string(1000 + d->Events.size()), std::move(entry), false);
    }
    TDriverDetailsData Details{"D1"};
    TStatInfData Counts{0, "D1"};
};

TEST_F(StatInfData, TypesAndSeveritiesGoToTheirRowAndClass) {
    const struct {
        int Type, Severity, Row;
        TSeverityClass Class;
    } cases[] = {
        {1, 1, 1, TSeverityClass::MI},  {1, 2, 1, TSeverityClass::SI},    {1, 3, 1, TSeverityClass::VSI},
        {2, 0, 2, TSeverityClass::SI},  {22, 3, 11, TSeverityClass::VSI}, {33, 1, 21, TSeverityClass::MI},
        {12, 2, 7, TSeverityClass::SI}, {16, 1, 9, TSeverityClass::MI},
    };
    for (const auto& c : cases) {
        Details.Days.Replace(std::make_unique<TDriverDay>(Day1, false, false));
        Infringement(Day1, c.Type, c.Severity);
        Counts.Clear();
        Counts.AddDays(nullptr, Details, Day1, Day1);
        EXPECT_EQ(Counts.Count(c.Row, c.Class), 1) << c.Type << "/" << c.Severity;
        EXPECT_EQ(Counts.TotalAll(), 1) << c.Type << "/" << c.Severity;
    }
}

TEST_F(StatInfData, SingleRowsIgnoreSeverityAndSomeTypesCountNothing) {
    for (int type : {26, 36, 24, 25})
        for (int severity : {0, 3})
            Infringement(Day1, type, severity);
    for (int type : {0, 3, 17, 34, 35, 37, 40})
        Infringement(Day1 + 1, type, 3);
    Infringement(Day1 + 2, 30, 1);
    Infringement(Day1 + 9, 1, 1); // outside the period
    Counts.AddDays(nullptr, Details, Day1 + 5, Day1);
    EXPECT_EQ(Counts.Count(13), 4);
    EXPECT_EQ(Counts.Count(14), 4);
    EXPECT_EQ(Counts.DelayNci(), 8);
    EXPECT_EQ(Counts.BreakNci(), 1);
    EXPECT_EQ(Counts.Total561(), 0);
    EXPECT_EQ(Counts.TotalAll(), 9);
    EXPECT_EQ(Counts.DriverKey, "D1");
    EXPECT_EQ(Counts.Kind, 0);
    Counts.Clear();
    EXPECT_EQ(Counts.Kind, 2);
    EXPECT_TRUE(Counts.DriverKey.empty());
}

} // namespace
} // namespace qelm::test
