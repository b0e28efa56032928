#pragma once
// The monthly shift summary of a driver: per month a table of the days with their activity bars and
// one line per shift, the month's totals, a legend of the marks and a hint on month boundaries.
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include <QString>
#include <array>
#include <string>

namespace qelm {

class TCanvas;
class TCompanyData;
class TDriverData;
class TDriverDay;
class TDriverDetailsData;
class TPrintPreview;
class TReportData;
class TShiftData2;

class TShiftSummary {
public:
    TShiftSummary(TReportData& job, TPrintPreview& preview);

    void BuildDrvShifts();
    void DrawShiftMonthPage(const TDriverData& driver, const std::string& timeZoneCaption, int month,
                            int year, const TCompanyData* branch, const TDriverDetailsData& details);

private:
    enum TColumn {
        colDate,
        colActivities,
        colMulti,
        colNight,
        colBegin,
        colEnd,
        colDuration,
        colDriving,
        colWork,
        colAvailability,
        colBreak,
        colDriveWork,
        colRest,
        colCount
    };
    struct TTotals {
        int Driving = 0, Work = 0, Availability = 0, Break = 0;
    };

    TCanvas& Canvas() const;
    void LayOutColumns();
    int Left(int column) const { return FColumns[std::size_t(column)]; }
    int Right(int column) const;
    void DrawHeaderRow();
    void DrawDayRow(int day, const TDriverDay* dayObject, bool lastDay, TTotals& totals);
    void DrawRowGrid(int top, int bottom);
    void DrawShiftLine(const TShiftData2& shift, int y);
    void DrawRest(const TShiftData2& shift, int y);
    void DrawTotalsRow(const TTotals& totals);
    void DrawLegend(int top);
    void DrawHint(int top);
    // Right-aligned like a number of the column, from the column's left edge.
    void NumberAt(int left, int y, const QString& text, TColor color = 0);
    void TimeAt(int column, int y, const QString& text);

    TReportData& FJob;
    TPrintPreview& FPreview;
    const TDriverDetailsData* FDetails = nullptr;
    TRect FContent;
    int FCursor = 0;
    int FLineHeight = 31;
    int FP = 0;
    std::array<int, colCount> FColumns{};
};

} // namespace qelm
