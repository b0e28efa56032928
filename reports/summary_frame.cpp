/*
 * Lays out summary pages made of a header block, a sentence and a table that can run over several
 * pages. BuildDriverSummaries loops over the job's drivers and hands each one to a drawing
 * callback. In TSummaryFrame, Begin has to come first, since it sets period, font, line height and
 * work area. After that the drawing methods pass the position down the page through FY, and
 * BeginRow, called before a row, decides on a page change.
 */
#include "reports/summary_frame.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/driver_header.h"
#include "reports/report_data.h"
#include "reports/vehicle_frame.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <QApplication>
#include <algorithm>

namespace qelm {

namespace {

constexpr int Mm = 10;

} // namespace

void BuildDriverSummaries(TReportData& job, TPrintPreview& preview, int titleText,
                          const TDrawDriverSummary& draw) {
    if (job.Drivers.IsEmpty())
        return;
    const std::string zone = ReportTimeZoneCaption();
    // Marks the first driver really drawn, not index 0: if earlier ones lack a record or day
    // model, the next still uses the page already open and sets the job title.
    bool first = true;
    for (int i = 0; i < job.Drivers.Count(); ++i) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(job.Drivers[i]) : nullptr;
        const TDriverDetailsData* details = driver ? job.DriverDetails(job.Drivers[i]) : nullptr;
        if (!details)
            continue;
        if (first)
            preview.PrintJobTitle =
                DriverJobTitle(LangText(titleText), *driver, job.Drivers.Count() == 1, job.CurrentTime());
        else
            job.NewPage(preview);
        first = false;
        // The last day goes in before the first, as TDrawDriverSummary expects.
        draw(*driver, zone, job.ToDate, job.FromDate, NamedBranch(driver->CompanyId()), *details);
        // Keeps the window repainting during a long job while user input stays queued.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

TSummaryFrame::TSummaryFrame(TReportData& job, TPrintPreview& preview, TSummaryMargins margins)
    : Table(preview), FJob(job), FPreview(preview), FMargins(margins) {}

TCanvas& TSummaryFrame::Canvas() const {
    return FPreview.Canvas();
}

void TSummaryFrame::SetContent(const TRect& paper) {
    FContent = {paper.Left + FMargins.Left, paper.Top + FMargins.Top, paper.Right - FMargins.Right,
                paper.Bottom - FMargins.Bottom};
    FY = FContent.Top;
}

void TSummaryFrame::Begin(int firstDay, int lastDay) {
    FFirstDay = firstDay;
    // The cut at today also shows in the printed period and in the sentence.
    FLastDay = std::min(lastDay, FJob.Today());
    TFont& font = Canvas().Font;
    font.Name = UiFontName;
    font.SetSize(8);
    font.Style = 0;
    font.Color = clBlack;
    // Measured only now because it depends on the font just set.
    FLineHeight = ReportLineHeight(Canvas());
    SetContent(FPreview.PageBounds());
}

std::string TSummaryFrame::DayText(double day) const {
    return FormatDateTime(DateFormatText, day);
}

std::string TSummaryFrame::Period() const {
    return DayText(FFirstDay) + " - " + DayText(FLastDay);
}

void TSummaryFrame::DrawDriverHeader(const TDriverData& driver, const TCompanyData* branch, int titleText,
                                     const std::string& timeZoneCaption) {
    // The qualification is needed because the member of the same name hides the free function.
    const int noteY = qelm::DrawDriverHeader(Canvas(), FContent, driver, branch,
                                             {LangText(titleText), Period(), timeZoneCaption});
    FY = noteY + 5 * Mm;
}

void TSummaryFrame::DrawVehicleHeader(const TVehicleData& vehicle, const TCompanyData* branch, int titleText,
                                      const std::string& timeZoneCaption) {
    const int noteY = DrawVehicleHeaderBlock(Canvas(), FContent, vehicle, branch,
                                             {LangText(titleText), Period(), timeZoneCaption}, FLineHeight);
    FY = noteY + 5 * Mm;
}

void TSummaryFrame::DrawSentence(int textNumber) {
    const QString text = ToQString(Format(LangText(textNumber), DayText(FFirstDay), DayText(FLastDay)));
    TRect r{FContent.Left, FY, FContent.Right, FContent.Bottom};
    FY += Canvas().DrawText(text, r, DT_WORDBREAK | DT_NOPREFIX) + FLineHeight;
}

void TSummaryFrame::DrawHeader() {
    if (OnDrawHeader)
        return OnDrawHeader();
    // With a line height of 31 the heading is 46 high and y moves by 62, which leaves a gap before
    // the first row.
    Table.DrawHeader(FY, FLineHeight * 15 / 10, FLineHeight);
    FY += 2 * FLineHeight;
}

bool TSummaryFrame::BeginRow() {
    // With a bottom of 2800 and a line height of 31, 2.5 lines put the limit at 2722.5: a row at
    // 2722 stays, one at 2723 moves.
    if (FY <= FContent.Bottom - PageReserveLines * FLineHeight)
        return false;
    // This also puts y back to the top, so the heading has to follow it.
    SetContent(FJob.NewPage(FPreview));
    DrawHeader();
    return true;
}

} // namespace qelm
