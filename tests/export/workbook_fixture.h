#pragma once
// Drivers and branches in memory, driver days with their totals set directly, and a run of the
// driver workbooks into a temporary folder.
#include "export/export_writers.h"
#include "tests/export/xlsx_reader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace qelm {
class TDriverData;
class TDriverDay;
class TDriverDetailsData;
} // namespace qelm

namespace qelm::test {

class TWorkbookFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TDriverData& AddDriver(const std::string& key, const std::string& surname, const std::string& firstNames);
    TDriverDay& Day(const std::string& key, int dayNumber);
    TDriverDetailsData& Details(const std::string& key);
    // Runs the kind for the keys over the period into the file; the sheets read back.
    int Run(const std::string& kind, std::vector<std::string> keys, int fromDay, int toDay);
    std::vector<TReadSheet> Sheets() const { return ReadWorkbook(FileName); }

    TTempDir FDir;
    std::string FileName;
    TWorkbookRun FRun;
    std::vector<std::string> Errors;
    std::map<std::string, std::unique_ptr<TDriverDetailsData>> DetailsByKey;
};

int Date(int year, int month, int day);

} // namespace qelm::test
