#pragma once
// The statistics printout on the print preview: infringement tables per driver, branch or the
// whole company under the two rule sets, the weekly working hours of drivers and the branch grid
// of weekly working hours, with the header boxes they share. Positions are in 0.1 mm.
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include <string>
#include <vector>

class QString;

namespace qelm {

class TCanvas;
class TCompanyData;
class TDriverData;
class TPrintPreview;
class TStatAvgData;
class TStatData;
class TStatInfData;

// Percent with one decimal and the decimal mark; 0 when the total is below 1.
std::string StatPercentText(int count, int total, const std::string& decimalMark);

class TStatPages {
public:
    static constexpr int OneMm = 10;

    TStatPages(TStatData& stat, TPrintPreview& preview);

    // Rule set "561" or "All"; any other text counts as "All".
    void BuildInfringementsDrv(const std::string& ruleSet);
    void BuildInfringementsZwg(const std::string& ruleSet);
    void BuildInfringementsCmp(const std::string& ruleSet);
    // Subject "Drv", "Zwg" or "Cmp", on the current page.
    void DrawInfringementPage(const std::string& subject, const TStatInfData& result, int fromDay, int toDay,
                              const TCompanyData* branch, const TDriverData* driver,
                              const std::string& ruleSet);

    // Each box draws at rect.Top across rect and moves rect.Top below it.
    void DrawDriverHeader(const std::string& title, TRect& rect, int fromDay, int toDay,
                          const TDriverData& driver, const TCompanyData* branch);
    void DrawBranchHeader(const std::string& title, TRect& rect, int fromDay, int toDay, int driverCount,
                          const TCompanyData* branch);
    void DrawCompanyHeader(TRect& rect, int fromDay, int toDay, int driverCount, int branchCount);

    void BuildAvgWrkDrv();
    void BuildAvgWrkZwg();
    void DrawAvgWrkDrvPage(const TDriverData& driver, const TStatAvgData& result, int fromDay, int toDay,
                           const TCompanyData* branch);
    void DrawAvgWrkZwgPage(const TCompanyData& branch, int toDay, int fromDay);

    // The parts of the tables; defined where they are drawn.
    struct TTableStep;
    struct TValues;
    struct TWeekColumns;
    struct TGridColumns;

private:
    struct THeaderLine {
        std::string Label;
        std::string Value;
    };
    TCanvas& Canvas() const;
    void SetFont(unsigned style = 0) const;
    int LineStep() const;
    // Page rectangle less the margins in mm.
    TRect PageArea(int top, int left, int right, int bottom) const;
    // Margins of the infringement pages: top 25, left 15, right 15, bottom 10 mm.
    TRect InfringementArea() const;
    // First subject: the job title; the others start a new page.
    void BeginSubject(bool& first, const std::string& title);
    std::string TimeStamp() const;
    void DrawHeaderBox(const std::string& title, TRect& rect, int fromDay, int toDay,
                       const std::vector<THeaderLine>& lines, int boxLines, int extra,
                       const std::vector<std::string>& measured);
    int DrawParagraph(const std::string& text, int left, int right, int y) const;

    void PrintStep(const TTableStep& step, const TStatInfData& result, bool all, int total, int& y) const;
    void PrintRow(const TTableStep& step, const TValues& values, bool all, int total, int y) const;
    void DrawRule(int y) const;
    void ClassPercentages(const TStatInfData& result, bool all, int total, int y) const;
    void Legend(bool all, int y) const;

    TWeekColumns WeekColumns(const TRect& area) const;
    int DrawWeekHeader(const TWeekColumns& c, int y) const;
    void DrawWeekRow(const TWeekColumns& c, int monday, int minutes, int average, int y) const;
    void DrawMarks(int barLeft, int barWidth, const std::vector<std::pair<int, TColor>>& marks, int y) const;

    TGridColumns GridColumns(const TRect& area, int weeks) const;
    int DrawGridHeader(const TGridColumns& g, int fromDay, int y) const;
    void DrawGridLines(const TGridColumns& g, int top, int bottom) const;
    void DrawGridRow(const TGridColumns& g, const TDriverData& driver, const std::vector<int>& minutes, int y,
                     int height, bool shaded) const;
    void RightText(int right, int y, const QString& text) const;
    void CentredText(int left, int right, int y, const QString& text) const;

    TStatData& FStat;
    TPrintPreview& FPreview;
};

} // namespace qelm
