#include "export/driver_sheets.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "export/average_weeks.h"
#include "export/column_fit.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"

#include <algorithm>

namespace qelm {
namespace {

constexpr int TextNoData = 3149;
constexpr int TextNotAssigned = 2750;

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

std::string Label(int text) {
    return LangText(text) + ":";
}

std::string BranchName(const TDriverData& driver) {
    const TCompanyData* branch =
        CompanyTable && !driver.CompanyId().empty() ? CompanyTable->Find(driver.CompanyId()) : nullptr;
    return branch ? branch->Name : std::string();
}

void WriteValueOrNotAssigned(TSheet& sheet, int row, const std::string& value, int heading) {
    if (value.empty())
        sheet.WriteText(row, 2, LangText(TextNotAssigned));
    else
        sheet.WriteText(row, 2, value, heading);
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void WriteDriverHeader(TSheet& sheet, const TDriverFormats& formats, const TDriverSheetInput& input) {
    sheet.WriteText(0, 0, Label(1309));
    sheet.WriteText(0, 2, input.Driver.FirstNames + " " + input.Driver.Surname, formats.Heading);
    sheet.WriteText(1, 0, Label(2748));
    WriteValueOrNotAssigned(sheet, 1, BranchName(input.Driver), formats.Heading);
    sheet.WriteText(2, 0, Label(1962));
    WriteValueOrNotAssigned(sheet, 2, Trim(input.Driver.PersonnelNumber), formats.Heading);
    sheet.WriteText(3, 0, Label(1197));
    sheet.WriteText(3, 2, PeriodText(input.FromDay, input.ToDay), formats.Heading);
}

std::string DateText(int day) {
    return FormatDateTime("dd.mm.yyyy", day);
}

} // namespace

void WriteHeadings(TSheet& sheet, int row, const std::vector<int>& texts, int format) {
    for (int column = 0; column < int(texts.size()); ++column)
        sheet.WriteText(row, column, LangText(texts[column]), format);
}

void WriteMinutes(TSheet& sheet, int row, int column, int minutes, int format) {
    if (minutes > 0)
        sheet.WriteNumber(row, column, minutes / 1440.0, format);
}

std::string PeriodText(int fromDay, int toDay) {
    return DateText(fromDay) + " - " + DateText(toDay);
}

bool PrepareDriverWorkbook(TWorkbook& workbook, const std::vector<std::string>& driverKeys,
                           TDriverFormats& formats, TThrottledSave& save) {
    while (workbook.Sheets.size() < driverKeys.size())
        workbook.AddSheet();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < driverKeys.size(); ++i) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(driverKeys[i]) : nullptr;
        if (driver)
            workbook.Sheets[i].Name = UniqueSheetName(driver->Surname + ", " + driver->FirstNames, names);
        else
            workbook.Sheets[i].Name = UniqueSheetName(workbook.Sheets[i].Name, names);
        names.push_back(workbook.Sheets[i].Name);
    }
    workbook.FindOrAddFormat(Tahoma(false));
    formats.Date = workbook.AddFormat(Numbers("DD.MM.YYYY"));
    formats.Duration = workbook.AddFormat(Numbers("[hh]:mm"));
    formats.Weekend = workbook.AddFormat(Tahoma(false, 0xFF0000));
    formats.Heading = workbook.FindOrAddFormat(Tahoma(true));
    return save.Save(true);
}

void FinishDriverSheet(TWorkbook& workbook, TSheet& sheet, const TDriverFormats& formats,
                       const TDriverSheetInput& input, bool rowsWritten, int columns, int factor) {
    if (!rowsWritten)
        sheet.WriteText(sheet.Rows().rbegin()->first + 2, 0, LangText(TextNoData));
    for (int column = 0; column < columns; ++column)
        FitColumn(workbook, sheet, column, factor);
    WriteDriverHeader(sheet, formats, input);
}

void WriteDriverSummarySheet(TWorkbook& workbook, int sheetIndex, const TDriverFormats& formats,
                             const TDriverSheetInput& input) {
    TSheet& sheet = workbook.Sheets[sheetIndex];
    WriteHeadings(sheet, 5, {1077, 1089, 1091, 1092, 1090, 1387}, formats.Heading);
    int row = 6;
    for (int d = input.FromDay; d <= input.ToDay; ++d) {
        const TDriverDay* day = input.Details.Days.Find(d);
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

constexpr int TextMonday = 3366;

struct TAverageRows {
    TSheet& Sheet;
    const TDriverFormats& Formats;
    const TDriverSheetInput& Input;
    int Row = 7;

    static int Minutes(const TDriverDay& day) {
        return day.DrivingMinutes + day.WorkMinutes + day.LeaveCredit + day.SickCredit;
    }

    void WriteDay(const TDriverDay& day, int& weekFirstRow, int& weekMinutes, const TWeekInfo& week) {
        const int d = day.DayNumber;
        const int r = Row + 1;
        if (weekFirstRow == 0)
            weekFirstRow = r;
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
        if (day.DayOfWeek == 7 || d == Input.ToDay)
            CloseWeek(d, weekFirstRow, weekMinutes, week);
        ++Row;
    }

    void CloseWeek(int d, int weekFirstRow, int weekMinutes, const TWeekInfo& week) {
        const int r = Row + 1;
        Sheet.WriteFormula(Row, 8, "SUM(H" + std::to_string(weekFirstRow) + ":H" + std::to_string(r) + ")",
                           weekMinutes / 1440.0, Formats.Duration);
        Sheet.WriteNumber(Row, 9, week.AverageSeconds / 86400.0, Formats.Duration);
        Sheet.WriteText(Row, 10, PeriodText(week.ReferenceStart, d));
        Sheet.WriteNumber(Row, 11, (d - week.ReferenceStart + 1) / 7);
    }
};

} // namespace

void WriteDriverAverageSheet(TWorkbook& workbook, int sheetIndex, const TDriverFormats& formats,
                             const TDriverSheetInput& input) {
    TSheet& sheet = workbook.Sheets[sheetIndex];
    const std::vector<TWeekInfo> weeks = BuildWeeks(input.Details.Days, input.FromDay, input.ToDay);
    WriteHeadings(sheet, 6, {2283, 3556, 1077, 1089, 1091, 2507, 2509, 1093, 3557, 3500, 1197, 3558},
                  formats.Heading);
    TAverageRows rows{sheet, formats, input};
    for (const TWeekInfo& week : weeks) {
        int weekFirstRow = 0;
        int weekMinutes = 0;
        for (const TDriverDay* day : week.Days)
            if (day->DayNumber >= input.FromDay)
                rows.WriteDay(*day, weekFirstRow, weekMinutes, week);
    }
    FinishDriverSheet(workbook, sheet, formats, input, rows.Row > 7, 11, 12);
    sheet.WriteText(4, 0, Label(1341));
    sheet.WriteText(4, 2, std::to_string(AverageWeekCount) + " " + LangText(3558) + ", " + LangText(3765),
                    formats.Heading);
}

} // namespace qelm
