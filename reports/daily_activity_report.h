#pragma once
// The daily activity report of a driver: per day a page with the header block, the 24-hour bar,
// the day's totals and a table of all entries, continued on further pages when it is long.
#include "platform/ui/geometry.h"
#include <QString>
#include <array>
#include <string>

namespace qelm {

class TCanvas;
class TCompanyData;
class TDriverData;
class TDriverDay;
class TDriverEventData;
class TPrintPreview;
class TReportData;

class TDailyActivityReport {
public:
    TDailyActivityReport(TReportData& job, TPrintPreview& preview);

    void BuildDrvActDay();
    void DrawDrvActDayPage(const TDriverData& driver, const std::string& timeZoneCaption,
                           const TCompanyData* branch, const TDriverDay& day);
    void DrawDayTableHeader();
    void DrawDayEventRow(const TDriverEventData& entry, int lines);
    void ContinueDayTable();

    // The height a row of the entry takes in the table.
    int RowHeight(const TDriverEventData& entry);

private:
    enum TColumn {
        colTime,
        colDuration,
        colActivity,
        colKm,
        colSingle,
        colSlot,
        colCard,
        colDetails,
        colCount
    };

    TCanvas& Canvas() const;
    void SetFont(int points, unsigned style = 0);
    int DrawActivityBar(const TDriverDay& day, int top);
    int DrawTotals(const TDriverDay& day, int top);
    void LayOutColumns();
    int ColumnLeft(int column) const { return FColumns[std::size_t(column)]; }
    int ColumnRight(int column) const;
    int ControlLines(const TDriverEventData& entry) const;
    QString WrappedText(const TDriverEventData& entry) const;
    int WrappedHeight(const TDriverEventData& entry);
    void DrawSeparators(const TDriverEventData& entry, int height);
    void DrawActivityCells(const TDriverEventData& entry);
    void DrawKindTexts(const TDriverEventData& entry, int height);
    void DrawVehicleText(const TDriverEventData& entry);
    void TextInColumn(int column, const QString& text);
    // At the cursor unless a y is given.
    void CentredIn(int left, int right, const QString& text, int y = -1);
    void RightIn(int column, const QString& text);

    TReportData& FJob;
    TPrintPreview& FPreview;
    TRect FContent;
    int FCursor = 0;
    int FLineHeight = 31;
    bool FFirstPage = true;
    std::array<int, colCount> FColumns{};
};

} // namespace qelm
