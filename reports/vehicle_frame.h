#pragma once
// The page frame of the vehicle reports (overspeeding, trips without card, faults and events): the
// build loop over the job's vehicles, the header box with the vehicle's data, the introductory
// paragraph and a table whose rows move to a new page, with the heading row again, at the bottom.
#include "platform/ui/geometry.h"
#include "reports/driver_header.h"
#include "reports/report_table.h"
#include <functional>
#include <string>

namespace qelm {

class TCanvas;
class TCompanyData;
class TPrintPreview;
class TReportData;
class TVehicleData;
class TVehicleDetailsData;

// Draws one vehicle from the current page on: record, time-zone caption, branch (none when absent
// or without a name) and day model.
using TDrawVehicleReport = std::function<void(const TVehicleData&, const std::string&, const TCompanyData*,
                                              const TVehicleDetailsData&)>;

// Every vehicle of the job with record and day model, each after the first on a new page; the job
// title of text `titleText`.
void BuildVehicleReports(TReportData& job, TPrintPreview& preview, int titleText,
                         const TDrawVehicleReport& draw);

// The header box of a vehicle: company, registration and chassis lines, the title and period at
// the right, and the time-zone note three lines + 2 mm below the first line; returns the note's y.
int DrawVehicleHeaderBlock(TCanvas& canvas, const TRect& content, const TVehicleData& vehicle,
                           const TCompanyData* branch, const TDriverHeader& header, int lineHeight);

class TVehicleFrame {
public:
    // The line pitch and heading height of a report, from the 8-point font's height.
    struct TMeasures {
        std::function<int(int fontHeight)> Pitch;
        std::function<int(int pitch, int fontHeight)> HeaderHeight;
    };
    // Pitch h = height + 3 and heading 1.5 h.
    static TMeasures LineMeasures();
    // Pitch and heading 1.2 and 1.5 times the height.
    static TMeasures FontMeasures();

    TVehicleFrame(TReportData& job, TPrintPreview& preview, TMeasures measures);

    // The work area of the current page, the period with its end no later than today, and the
    // header box with the title of text `titleText`; the cursor 5 mm below the note.
    void Begin(const TVehicleData& vehicle, const TCompanyData* branch, int titleText,
               const std::string& timeZoneCaption);
    // Word-wrapped across the width; the cursor below it and one line lower.
    void DrawParagraph(const std::string& text);
    // A format whose two %s take the first day and the period end.
    std::string PeriodSentence(int textNumber) const;
    std::string PeriodText() const;

    // The heading row at the cursor; the cursor two lines lower.
    void DrawHeader();
    // Before a row: a row that would not fit starts a new page with the heading row.
    void BeginRow();
    void EndRow() { FY += FPitch; }
    // A new page when fewer than `lines` lines remain, else one empty line.
    void BreakGroup(int lines);

    std::string DayText(double moment) const;
    // The day, " - ", the time with seconds and a blank; the sample as wide as the widest of them.
    QString MomentText(double moment) const;
    QString MomentSample() const;

    TReportTable Table;

    int Y() const { return FY; }
    void SetY(int y) { FY = y; }
    int Pitch() const { return FPitch; }
    const TRect& Content() const { return FContent; }
    int FirstDay() const { return FFirstDay; }
    int LastDay() const { return FLastDay; }
    TCanvas& Canvas() const;

private:
    void NewPage();
    void SetContent(const TRect& paper);

    TReportData& FJob;
    TPrintPreview& FPreview;
    TMeasures FMeasures;
    TRect FContent;
    int FY = 0;
    int FPitch = 31;
    int FHeaderHeight = 46;
    int FFirstDay = 0;
    int FLastDay = 0;
};

} // namespace qelm
