#pragma once
// The rows of the remaining-times panel: their content, heights, chart geometry, hit tests and
// hint texts, without any drawing.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TDriverEventData;
class TRestTimesData;

inline constexpr int RemWorkWeeks = 16;
inline constexpr int RemCountWeeks = 8;

struct TRemListEntry {
    static TRemListEntry CreateInfo(int minutesSinceShift, bool nightWork, bool multiManning,
                                    bool twelveDayRule);
    // Minutes as hour texts, or plain numbers for the count rows.
    static TRemListEntry CreateBar(int used, int limit, bool count);
    static TRemListEntry CreatePeriodHeading(int periodStartDay);
    static TRemListEntry CreateWorkChart(int chartStartDay, const std::array<int, RemWorkWeeks>& weeklyWork,
                                         const std::array<int, RemWorkWeeks>& averageWork,
                                         const std::array<int, RemWorkWeeks>& weekNumbers);
    static TRemListEntry CreateInfringementChart(int chartStartDay,
                                                 const std::array<int, RemCountWeeks>& weekNumbers,
                                                 const std::array<int, RemCountWeeks>& verySerious,
                                                 const std::array<int, RemCountWeeks>& serious,
                                                 const std::array<int, RemCountWeeks>& minor,
                                                 const std::array<int, RemCountWeeks>& notClassified);

    std::string UsedText, LimitText, RemainingText;
    double Ratio = 0;
    int ChartStartDay = 0;
    std::array<int, RemWorkWeeks> WeekNumbers{};
    std::array<int, RemWorkWeeks> WeeklyWork{}, AverageWork{};
    // By grade index: 0 very serious, 1 serious, 2 minor, 3 not classified.
    std::array<std::array<int, RemCountWeeks>, 4> Counts{};
    int MinutesSinceShift = 0;
    bool LastShiftNightWork = false, LastShiftMultiManning = false, LastShiftTwelveDayRule = false;
    int PeriodStartDay = 0;
};

struct TRemRow {
    std::string Code;
    bool HasEntry = false;
    TRemListEntry Entry;

    char Kind() const { return Code.empty() ? ' ' : Code[0]; }
    std::string CaptionCode() const { return Code.size() > 1 ? Code.substr(1) : std::string(); }
};

std::string RemTwoDigits(int n);

// Severity grade of bar k (0..3) of an infringement column.
int RemBarSeverity(int k);

// Hours of a chart bar, capped at the 83-pixel chart top.
int RemWorkBarHeight(int minutes);
int RemCountBarHeight(int count);
// Left edge of a chart column.
int RemWorkColumnX(int i);
int RemCountColumnX(int i);
// Fill length of a bar row's 700-pixel track.
int RemFillLength(double ratio);

struct TRemHint {
    std::string Text;
    int X = 0;
    const TDriverEventData* Event = nullptr;
};

class TRemTimesRows {
public:
    void Load(const TRestTimesData& rest, bool calculatedNow);
    void Clear();

    const std::vector<TRemRow>& Rows() const { return FRows; }
    double CalcTime() const { return FCalcTime; }
    bool CalculatedNow() const { return FCalculatedNow; }
    // The profile's weeks of the average working time.
    int ProfileWeeks() const { return FProfileWeeks; }

    void SetShowLegend(bool show);
    bool ShowLegend() const { return FShowLegend; }
    int RowHeight(int index) const;
    int RowTop(int index) const { return FTops[std::size_t(index)]; }
    int TotalHeight() const { return FTops.back(); }
    // The row under y, -1 outside.
    int RowAt(int y) const;

    // Row 0's second label and value, and the information block's first value.
    std::string CalcTimeText() const;
    std::string SecondLabel() const;
    std::string SecondValue() const;
    // " (first - last)" of the period headings.
    std::string PeriodText(const TRemRow& row) const;

    // Hint of a chart row at a point in panel coordinates; empty when none.
    TRemHint HintAt(int x, int y) const;

private:
    void Add(const std::string& code);
    void Add(const std::string& code, const TRemListEntry& entry);
    void UpdateTops();
    TRemHint WorkHint(const TRemListEntry& e, int x, int y) const;
    TRemHint CountHint(const TRemListEntry& e, int x, int y) const;

    std::vector<TRemRow> FRows;
    std::vector<int> FTops{0};
    std::vector<const TDriverEventData*> FInfringements;
    double FCalcTime = 0;
    int FProfileWeeks = 16;
    bool FCalculatedNow = true;
    bool FShowLegend = true;
};

} // namespace qelm
