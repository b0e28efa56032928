/*
 * Fills one sheet of a workbook with the data of one vehicle, either as one row of totals per day
 * or as one row per activity and record. Both writers walk the days of the input from first to
 * last, skip days that the details do not hold, and advance the row only when something was
 * written, so the table has no gaps. The activities writer leaves to WriteRecord the decision
 * whether an event gets a row, depending on the flags in the input. Both end in
 * FinishVehicleSheet, which completes the sheet and adds the vehicle, branch and period above the
 * table. The sheet at the given index must already exist.
 */
#include "export/vehicle_sheets.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vehicle_event.h"
#include "startup/code_tables.h"
#include "startup/languages.h"

#include <algorithm>

namespace qelm {
namespace {

// Rows 0 to 2 are written after FinishSheet, so at the time of that call the sheet holds only the
// column headings and the data rows. Both tables start below these three rows.
void FinishVehicleSheet(TWorkbook& workbook, TSheet& sheet, const TSheetFormats& formats,
                        const TVehicleSheetInput& input, bool rowsWritten, int columns) {
    FinishSheet(workbook, sheet, rowsWritten, columns, 13);
    WriteHeaderRow(sheet, 0, 1356, input.Vehicle.Registration, formats.Heading);
    WriteHeaderRow(sheet, 1, 2748, BranchNameOf(input.Vehicle.CompanyId()), formats.Heading);
    WriteHeaderRow(sheet, 2, 1197, PeriodText(input.FromDay, input.ToDay), formats.Heading);
}

// Gives an empty string when the drivers table is not loaded, the slot held no card or the card is
// unknown. Callers pass the result to WriteIfAny, which then leaves the cell unwritten.
std::string DriverName(const std::string& key) {
    const TDriverData* driver = DriversTable && !key.empty() ? DriversTable->Find(key) : nullptr;
    return driver ? driver->FirstNames + " " + driver->Surname : std::string();
}

void WriteIfAny(TSheet& sheet, int row, int column, const std::string& text) {
    if (!text.empty())
        sheet.WriteText(row, column, text);
}

// Events and faults whose type is a single moment rather than a begin.
bool IsMomentType(int code) {
    static constexpr int codes[] = {5, 6, 19, 34, 52, 64};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// The moment types matter only for the two begin kinds: an event begin with code 5 is named by
// text 1513, one with code 7 by text 1118. A fault end takes the default branch.
std::string EventFaultName(const TVehicleEventData& e, int code) {
    switch (e.Kind) {
    case vekEventBegin:
        return LangText(IsMomentType(code) ? 1513 : 1118);
    case vekFaultBegin:
        return LangText(IsMomentType(code) ? 1510 : 1120);
    case vekEventEnd:
        return LangText(1119);
    default:
        return LangText(1121);
    }
}

// Spreadsheets count time in days, so seconds are divided by 86400: 5400 seconds become 0.0625,
// which a time format shows as 1:30. Without a duration the cell stays empty instead of showing
// zero.
void WriteDuration(TSheet& sheet, int row, const TVehicleEventData& e, const TSheetFormats& formats) {
    if (e.DurationSeconds > 0)
        sheet.WriteNumber(row, 2, e.DurationSeconds / 86400.0, formats.Duration);
}

// The columns from 2 on of the event's row; false when the event gets no row.
bool WriteRecord(TSheet& sheet, int row, const TVehicleEventData& e, const TSheetFormats& formats,
                 const TVehicleSheetInput& input) {
    // Activities are sorted out first because their Kind goes to ActivityName and is not meant to
    // be compared with the record kinds below. They are listed whatever the flags say.
    if (e.IsActivity) {
        WriteDuration(sheet, row, e, formats);
        sheet.WriteText(row, 3, ActivityName(e.Kind, e.DurationSeconds));
        WriteActivityStatus(sheet, row, 5, 6, e);
        WriteIfAny(sheet, row, 7, DriverName(e.DriverSlotCard));
    } else if ((e.Kind == vekOdometer || e.Kind == vekDistance) && input.Odometers) {
        const bool odometer = e.Kind == vekOdometer;
        sheet.WriteText(row, 3, LangText(odometer ? 1099 : 1402));
        // The day model keeps an odometer entry's reading in Value, as the log list shows it.
        sheet.WriteNumber(row, 4, odometer ? e.Value : e.Distance);
    } else if (e.Kind == vekFerryTrain && input.FerryTrain) {
        sheet.WriteText(row, 3, LangText(1513));
        sheet.WriteText(row, 7, LangText(1540));
    } else if ((e.Kind == vekCardIn || e.Kind == vekCardOut) && input.CardEvents) {
        sheet.WriteText(row, 3, LangText(e.Kind == vekCardIn ? 2810 : 2811));
        WriteIfAny(sheet, row, 7, DriverName(e.DriverSlotCard));
    } else if (e.Kind >= vekEventBegin && e.Kind <= vekFaultEnd && input.Faults) {
        // Events and faults keep their codes in separate fields, so the right one has to be picked
        // before the code is used for the name and the type text.
        const bool fault = e.Kind == vekFaultBegin || e.Kind == vekFaultEnd;
        const int code = fault ? e.FaultType : e.EventType;
        WriteDuration(sheet, row, e, formats);
        sheet.WriteText(row, 3, EventFaultName(e, code));
        sheet.WriteText(row, 7, EventFaultTypeText(code) + " (" + std::to_string(code) + ")");
    } else {
        // Nothing has been written on this path, so the caller can use the same row for the next
        // event.
        return false;
    }
    return true;
}

} // namespace

void WriteVehicleSummarySheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                              const TVehicleSheetInput& input) {
    TSheet& sheet = workbook.Sheets[sheetIndex];
    WriteHeadings(sheet, 4, {1077, 1089, 1091, 1092, 1090, 1402}, formats.Heading);
    int row = 5;
    // ToDay is included. A day without an entry uses up no row, so the dates in column 0 may jump
    // while the rows stay adjacent.
    for (int d = input.FromDay; d <= input.ToDay; ++d) {
        const TVehicleDay* day = input.Details.ExistingDay(d);
        if (!day)
            continue;
        sheet.WriteNumber(row, 0, d, formats.Date);
        WriteMinutes(sheet, row, 1, day->DriveMinutes, formats.Duration);
        WriteMinutes(sheet, row, 2, day->WorkMinutes, formats.Duration);
        WriteMinutes(sheet, row, 3, day->AvailMinutes, formats.Duration);
        WriteMinutes(sheet, row, 4, day->RestMinutes, formats.Duration);
        if (day->Distance > 0)
            sheet.WriteNumber(row, 5, day->Distance);
        ++row;
    }
    // The first data row is 5, so a higher value means that at least one day was written.
    FinishVehicleSheet(workbook, sheet, formats, input, row > 5, 6);
}

void WriteVehicleActivitiesSheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                                 const TVehicleSheetInput& input) {
    TSheet& sheet = workbook.Sheets[sheetIndex];
    WriteHeadings(sheet, 5, {1077, 1078, 1100, 1101, 1099, 1103, 1107, 2213}, formats.Heading);
    int row = 6;
    for (int d = input.FromDay; d <= input.ToDay; ++d) {
        const TVehicleDay* day = input.Details.ExistingDay(d);
        if (!day)
            continue;
        for (const TVehicleDayEntry& entry : day->DriverEvents)
            if (WriteRecord(sheet, row, *entry.Event, formats, input)) {
                // Date and time are added only after WriteRecord has accepted the event; written
                // earlier, they would stay behind in a row that the event does not get. The start
                // minute becomes a fraction of a day: 360 gives 0.25, which is 6:00.
                sheet.WriteNumber(row, 0, d, formats.Date);
                sheet.WriteNumber(row, 1, entry.Event->StartMinute / 1440.0, formats.Duration);
                ++row;
            }
    }
    FinishVehicleSheet(workbook, sheet, formats, input, row > 6, 8);
}

} // namespace qelm
