/*
 * Evaluates four regular weeks and prints the shift and rest list, then the infringements found.
 * The test body holds no expectation, so its output is there to be read.
 */
#include "tests/evaluation/activity_table.h"

#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>
#include <iostream>

namespace qelm::test {
namespace {

TEST(EvaluationSmoke, RegularWeeks) {
    TActivityTable table("2014-03-03 06:00");
    for (int week = 0; week < 4; ++week) {
        table.Daily(5, "D 4:30, B 0:45, D 4:00");
        // Moments count in days, so 7 * week moves the Monday 06:00 on by whole weeks.
        table.RestUntil(FormatDateTime("yyyy-mm-dd hh:nn", Moment("2014-03-10 06:00") + 7 * week));
    }
    const TEvaluation result = Evaluate(table);
    std::vector<std::string> lines;
    for (const auto& entry : result.ShiftRestList)
        entry->WriteDebugLine(lines);
    for (const auto& line : lines)
        std::cout << line << "\n";
    for (const auto& f : result.Found())
        std::cout << f << "\n";
}

} // namespace
} // namespace qelm::test
