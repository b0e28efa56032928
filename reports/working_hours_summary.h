#pragma once
// The weekly and the monthly working-hours summaries of a driver: per double week or per month a
// page of day rows with the 24-hour bar and the day's minutes, the totals and a colour legend.
#include "platform/ui/geometry.h"
#include <QString>
#include <string>

namespace qelm {

class TCanvas;
class TCompanyData;
class TDriverData;
class TDriverDay;
class TDriverDetailsData;
class TPrintPreview;
class TReportData;

// A month against the month of a day number, by year, then by month.
bool MonthNotBeforeDay(int month, int year, int day);
bool MonthNotAfterDay(int month, int year, int day);

class TWorkingHoursSummary {
public:
    struct TSums {
        int Driving = 0, Work = 0, Availability = 0, Break = 0, Unknown = 0;
        void Add(const TSums& other);
    };

    TWorkingHoursSummary(TReportData& job, TPrintPreview& preview);

    void BuildDrvSumWek();
    void BuildDrvSumMon();
    void DrawSumWekPage(const TDriverData& driver, const std::string& timeZoneCaption, int monday,
                        const TCompanyData* branch, const TDriverDetailsData& details);
    void DrawSumMonPage(const TDriverData& driver, const std::string& timeZoneCaption, int month, int year,
                        const TCompanyData* branch, const TDriverDetailsData& details);

    void DrawSumPeriodHeader(int monday);
    void DrawSumWeekHeader(int monday);
    void DrawSumMonthHeader();
    // Returns the day's minutes; a day without a day object has 24:00 unknown.
    TSums DrawSumDayRow(int day, const TDriverDay* dayObject);
    TSums DrawSumMonDayRow(int day, const TDriverDay* dayObject, bool isLastDay);
    void DrawSumWeekTotals(const TSums& sums);
    void DrawSumPeriodTotals(const TSums& sums);
    void DrawSumMonthTotals(const TSums& sums) { DrawSumPeriodTotals(sums); }
    void DrawSumWekLegend();
    void DrawSumMonLegend();

private:
    // What the monthly page does differently.
    struct TLayout {
        TRect Margins; // mm from each paper edge
        int BarWidth;  // mm
        int Title;
    };
    enum class THourLabels { None, All, Even };

    TCanvas& Canvas() const;
    void BeginPage(const TDriverData& driver, const std::string& timeZoneCaption, const TCompanyData* branch,
                   const TLayout& layout, const std::string& period);
    TSums DrawDayRow(int day, const TDriverDay* dayObject, THourLabels labels);
    void DrawValues(int top, int height, const TSums& sums, bool bold, bool coloured);
    void DrawColumnHeader(const QString& barCaption);
    void DrawLegend(int width, int secondColumn);
    int TotalsColumn(int i) const { return FTotalsLeft + i * (FContent.Right - FTotalsLeft) / 5; }

    TReportData& FJob;
    TPrintPreview& FPreview;
    TRect FContent;
    int FCursor = 0;
    int FLineHeight = 31;
    int FDateRight = 0;
    int FBarLeft = 0, FBarRight = 0;
    int FTotalsLeft = 0;
};

} // namespace qelm
