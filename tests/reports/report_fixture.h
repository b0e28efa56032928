#pragma once
// Drivers, vehicles and branches in memory, day models built entry by entry, and a preview to
// render a job into.
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_details.h"
#include "platform/print/print_preview.h"
#include "reports/report_data.h"
#include "tests/support/temp_dir.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace qelm::test {

// 2015-03-09, a Monday.
inline constexpr int Monday = 42072;

class TReportFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TDriverData& AddDriver(const std::string& key, const std::string& surname, const std::string& firstNames,
                           const std::string& branchId = {});
    TCompanyData& AddBranch(const std::string& id, const std::string& name);
    TDriverDetailsData& Details(const std::string& key);
    TDriverDay& Day(const std::string& key, int dayNumber);
    // An entry at the minute of the day, filed after the day's other entries.
    TDriverEventData& Add(TDriverDay& day, std::uint8_t kind, int startMinute, int seconds = 0);
    // An activity of kinds 0-4 with its duration and minute totals.
    TDriverEventData& AddActivity(TDriverDay& day, std::uint8_t kind, int startMinute, int seconds);

    // The job's pages, without the print form's footer.
    void Render(TPrintPreview& preview);
    QImage PageImage(TPrintPreview& preview, int page) const;

    TTempDir FDir;
    TReportData Job;
    std::map<std::string, std::unique_ptr<TDriverDetailsData>> DetailsByKey;
};

} // namespace qelm::test
