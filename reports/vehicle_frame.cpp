/*
 * Lays out the printed pages of vehicle reports with a cursor that moves down the work area in
 * canvas units. The build loop looks up the job's vehicles in turn and hands those it finds to a
 * drawing callback. Within the frame, Begin has to come first, because it sets the period, font,
 * line pitch and work area that the later steps read. Rows then go between BeginRow and EndRow,
 * and a row that does not fit moves to a new page under a repeated heading row.
 */
#include "reports/vehicle_frame.h"
#include "archive/company_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <QApplication>
#include <algorithm>

namespace qelm {

namespace {

constexpr int Mm = 10;

} // namespace

void BuildVehicleReports(TReportData& job, TPrintPreview& preview, int titleText,
                         const TDrawVehicleReport& draw) {
    if (job.Vehicles.IsEmpty())
        return;
    const std::string zone = ReportTimeZoneCaption();
    bool first = true;
    for (int i = 0; i < job.Vehicles.Count(); ++i) {
        // The day model is requested only for a vehicle whose record was found; a vehicle lacking
        // either is skipped.
        const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(job.Vehicles[i]) : nullptr;
        const TVehicleDetailsData* details = vehicle ? job.VehicleDetails(job.Vehicles[i]) : nullptr;
        if (!details)
            continue;
        // The flag falls only once a vehicle is drawn, so skipped ones at the front leave no empty
        // page.
        if (first)
            preview.PrintJobTitle =
                VehicleJobTitle(LangText(titleText), *vehicle, job.Vehicles.Count() == 1, job.CurrentTime());
        else
            job.NewPage(preview);
        first = false;
        draw(*vehicle, zone, NamedBranch(vehicle->CompanyId()), *details);
        // Lets windows repaint during a long build, while clicks and keys wait until it is over.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

int DrawVehicleHeaderBlock(TCanvas& canvas, const TRect& content, const TVehicleData& vehicle,
                           const TCompanyData* branch, const TDriverHeader& header, int lineHeight) {
    std::vector<THeaderLine> lines;
    if (branch)
        lines.push_back({LangText(1526) + ":", branch->Name, true});
    lines.push_back({LangText(1356) + ":", vehicle.DisplayName(), true});
    lines.push_back({LangText(1503) + ":", vehicle.ChassisNumber, true, true});
    return DrawHeaderBlock(canvas, content, lines, header, lineHeight, 3);
}

// Multiplying before dividing keeps the half in whole numbers: font height 28 gives pitch 31 and
// heading 31 * 15 / 10 = 46.
TVehicleFrame::TMeasures TVehicleFrame::LineMeasures() {
    return {[](int fontHeight) { return fontHeight + 3; }, [](int pitch, int) { return pitch * 15 / 10; }};
}

TVehicleFrame::TMeasures TVehicleFrame::FontMeasures() {
    return {[](int fontHeight) { return fontHeight * 12 / 10; },
            [](int, int fontHeight) { return fontHeight * 15 / 10; }};
}

TVehicleFrame::TVehicleFrame(TReportData& job, TPrintPreview& preview, TMeasures measures)
    : Table(preview), FJob(job), FPreview(preview), FMeasures(std::move(measures)) {}

TCanvas& TVehicleFrame::Canvas() const {
    return FPreview.Canvas();
}

void TVehicleFrame::SetContent(const TRect& paper) {
    FContent = {paper.Left + 25 * Mm, paper.Top + 15 * Mm, paper.Right - 10 * Mm, paper.Bottom - 15 * Mm};
    FY = FContent.Top;
}

void TVehicleFrame::Begin(const TVehicleData& vehicle, const TCompanyData* branch, int titleText,
                          const std::string& timeZoneCaption) {
    // Set before the header box is drawn, because PeriodText reads both days.
    FFirstDay = FJob.FromDate;
    FLastDay = std::min(FJob.ToDate, FJob.Today());
    TFont& font = Canvas().Font;
    font.Name = UiFontName;
    font.SetSize(8);
    font.Style = 0;
    font.Color = clBlack;
    // The sign is dropped, so the measures work with a positive height.
    const int fontHeight = std::abs(font.Height);
    FPitch = FMeasures.Pitch(fontHeight);
    FHeaderHeight = FMeasures.HeaderHeight(FPitch, fontHeight);
    SetContent(FPreview.PageBounds());
    const int noteY = DrawVehicleHeaderBlock(Canvas(), FContent, vehicle, branch,
                                             {LangText(titleText), PeriodText(), timeZoneCaption}, FPitch);
    FY = noteY + 5 * Mm;
}

std::string TVehicleFrame::DayText(double moment) const {
    return FormatDateTime(DateFormatText, moment);
}

QString TVehicleFrame::MomentText(double moment) const {
    return ToQString(DayText(moment) + " - " + FormatDateTime("hh:nn:ss", moment) + " ");
}

QString TVehicleFrame::MomentSample() const {
    return ToQString(DayText(FJob.Today()) + " - 00:00:00  ");
}

std::string TVehicleFrame::PeriodText() const {
    return DayText(FFirstDay) + " - " + DayText(FLastDay);
}

std::string TVehicleFrame::PeriodSentence(int textNumber) const {
    return Format(LangText(textNumber), DayText(FFirstDay), DayText(FLastDay));
}

// DT_NOPREFIX keeps an ampersand in the text as it is. The height returned by DrawText moves the
// cursor, so the paragraph may wrap to several lines.
void TVehicleFrame::DrawParagraph(const std::string& text) {
    TRect r{FContent.Left, FY, FContent.Right, FContent.Bottom};
    FY += Canvas().DrawText(ToQString(text), r, DT_WORDBREAK | DT_NOPREFIX) + FPitch;
}

void TVehicleFrame::DrawHeader() {
    Table.DrawHeader(FY, FHeaderHeight, FPitch);
    FY += 2 * FPitch;
}

void TVehicleFrame::NewPage() {
    SetContent(FJob.NewPage(FPreview));
    DrawHeader();
}

void TVehicleFrame::BeginRow() {
    // A row that ends exactly on the bottom edge still fits.
    if (FY + FPitch > FContent.Bottom)
        NewPage();
}

// The blank line and the heading use up three of the `lines`: with 5, at least two rows still fit
// below the heading.
void TVehicleFrame::BreakGroup(int lines) {
    if (FContent.Bottom - FY < lines * FPitch)
        NewPage();
    else {
        FY += FPitch;
        DrawHeader();
    }
}

} // namespace qelm
