#pragma once
// The page frame of the driver summaries (ferry/train, out of scope, trips): the build loop over
// the job's drivers, the header block with its period, the introductory sentence and a table
// whose rows move to a new page, with the heading row again, when they reach the bottom.
#include "platform/ui/geometry.h"
#include "reports/report_table.h"
#include <functional>
#include <string>

namespace qelm {

class TCanvas;
class TCompanyData;
class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TReportData;
class TVehicleData;

struct TSummaryMargins {
    int Left = 250;
    int Top = 150;
    int Right = 100;
    int Bottom = 150;
};

// Draws one driver from the current page on: record, time-zone caption, last and first day, branch
// (none when absent or without a name) and day model.
using TDrawDriverSummary = std::function<void(const TDriverData&, const std::string&, int, int,
                                              const TCompanyData*, const TDriverDetailsData&)>;

// Every driver of the job with record and day model, each after the first on a new page; the job
// title of text `titleText`.
void BuildDriverSummaries(TReportData& job, TPrintPreview& preview, int titleText,
                          const TDrawDriverSummary& draw);

class TSummaryFrame {
public:
    TSummaryFrame(TReportData& job, TPrintPreview& preview, TSummaryMargins margins = {});

    // The work area of the current page, 8-point type, and the period with its last day no later
    // than today.
    void Begin(int firstDay, int lastDay);
    void DrawDriverHeader(const TDriverData& driver, const TCompanyData* branch, int titleText,
                          const std::string& timeZoneCaption);
    void DrawVehicleHeader(const TVehicleData& vehicle, const TCompanyData* branch, int titleText,
                           const std::string& timeZoneCaption);
    // A format with the first and the last day for its two %s, word-wrapped; y moves below it + h.
    void DrawSentence(int textNumber);
    // A page without table ends 15 mm lower.
    void EndWithoutTable() { FY += 15 * 10; }

    // The heading row at y, one line high and a half; y advances by 2h. Replaceable for a heading
    // of another shape, which then advances y itself.
    void DrawHeader();
    std::function<void()> OnDrawHeader;
    // Before a row: below the page test's reserve, a new page that opens with the heading row;
    // true when it began one.
    bool BeginRow();
    void EndRow(int pitch) { FY += pitch; }

    // The day as the report prints it.
    std::string DayText(double day) const;

    TReportTable Table;
    // A row starts a new page when y lies more than this many lines below bottom - reserve.
    double PageReserveLines = 2.5;

    int Y() const { return FY; }
    void SetY(int y) { FY = y; }
    int LineHeight() const { return FLineHeight; }
    const TRect& Content() const { return FContent; }
    int FirstDay() const { return FFirstDay; }
    int LastDay() const { return FLastDay; }
    TCanvas& Canvas() const;
    TReportData& Job() const { return FJob; }

private:
    std::string Period() const;
    void SetContent(const TRect& paper);

    TReportData& FJob;
    TPrintPreview& FPreview;
    TSummaryMargins FMargins;
    TRect FContent;
    int FY = 0;
    int FLineHeight = 31;
    int FFirstDay = 0;
    int FLastDay = 0;
};

} // namespace qelm
