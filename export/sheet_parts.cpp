/*
 * Fills the sheets of a workbook with formats, headings, header rows and activity cells, with
 * texts looked up by number. PrepareWorkbook has to run first, because the format indices it puts
 * into TSheetFormats are what callers hand to the writers. FinishSheet belongs at the end of a
 * sheet, once its rows are in. Apart from the global company table, the functions work on what
 * their arguments bring.
 */
#include "export/sheet_parts.h"

#include "archive/company_table.h"
#include "evaluation/event_entry.h"
#include "export/column_fit.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"

namespace qelm {
namespace {

constexpr int TextNoData = 3149;
constexpr int TextNotAssigned = 2750;
constexpr int TextYes = 1015;
constexpr int TextNo = 1016;

TCellFormat Tahoma(bool bold, std::uint32_t color = 0) {
    TCellFormat format;
    format.FontName = "Tahoma";
    format.Bold = bold;
    format.Color = color;
    return format;
}

TCellFormat Numbers(const char* numberFormat) {
    TCellFormat format;
    format.NumberFormat = numberFormat;
    return format;
}

std::string DateText(int day) {
    return FormatDateTime("dd.mm.yyyy", day);
}

} // namespace

bool PrepareWorkbook(TWorkbook& workbook, const std::vector<std::string>& sheetNames, bool weekendFormat,
                     TSheetFormats& formats, TThrottledSave& save) {
    // Sheets are only added, so the loop below finds one for every name; surplus sheets keep their
    // names.
    while (workbook.Sheets.size() < sheetNames.size())
        workbook.AddSheet();
    std::vector<std::string> taken;
    for (std::size_t i = 0; i < sheetNames.size(); ++i) {
        TSheet& sheet = workbook.Sheets[i];
        sheet.Name = UniqueSheetName(sheetNames[i].empty() ? sheet.Name : sheetNames[i], taken);
        taken.push_back(sheet.Name);
    }
    workbook.FindOrAddFormat(Tahoma(false));
    formats.Date = workbook.AddFormat(Numbers("DD.MM.YYYY"));
    formats.Duration = workbook.AddFormat(Numbers("[hh]:mm"));
    if (weekendFormat)
        formats.Weekend = workbook.AddFormat(Tahoma(false, 0xFF0000));
    formats.Heading = workbook.FindOrAddFormat(Tahoma(true));
    return save.Save(true);
}

void WriteHeadings(TSheet& sheet, int row, const std::vector<int>& texts, int format) {
    for (int column = 0; column < int(texts.size()); ++column)
        sheet.WriteText(row, column, LangText(texts[column]), format);
}

void WriteMinutes(TSheet& sheet, int row, int column, int minutes, int format) {
    // Spreadsheet times are fractions of a day of 1440 minutes: 90 minutes become 0.0625, which
    // "[hh]:mm" shows as 01:30.
    if (minutes > 0)
        sheet.WriteNumber(row, column, minutes / 1440.0, format);
}

void WriteHeaderRow(TSheet& sheet, int row, int label, const std::string& value, int format) {
    sheet.WriteText(row, 0, LangText(label) + ":");
    if (value.empty())
        sheet.WriteText(row, 2, LangText(TextNotAssigned));
    else
        sheet.WriteText(row, 2, value, format);
}

std::string BranchNameOf(const std::string& branchId) {
    // A missing table, an empty id and an unknown branch all end in an empty name, which
    // WriteHeaderRow turns into "not assigned".
    const TCompanyData* branch = CompanyTable && !branchId.empty() ? CompanyTable->Find(branchId) : nullptr;
    return branch ? branch->Name : std::string();
}

std::string PeriodText(int fromDay, int toDay) {
    return DateText(fromDay) + " - " + DateText(toDay);
}

std::string ActivityName(int kind, int durationSeconds) {
    switch (kind) {
    case 0:
        // Kind 0 changes its text at a full minute: 59 seconds give 1096, 60 give 1458.
        return LangText(durationSeconds >= 60 ? 1458 : 1096);
    case 1:
        return LangText(1098);
    case 2:
        return LangText(1097);
    case 3:
        return LangText(1095);
    default:
        return LangText(1405);
    }
}

std::string YesNo(bool yes) {
    return LangText(yes ? TextYes : TextNo);
}

bool IsEntryByHand(const TEventEntry& entry) {
    return entry.CrewOrKnown && entry.CardNotInserted;
}

void WriteActivityStatus(TSheet& sheet, int row, int singleColumn, int cardColumn, const TEventEntry& entry) {
    // An entry by hand gets one combined text in the card column; the single-driver column stays
    // unwritten.
    if (IsEntryByHand(entry)) {
        sheet.WriteText(row, cardColumn, LangText(TextNo) + " - " + LangText(2028));
        return;
    }
    // Both flags are inverted for display: a set bit reads "No".
    sheet.WriteText(row, singleColumn, YesNo(!entry.CrewOrKnown));
    sheet.WriteText(row, cardColumn, YesNo(!entry.CardNotInserted));
}

void FinishSheet(const TWorkbook& workbook, TSheet& sheet, bool rowsWritten, int columns, int factor) {
    // The last used row is read from the sheet, so a heading must already be there. With row 5 as
    // the last one the text lands in row 7, below a blank row.
    if (!rowsWritten)
        sheet.WriteText(sheet.Rows().rbegin()->first + 2, 0, LangText(TextNoData));
    // Fitted last, when the no-data line is already in column 0.
    for (int column = 0; column < columns; ++column)
        FitColumn(workbook, sheet, column, factor);
}

} // namespace qelm
