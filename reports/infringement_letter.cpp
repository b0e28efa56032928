/*
 * Writes a letter to a driver about the infringements, card events and faults of a period.
 * BuildDrvInf counts the listed entries of a driver and starts a page unless the driver is
 * skipped; DrawDrvInfPages then writes header, opening sentence, table, statement box and
 * signatures from top to bottom. The drawing steps share FCursor, the next free height, and
 * FContent, the usable area, and ContinueOnNewPage resets both. The column edges must be laid out
 * before the heading or an entry is drawn.
 */
#include "reports/infringement_letter.h"
#include "evaluation/driver_details.h"
#include "evaluation/infringement.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/driver_header.h"
#include "reports/infringement_clause.h"
#include "reports/report_data.h"
#include "reports/report_page.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int EnglishLangId = 9;

TRect LetterContent(const TRect& paper) {
    return {paper.Left + 24 * Mm, paper.Top + 15 * Mm, paper.Right - 10 * Mm, paper.Bottom - 15 * Mm};
}

} // namespace

void TReportData::BuildDrvInf(TPrintPreview& preview) {
    TInfringementLetter(*this, preview).BuildDrvInf();
}

TInfringementLetter::TInfringementLetter(TReportData& job, TPrintPreview& preview)
    : FJob(job), FPreview(preview) {}

TCanvas& TInfringementLetter::Canvas() const {
    return FPreview.Canvas();
}

void TInfringementLetter::BuildDrvInf() {
    ForEachReportDriver(FJob, FPreview, 1894, [&](TReportDriver& d) {
        const int count = d.Details.CountEvents(FJob.FromDate, FJob.ToDate, FJob.ListCardEvents,
                                                FJob.ListEC561, FJob.ListDir2002_15, FJob.ListWorkingTimeAct);
        // Checked before BeginPage, so a skipped driver leaves no empty page behind.
        if (FJob.SkipNoInfringements && count == 0)
            return;
        d.BeginPage();
        DrawDrvInfPages(d.Driver, d.TimeZoneCaption, count, FJob.ToDate, FJob.FromDate, d.Branch, d.Details);
    });
}

// Joins the chosen rules with commas and text 2893 before the last one: two rules give "A 2893 B",
// three give "A, B 2893 C". Card events alone already bring in text 2890, and with nothing chosen
// the phrase is empty.
std::string TInfringementLetter::RulePhrase() const {
    std::string phrase;
    if (FJob.ListEC561 || FJob.ListCardEvents)
        phrase = LangText(2890);
    if (FJob.ListDir2002_15) {
        if (!phrase.empty())
            phrase += FJob.ListWorkingTimeAct ? ", " : " " + LangText(2893) + " ";
        phrase += LangText(2891);
    }
    if (FJob.ListWorkingTimeAct) {
        if (!phrase.empty())
            phrase += " " + LangText(2893) + " ";
        phrase += LangText(2892);
    }
    return Trim(phrase);
}

void TInfringementLetter::DrawDrvInfPages(const TDriverData& driver, const std::string& timeZoneCaption,
                                          int count, int toDay, int fromDay, const TCompanyData* branch,
                                          const TDriverDetailsData& details) {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    // Measured with the 8 point font just set; row heights and page breaks build on it.
    FLineHeight = ReportLineHeight(c);
    FContent = LetterContent(FPreview.PageBounds());
    const int today = int(std::floor(FJob.CurrentTime()));
    // A period reaching into the future is cut at today, both in the printed dates and in the
    // table.
    const int endDay = std::min(toDay, today);
    const std::string from = FormatDateTime(DateFormatText, fromDay),
                      to = FormatDateTime(DateFormatText, endDay);
    FCursor =
        DrawDriverHeader(c, FContent, driver, branch, {LangText(1894), from + " - " + to, timeZoneCaption}) +
        5 * Mm;
    SetReportFont(c, 8);
    const std::string phrase = RulePhrase();
    // A missing language table or a language id of 0 counts as English.
    const int langId = Languages && Languages->LangID() != 0 ? Languages->LangID() : EnglishLangId;
    // Format fills the placeholders by position. Text 2888 takes the phrase first in any language,
    // but text 2889 does so just in English; elsewhere the dates come before the phrase.
    const std::string sentence = count > 0                 ? Format(LangText(2888), phrase, from, to)
                                 : langId == EnglishLangId ? Format(LangText(2889), phrase, from, to)
                                                           : Format(LangText(2889), from, to, phrase);
    TRect r{FContent.Left, FCursor, FContent.Right, FContent.Bottom};
    // DrawText returns the height of the wrapped text, so the cursor ends one line below the
    // sentence however long it is.
    FCursor += c.DrawText(ToQString(sentence), r, DT_WORDBREAK | DT_NOPREFIX) + FLineHeight;
    // Without entries the letter has neither table nor statement box, just the signatures.
    if (count == 0) {
        FCursor += 15 * Mm;
        DrawSignatures();
        return;
    }
    LayOutColumns();
    DrawTableHeader();
    int number = 0;
    for (int day = fromDay; day <= endDay; ++day)
        if (const TDriverDay* dayObject = details.Days.Find(day))
            for (const TDayEntry& item : dayObject->Events)
                if (IsListed(*item.Event))
                    DrawEntry(++number, day, *item.Event);
    DrawStatement();
    DrawSignatures();
}

// Restores the font but draws no table heading, so a caller inside the table has to add it. Column
// edges and line height carry over from the page before.
void TInfringementLetter::ContinueOnNewPage() {
    FContent = LetterContent(FJob.NewPage(FPreview));
    FCursor = FContent.Top;
    SetReportFont(Canvas(), 8);
}

void TInfringementLetter::LayOutColumns() {
    TCanvas& c = Canvas();
    // Captions are printed bold and values are not. The regular font is set again before
    // returning, so the samples below are measured correctly in whichever order the arguments of
    // std::max are evaluated.
    auto captionWidth = [&](int text) {
        SetReportFont(c, 8, fsBold);
        const int width = c.TextWidth(ReportText(text)) + 2 * Mm;
        SetReportFont(c, 8);
        return width;
    };
    // One width for each column before the description, which takes whatever remains of the line.
    const int widths[colDescription] = {
        std::max(captionWidth(1896), c.TextWidth("0000")),
        std::max(captionWidth(1077),
                 c.TextWidth(ToQString(FormatDateTime(DateFormatText, FJob.CurrentTime())))),
        std::max(captionWidth(1078), c.TextWidth(ToQString(FormatDateTime(TimeFormatText, 0)))),
        std::max(captionWidth(1100), c.TextWidth("9999:99")),
    };
    FColumns[0] = FContent.Left;
    for (int col = 1; col < colCount; ++col)
        FColumns[std::size_t(col)] = FColumns[std::size_t(col - 1)] + widths[col - 1] + 2 * Mm;
}

// Takes off the 2 mm gap that LayOutColumns put between columns, giving back the column's own
// width.
int TInfringementLetter::Right(int column) const {
    return column == colDescription ? FContent.Right : Left(column + 1) - 2 * Mm;
}

void TInfringementLetter::DrawTableHeader() {
    TCanvas& c = Canvas();
    const int h = FLineHeight, height = h * 3 / 2;
    const int captions[colCount] = {1896, 1077, 1078, 1100, 1801};
    for (int col = 0; col < colCount; ++col) {
        c.Pen = {Silver, Mm / 10, psSolid};
        c.Brush = {Silver, bsSolid};
        c.Rectangle(Left(col), FCursor, Right(col), FCursor + height);
        c.Brush.Style = bsClear;
        SetReportFont(c, 8, fsBold);
        TextCentred(c, Left(col), Right(col), FCursor + (height - h) / 2, ReportText(captions[col]));
    }
    SetReportFont(c, 8);
    // The grey cells are one and a half lines high, so half a line stays free below: for a line
    // height of 31 the cells take 46 of the 62 units.
    FCursor += 2 * h;
}

int TInfringementLetter::TextHeight(const QString& text, int left, int right) {
    // DT_CALCRECT measures without drawing, so a page break can be decided before anything is on
    // the page.
    TRect r{left, 0, right, 0};
    return Canvas().DrawText(text, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
}

bool TInfringementLetter::IsListed(const TDriverEventData& e) const {
    // Takes the same four switches as the count in BuildDrvInf, which decides whether there is a
    // table at all.
    return IsCountedEvent(e, FJob.ListCardEvents, FJob.ListEC561, FJob.ListDir2002_15,
                          FJob.ListWorkingTimeAct);
}

QString TInfringementLetter::Description(const TDriverEventData& e) const {
    // An infringement reads severity, text and, where its type has one, the clause. Other entries
    // read as event or fault with their text and the code in brackets.
    if (e.Kind == dekInfringement) {
        std::string text =
            SeverityCaption(e.InfringementSeverity) + ": " +
            InfringementText(e.InfringementType, e.DurationSeconds / 60, e.InfringementParam, false);
        if (const std::string clause = InfringementClause(e.InfringementType); !clause.empty())
            text += " " + clause;
        return ToQString(text);
    }
    return ToQString(LangText(e.Kind == dekEventBegin ? 1513 : 1510) + ": " +
                     EventFaultTypeText(e.EventType) + " (" + std::to_string(e.EventType) + ")");
}

void TInfringementLetter::DrawEntry(int number, int day, const TDriverEventData& e) {
    TCanvas& c = Canvas();
    // Wants two and a half lines free, 77 units for a line height of 31; otherwise the entry moves
    // to a new page under a repeated heading.
    if (FCursor > FContent.Bottom - FLineHeight * 5 / 2) {
        ContinueOnNewPage();
        DrawTableHeader();
    }
    SetReportFont(c, 8);
    const QString description = Description(e);
    // The rectangle reaches ten lines below the content area, so a long description that starts
    // near the bottom is not cut off at the margin.
    TRect r{Left(colDescription), FCursor, Right(colDescription), FContent.Bottom + FLineHeight * 10};
    const int height = c.DrawText(description, r, DT_WORDBREAK | DT_NOPREFIX);
    TextCentred(c, Left(colNumber), Right(colNumber), FCursor, QString::number(number));
    // Centres the sample, not the text, so values of different width start at the same left edge.
    auto fromSample = [&](int column, const QString& sample, const QString& text) {
        const int width = Right(column) - Left(column);
        c.TextOut(Left(column) + (width - c.TextWidth(sample)) / 2, FCursor, text);
    };
    fromSample(colDate, ToQString(FormatDateTime(DateFormatText, FJob.CurrentTime())),
               ToQString(FormatDateTime(DateFormatText, day)));
    fromSample(colTime, ToQString(FormatDateTime(TimeFormatText, 0)),
               ToQString(FormatDateTime(TimeFormatText, day + e.StartMinute / 1440.0)));
    const int minutes = e.DurationSeconds / 60;
    // An infringement shows its duration even when it is 0; an event or fault shorter than a
    // minute leaves the cell blank.
    if (e.Kind == dekInfringement || minutes > 0) {
        const int width = Right(colDuration) - Left(colDuration), field = c.TextWidth("9999:99");
        const QString text = HourText(minutes);
        // Right-aligns the text in a centred field. In a column 200 wide with a field of 120 the
        // right edge lies at 160, so a text 80 wide starts at 80.
        c.TextOut(Left(colDuration) + (width + field) / 2 - c.TextWidth(text), FCursor, text);
    }
    FCursor += std::max(height, FLineHeight) + FLineHeight / 2;
}

void TInfringementLetter::DrawStatement() {
    TCanvas& c = Canvas();
    const int h = FLineHeight;
    SetReportFont(c, 8);
    const QString confirmation = ReportText(1897);
    if (FCursor + TextHeight(confirmation, FContent.Left, FContent.Right) > FContent.Bottom)
        ContinueOnNewPage();
    TRect r{FContent.Left, FCursor, FContent.Right, FContent.Bottom};
    FCursor += c.DrawText(confirmation, r, DT_WORDBREAK | DT_NOPREFIX) + h;
    // Keeps box and signatures on one page. The box moves the cursor by 65 mm and DrawSignatures
    // asks for another 20 mm, so 95 mm free means no break between the two signature pairs.
    if (FCursor + 95 * Mm > FContent.Bottom)
        ContinueOnNewPage();
    const int tab = h * 3 / 2;
    c.Pen = {clBlack, Mm / 5, psSolid};
    c.Brush.Style = bsClear;
    c.Rectangle(FContent.Left, FCursor + tab / 2, FContent.Right, FCursor + 50 * Mm);
    const QString caption = ReportText(1898);
    // The filled caption box comes after the outline because it has to cover part of its top edge.
    // It is one tab high and the outline starts half a tab down, so the caption sits centred on
    // the border.
    c.Brush = {clWhite, bsSolid};
    c.Rectangle(FContent.Left + 5 * Mm, FCursor, FContent.Left + 9 * Mm + c.TextWidth(caption),
                FCursor + tab);
    c.Brush.Style = bsClear;
    c.TextOut(FContent.Left + 7 * Mm, FCursor + (tab - c.TextHeight(caption)) / 2, caption);
    FCursor += 65 * Mm;
}

void TInfringementLetter::DrawSignatures() {
    TCanvas& c = Canvas();
    SetReportFont(c, 8);
    // Draws two lines of 70 mm, 5 mm apart and ending at the right margin, with the captions
    // below. It leaves FCursor alone, so the step to the second pair is made between the two
    // calls.
    auto pair = [&](int rightText) {
        c.Pen = {clBlack, Mm / 5, psSolid};
        const int right = FContent.Right;
        for (int from : {right - 145 * Mm, right - 70 * Mm}) {
            c.MoveTo(from, FCursor);
            c.LineTo(from + 70 * Mm, FCursor);
        }
        TextCentred(c, right - 145 * Mm, right - 75 * Mm, FCursor + Mm, ReportText(1729));
        TextCentred(c, right - 70 * Mm, right, FCursor + Mm, ReportText(rightText));
    };
    pair(1730);
    // The 20 mm cover the 15 mm step to the second pair and 5 mm for its captions.
    if (FCursor + 20 * Mm > FContent.Bottom)
        ContinueOnNewPage();
    FCursor += 15 * Mm;
    pair(3168);
}

} // namespace qelm
