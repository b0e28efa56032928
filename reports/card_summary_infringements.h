#pragma once
// The lower part of the card data summary: the infringements, card events and faults of the
// three-week window, newest day first, shortened to the page or detailed over further pages.
#include "platform/ui/geometry.h"
#include <QString>
#include <array>

namespace qelm {

class TCanvas;
class TDriverDetailsData;
class TDriverEventData;
class TPrintPreview;
class TReportData;

class TCardSummaryInfringements {
public:
    // The page state of the summary: work area, the line height h and the right panel's unit X.
    TCardSummaryInfringements(TReportData& job, TPrintPreview& preview, TRect& content, int lineHeight,
                              int unitX);

    // Draws the table from y; returns the y below its last line + h. Lowers the work area's bottom by
    // 2h for the footnote.
    int Draw(int y, int firstDay, int lastDay, bool detailed, const TDriverDetailsData& details);

private:
    enum TColumn { colNumber, colDate, colTime, colDuration, colDescription, colClause, colCount };

    TCanvas& Canvas() const;
    void LayOutColumns();
    int Left(int column) const { return FColumns[std::size_t(column)]; }
    int Right(int column) const { return column + 1 < colCount ? Left(column + 1) : FContent.Right; }
    void DrawHeader();
    void NewPage();
    QString Description(const TDriverEventData& entry) const;
    QString TimeText(int day, const TDriverEventData& entry) const;
    int WrappedHeight(int column, const QString& text);
    int RowHeight(const TDriverEventData& entry);
    // Number, date, time, duration, description and clause; returns the description's height.
    int DrawRow(int number, int day, const TDriverEventData& entry);
    void DrawDetailLines(const TDriverEventData& entry, const TDriverDetailsData& details);
    void DrawMore(const QString& text);

    TReportData& FJob;
    TPrintPreview& FPreview;
    TRect& FContent;
    int FLineHeight;
    int FHeaderHeight;
    int FUnitX;
    int FCursor = 0;
    int FFirstDay = 0, FLastDay = 0;
    std::array<int, colCount> FColumns{};
};

} // namespace qelm
