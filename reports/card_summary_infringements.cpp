/*
 * Draws the table of counted events between two days, newest day first, and either stops at the
 * page bottom with a remark or carries on over new pages. Draw stores the window, lays out the
 * columns, draws the header and then walks the days. The methods share FCursor, the next free y,
 * and FColumns, which LayOutColumns must fill before Left or Right is asked. FContent refers to
 * the caller's rectangle, so the lowered bottom and the frame of a new page reach the caller too.
 */
#include "reports/card_summary_infringements.h"
#include "archive/profiles_data.h"
#include "evaluation/driver_details.h"
#include "evaluation/infringement.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/infringement_clause.h"
#include "reports/report_data.h"
#include "reports/report_page.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/text_tools.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace qelm {

namespace {

constexpr int PenWidth = Mm / 5;

QString DateText(int day) {
    return ToQString(FormatDateTime(DateFormatText, day));
}

} // namespace

// The content rectangle is held by reference and must outlive this object. The header height
// multiplies before it divides: a line height of 31 gives 465 / 10 = 46.
TCardSummaryInfringements::TCardSummaryInfringements(TReportData& job, TPrintPreview& preview, TRect& content,
                                                     int lineHeight, int unitX)
    : FJob(job), FPreview(preview), FContent(content), FLineHeight(lineHeight),
      FHeaderHeight(lineHeight * 15 / 10), FUnitX(unitX) {}

TCanvas& TCardSummaryInfringements::Canvas() const {
    return FPreview.Canvas();
}

int TCardSummaryInfringements::Draw(int y, int firstDay, int lastDay, bool detailed,
                                    const TDriverDetailsData& details) {
    TCanvas& c = Canvas();
    FCursor = y;
    FFirstDay = firstDay;
    FLastDay = lastDay;
    LayOutColumns();
    DrawHeader();
    const bool cards = FJob.ListCardEvents, ec = FJob.ListEC561, dir = FJob.ListDir2002_15,
               act = FJob.ListWorkingTimeAct;
    // The count takes the same four switches as IsCountedEvent below; if the two differed, the
    // number of remaining entries would be wrong.
    const int count = details.CountEvents(firstDay, lastDay, cards, ec, dir, act);
    if (count == 0) {
        SetReportFont(c, 8);
        TRect r{Left(colDescription) + FHeaderHeight, FCursor + FHeaderHeight,
                Left(colClause) - FHeaderHeight, FContent.Bottom};
        // The text starts one header height below the cursor, but the cursor moves by the text
        // height alone. The two line heights added here and on return make up for it: 62 against
        // 46 at a line height of 31.
        FCursor += c.DrawText(ToQString(Format(LangText(1904), FormatDateTime(DateFormatText, firstDay),
                                               FormatDateTime(DateFormatText, lastDay))),
                              r, DT_WORDBREAK | DT_NOPREFIX) +
                   FLineHeight;
        return FCursor + FLineHeight;
    }
    int number = 0;
    for (int day = lastDay; day >= firstDay; --day) {
        const TDriverDay* dayObject = details.Days.Find(day);
        if (!dayObject)
            continue;
        for (const TDayEntry& item : dayObject->Events) {
            const TDriverEventData& e = *item.Event;
            if (!IsCountedEvent(e, cards, ec, dir, act))
                continue;
            // Numbered after the filter, so that skipped entries leave no gap and number ends at
            // count.
            ++number;
            const int height = RowHeight(e);
            if (detailed) {
                if (FCursor + height > FContent.Bottom)
                    NewPage();
                // DrawRow leaves the cursor alone and returns the description's height. Adding the
                // gap above the text puts the cursor directly under the description, where the
                // detail lines follow.
                FCursor += DrawRow(number, day, e) + Mm;
                DrawDetailLines(e, details);
                continue;
            }
            // Includes the current entry: with count 5 and number 4 it is 2. The last entry may
            // use the frame down to its bottom, while earlier ones must leave a header height free
            // for the remark. That strip is therefore still empty when the last entry turns out
            // not to fit.
            const int remaining = count - number + 1;
            if (remaining == 1 && FCursor + height > FContent.Bottom) {
                DrawMore(ToQString(Format(LangText(2266), FormatDateTime(DateFormatText, firstDay),
                                          FormatDateTime(DateFormatText, lastDay))));
                return FCursor + FLineHeight;
            }
            if (remaining >= 2 && FCursor + height > FContent.Bottom - FHeaderHeight) {
                DrawMore(ToQString(Format(LangText(2265), remaining, FormatDateTime(DateFormatText, firstDay),
                                          FormatDateTime(DateFormatText, lastDay))));
                return FCursor + FLineHeight;
            }
            DrawRow(number, day, e);
            // The height comes from RowHeight, not DrawRow, so a clause longer than the
            // description also pushes the next row down.
            FCursor += height;
        }
    }
    return FCursor + FLineHeight;
}

void TCardSummaryInfringements::LayOutColumns() {
    TCanvas& c = Canvas();
    // The captions are printed bold, so bold has to be set before the widths are measured. Each
    // width is the larger of the caption and a sample value.
    SetReportFont(c, 8, fsBold);
    auto wider = [&](const QString& a, const QString& b) { return std::max(c.TextWidth(a), c.TextWidth(b)); };
    const double now = FJob.CurrentTime();
    const int widths[4] = {
        wider(" " + ReportText(1896) + " ", " 99 "),
        wider(" " + ReportText(1077) + " ", " " + DateText(int(now)) + " "),
        wider(" " + ReportText(1078) + " ", " " + ToQString(FormatDateTime(TimeFormatText, now)) + " "),
        wider(" " + ReportText(1100) + " ", "0000:00 "),
    };
    FColumns[colNumber] = FContent.Left;
    // The first four columns are added up from the left and the clause column is set from the
    // right edge; the description gets what lies between.
    for (int col = colDate; col <= colDescription; ++col)
        FColumns[std::size_t(col)] = FColumns[std::size_t(col - 1)] + widths[col - 1];
    FColumns[colClause] = FContent.Right - 4 * FUnitX;
    SetReportFont(c, 8);
}

void TCardSummaryInfringements::DrawHeader() {
    TCanvas& c = Canvas();
    const int top = FCursor, bottom = top + FHeaderHeight;
    const QString captions[colCount] = {
        ReportText(1896),
        ReportText(1077),
        ReportText(1078),
        ReportText(1100),
        ReportText(1688) + " " + ReportText(1889) + " " + DateText(FFirstDay) + " " + ReportText(1890) + " " +
            DateText(FLastDay),
        ReportText(2263),
    };
    // Lowered before the column boxes are drawn, so that they and the later fit checks share one
    // limit. This happens once per page; a second call on the same frame would take off another
    // two lines.
    FContent.Bottom -= 2 * FLineHeight;
    SetReportFont(c, 8, fsBold);
    c.Pen = {clGray, PenWidth, psSolid};
    for (int col = 0; col < colCount; ++col) {
        c.Brush = {Silver, bsSolid};
        c.Rectangle(Left(col), top, Right(col), bottom);
        c.Brush = {clWhite, bsSolid};
        // The empty column box is drawn down to the frame's bottom in advance and rows are written
        // into it later. It starts one pen width higher so that its border overlaps the header's.
        c.Rectangle(Left(col), bottom - PenWidth, Right(col), FContent.Bottom);
        c.Brush.Style = bsClear;
        TextCentred(c, Left(col), Right(col), top + (FHeaderHeight - c.TextHeight("Xy")) / 2, captions[col]);
    }
    SetReportFont(c, 8);
    FCursor = bottom;
}

// Assigns a fresh frame before DrawHeader lowers its bottom again. The columns are not laid out
// anew, so this frame has to match the left edge and width they were measured for.
void TCardSummaryInfringements::NewPage() {
    const TRect paper = FJob.NewPage(FPreview);
    FContent = {paper.Left + 20 * Mm, paper.Top + 10 * Mm, paper.Right - 15 * Mm, paper.Bottom - 10 * Mm};
    FCursor = FContent.Top;
    DrawHeader();
}

QString TCardSummaryInfringements::Description(const TDriverEventData& e) const {
    if (e.Kind == dekInfringement)
        return ToQString(
            SeverityCaption(e.InfringementSeverity) + ": " +
            InfringementText(e.InfringementType, e.DurationSeconds / 60, e.InfringementParam, false));
    return ToQString(EventFaultTypeText(e.EventType) + " (" + std::to_string(e.EventType) + ")");
}

QString TCardSummaryInfringements::TimeText(int day, const TDriverEventData& e) const {
    if (e.Kind == dekInfringement)
        return ToQString(FormatDateTime(TimeFormatText, day + e.StartMinute / 1440.0));
    // Rounds to the whole minute, since a day fraction is inexact: 509.999 minutes become 510 and
    // print as half past eight instead of a minute earlier.
    const double minute = std::nearbyint((e.Moment - std::floor(e.Moment)) * 1440);
    return ToQString(FormatDateTime(TimeFormatText, day + minute / 1440.0));
}

// DT_CALCRECT measures without drawing, in whichever font is selected. The side insets must equal
// those used for drawing, or the text would wrap differently from its measured height.
int TCardSummaryInfringements::WrappedHeight(int column, const QString& text) {
    TRect r{Left(column) + Mm, 0, Right(column) - Mm, 0};
    return text.isEmpty() ? 0 : Canvas().DrawText(text, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
}

int TCardSummaryInfringements::RowHeight(const TDriverEventData& e) {
    SetReportFont(Canvas(), 8);
    const QString clause = e.Kind == dekInfringement ? ToQString(InfringementClause(e.InfringementType)) : "";
    return std::max(WrappedHeight(colDescription, Description(e)), WrappedHeight(colClause, clause)) + Mm;
}

int TCardSummaryInfringements::DrawRow(int number, int day, const TDriverEventData& e) {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    const int y = FCursor + Mm;
    auto wrapped = [&](int column, const QString& text) {
        // Reaches far below the frame so that the text is not clipped here; the caller has already
        // decided whether the row fits.
        TRect r{Left(column) + Mm, y, Right(column) - Mm, FContent.Bottom + 100 * Mm};
        return text.isEmpty() ? 0 : c.DrawText(text, r, DT_WORDBREAK | DT_NOPREFIX);
    };
    const int height = wrapped(colDescription, Description(e));
    if (e.Kind == dekInfringement)
        wrapped(colClause, ToQString(InfringementClause(e.InfringementType)));
    auto rightAt = [&](int column, const QString& sample, const QString& text) {
        const int w = Right(column) - Left(column);
        // Right-aligns the text within a centred block as wide as the sample. In a column of 100
        // with a sample of 40 the block ends at 70, so a text of 20 starts at 50.
        c.TextOut(Left(column) + w - (w - c.TextWidth(sample)) / 2 - c.TextWidth(text), y, text);
    };
    rightAt(colNumber, "99", QString::number(number));
    TextCentred(c, Left(colDate), Right(colDate), y, DateText(day));
    TextCentred(c, Left(colTime), Right(colTime), y, TimeText(day, e));
    const int minutes = e.DurationSeconds / 60;
    // An infringement shows its duration even at zero; other entries leave the column blank below
    // one full minute.
    if (e.Kind == dekInfringement || minutes > 0)
        rightAt(colDuration, "000:00", HourText(minutes));
    return height;
}

void TCardSummaryInfringements::DrawDetailLines(const TDriverEventData& e,
                                                const TDriverDetailsData& details) {
    if (e.Kind != dekInfringement)
        return;
    // Stands in when the details carry no profile; being static, it is built once.
    static const TProfilesData defaultProfile;
    std::vector<std::string> lines;
    InfringementDetailLines(details.Profile ? *details.Profile : defaultProfile, e.InfringementType,
                            e.DurationSeconds / 60, e.InfringementStart, e.InfringementEnd,
                            e.InfringementDuration, &lines);
    TCanvas& c = Canvas();
    for (const std::string& line : lines) {
        const QString text = ToQString(TextBeforeParenthesis(line));
        if (text.isEmpty())
            continue;
        SetReportFont(c, 8);
        const int height = WrappedHeight(colDescription, text);
        // Checked for each line, so the details of one entry may continue on the next page under a
        // new header.
        if (FCursor + height + Mm > FContent.Bottom)
            NewPage();
        SetReportFont(c, 8);
        TRect r{Left(colDescription) + Mm, FCursor, Right(colDescription) - Mm, FContent.Bottom};
        c.DrawText(text, r, DT_WORDBREAK | DT_NOPREFIX);
        FCursor += height + Mm;
    }
}

void TCardSummaryInfringements::DrawMore(const QString& text) {
    TCanvas& c = Canvas();
    SetReportFont(c, 8, fsItalic);
    // Uses the strip that Draw keeps free above the frame's bottom, wherever the cursor stands.
    TextCentred(c, Left(colDescription), Right(colDescription), FContent.Bottom - FHeaderHeight, text);
    SetReportFont(c, 8);
}

} // namespace qelm
