/*
 * Sets up a workbook with one sheet per driver, writes the daily totals and the average working
 * hours, and puts the driver's header block on top of a sheet. PrepareDriverWorkbook has to come
 * first, because the writers pick their sheet by index and use the formats it fills. A writer sets
 * the headings, walks the days of the period with a row counter, and ends with FinishDriverSheet,
 * telling it whether the counter has moved. The average sheet walks weeks instead of single days
 * and keeps its counter in TAverageRows, so that rows run on from one week to the next.
 */
#include "export/driver_sheets.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "export/average_weeks.h"
#include "export/sheet_parts.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"

#include <algorithm>

namespace qelm {
namespace {

// Strips blanks and tabs only. A text of nothing else has no first character to keep and is
// answered separately, since substr would throw on npos.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

bool PrepareDriverWorkbook(TWorkbook& workbook, const std::vector<std::string>& driverKeys,
                           TSheetFormats& formats, TThrottledSave& save) {
    std::vector<std::string> names;
    // An unknown driver still adds an empty name, so that the names stay in step with the keys and
    // sheet i belongs to driverKeys[i].
    for (const std::string& key : driverKeys) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
        names.push_back(driver ? driver->Surname + ", " + driver->FirstNames : std::string());
    }
    return PrepareWorkbook(workbook, names, true, formats, save);
}

void FinishDriverSheet(TWorkbook& workbook, TSheet& sheet, const TSheetFormats& formats,
                       const TDriverSheetInput& input, bool rowsWritten, int columns, int factor) {
    // The header block is written after this call, so FinishSheet meets only the headings and the
    // data rows.
    FinishSheet(workbook, sheet, rowsWritten, columns, factor);
    const TDriverData& driver = input.Driver;
    WriteHeaderRow(sheet, 0, 1309, driver.FirstNames + " " + driver.Surname, formats.Heading);
    WriteHeaderRow(sheet, 1, 2748, BranchNameOf(driver.CompanyId()), formats.Heading);
    WriteHeaderRow(sheet, 2, 1962, Trim(driver.PersonnelNumber), formats.Heading);
    WriteHeaderRow(sheet, 3, 1197, PeriodText(input.FromDay, input.ToDay), formats.Heading);
}

void WriteDriverSummarySheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                             const TDriverSheetInput& input) {
    TSheet& sheet = workbook.Sheets[sheetIndex];
    WriteHeadings(sheet, 5, {1077, 1089, 1091, 1092, 1090, 1387}, formats.Heading);
    int row = 6;
    for (int d = input.FromDay; d <= input.ToDay; ++d) {
        const TDriverDay* day = input.Details.Days.Find(d);
        // A day without data takes no row, so the dates in the sheet can have gaps.
        if (!day)
            continue;
        sheet.WriteNumber(row, 0, d, formats.Date);
        WriteMinutes(sheet, row, 1, day->DrivingMinutes, formats.Duration);
        WriteMinutes(sheet, row, 2, day->WorkMinutes, formats.Duration);
        WriteMinutes(sheet, row, 3, day->AvailabilityMinutes, formats.Duration);
        WriteMinutes(sheet, row, 4, day->RestMinutes, formats.Duration);
        WriteMinutes(sheet, row, 5, day->UnknownMinutes, formats.Duration);
        ++row;
    }
    FinishDriverSheet(workbook, sheet, formats, input, row > 6, 6, 13);
}

namespace {

// The seven day names must have consecutive text numbers: day 1 reads 3366 and day 7 reads 3372.
constexpr int TextMonday = 3366;

// The rows of the average sheet. Row counts from 0 and starts at 7, just below the headings in row
// 6; it is never reset between weeks.
struct TAverageRows {
    TSheet& Sheet;
    const TSheetFormats& Formats;
    const TDriverSheetInput& Input;
    int Row = 7;

    // Must add up the same four values that WriteDay puts into columns D to G, because the result
    // is stored beside the formula that sums those cells.
    static int Minutes(const TDriverDay& day) {
        return day.DrivingMinutes + day.WorkMinutes + day.LeaveCredit + day.SickCredit;
    }

    void WriteDay(const TDriverDay& day, int& weekFirstRow, int& weekMinutes, const TWeekInfo& week) {
        const int d = day.DayNumber;
        // Formulas count rows from 1 while Row counts from 0: the first data row, 7, is addressed
        // as D8:G8.
        const int r = Row + 1;
        // Zero means that the week has no row yet; the first day written fixes where the weekly
        // sum begins.
        if (weekFirstRow == 0)
            weekFirstRow = r;
        // A period that starts in midweek still shows its week number, on its first day.
        if (day.DayOfWeek == 1 || d == Input.FromDay)
            Sheet.WriteNumber(Row, 0, WeekOfTheYear(d));
        Sheet.WriteText(Row, 1, LangText(TextMonday + day.DayOfWeek - 1),
                        day.DayOfWeek >= 6 ? Formats.Weekend : 0);
        Sheet.WriteNumber(Row, 2, d, Formats.Date);
        WriteMinutes(Sheet, Row, 3, day.DrivingMinutes, Formats.Duration);
        WriteMinutes(Sheet, Row, 4, day.WorkMinutes, Formats.Duration);
        WriteMinutes(Sheet, Row, 5, day.LeaveCredit, Formats.Duration);
        WriteMinutes(Sheet, Row, 6, day.SickCredit, Formats.Duration);
        const std::string rs = std::to_string(r);
        Sheet.WriteFormula(Row, 7, "SUM(D" + rs + ":G" + rs + ")", Minutes(day) / 1440.0, Formats.Duration);
        weekMinutes += Minutes(day);
        // The week is closed before Row moves on, so its figures stand beside its last day. A
        // period ending in midweek closes its week on ToDay.
        if (day.DayOfWeek == 7 || d == Input.ToDay)
            CloseWeek(d, weekFirstRow, weekMinutes, week);
        ++Row;
    }

    void CloseWeek(int d, int weekFirstRow, int weekMinutes, const TWeekInfo& week) {
        const int r = Row + 1;
        // A week written in rows 8 to 14 gives SUM(H8:H14).
        Sheet.WriteFormula(Row, 8, "SUM(H" + std::to_string(weekFirstRow) + ":H" + std::to_string(r) + ")",
                           weekMinutes / 1440.0, Formats.Duration);
        Sheet.WriteNumber(Row, 9, week.AverageSeconds / 86400.0, Formats.Duration);
        Sheet.WriteText(Row, 10, PeriodText(week.ReferenceStart, d));
        // Integer division counts full weeks only: 28 days give 4, 26 days give 3.
        Sheet.WriteNumber(Row, 11, (d - week.ReferenceStart + 1) / 7);
    }
};

} // namespace

void WriteDriverAverageSheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                             const TDriverSheetInput& input) {
    TSheet& sheet = workbook.Sheets[sheetIndex];
    const std::vector<TWeekInfo> weeks = BuildWeeks(input.Details.Days, input.FromDay, input.ToDay);
    WriteHeadings(sheet, 6, {2283, 3556, 1077, 1089, 1091, 2507, 2509, 1093, 3557, 3500, 1197, 3558},
                  formats.Heading);
    TAverageRows rows{sheet, formats, input};
    for (const TWeekInfo& week : weeks) {
        // Both values start afresh for each week, and WriteDay changes them through references.
        int weekFirstRow = 0;
        int weekMinutes = 0;
        // A week can reach back before the period; those earlier days get no row and do not enter
        // the weekly sum.
        for (const TDriverDay* day : week.Days)
            if (day->DayNumber >= input.FromDay)
                rows.WriteDay(*day, weekFirstRow, weekMinutes, week);
    }
    FinishDriverSheet(workbook, sheet, formats, input, rows.Row > 7, 11, 12);
    // This sheet has a fifth header row below the four common ones, which is why its headings
    // stand in row 6 and not in row 5.
    WriteHeaderRow(sheet, 4, 1341,
                   std::to_string(AverageWeekCount) + " " + LangText(3558) + ", " + LangText(3765),
                   formats.Heading);
}

} // namespace qelm
