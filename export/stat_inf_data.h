#pragma once
// The infringement counts of one driver, branch or the whole company, by row of the statistics
// table and severity class.
#include <array>
#include <string>

namespace qelm {

class TDriverData;
class TDriverDetailsData;

enum class TSeverityClass { MI, SI, VSI };

class TStatInfData {
public:
    static constexpr int RowCount = 21;
    static constexpr int CounterCount = 55;

    TStatInfData(std::uint8_t kind, const std::string& key);
    void Clear();
    // Counts the infringements of the days fromDay to toDay; the driver is not read.
    void AddDays(const TDriverData* driver, const TDriverDetailsData& details, int toDay, int fromDay);

    // The row (1 to 21) of an infringement type, 0 when the type is not counted.
    static int RowOfType(int type);
    // Rows 13, 14, 18 and 19 hold one counter, not classified.
    static bool IsSingleRow(int row);
    int Count(int row, TSeverityClass severity) const;
    int Count(int row) const; // a single-counter row

    int GroupB(TSeverityClass c) const { return Sum(1, 4, c); }
    int GroupC(TSeverityClass c) const { return Sum(5, 6, c); }
    int GroupD(TSeverityClass c) const { return Sum(7, 12, c); }
    int GroupE(TSeverityClass c) const { return Sum(15, 17, c) + Sum(20, 21, c); }
    int DelayNci() const { return Count(13) + Count(14); }
    int BreakNci() const { return Count(18) + Count(19); }
    int Total561() const;
    int TotalAll() const;

    std::uint8_t Kind = 2; // 0 driver, 1 branch, 2 whole company
    std::string DriverKey;
    std::string BranchId;
    int BranchCount = 0;
    int DriverCount = 0;
    std::array<int, CounterCount> Counts{};

private:
    static int FirstCounter(int row);
    int Sum(int firstRow, int lastRow, TSeverityClass c) const;
};

} // namespace qelm
