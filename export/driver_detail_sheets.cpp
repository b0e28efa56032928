// The driver's activities and shifts, one row each.
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_event.h"
#include "evaluation/shift_rest.h"
#include "export/driver_sheets.h"
#include "startup/code_tables.h"
#include "startup/languages.h"

#include <cmath>

namespace qelm {
namespace {

// An empty key, an absent table and an unknown key all give an empty text, which WriteActivity
// takes as the sign to leave the cell blank.
std::string VehicleText(const std::string& key) {
    const TVehicleData* vehicle = VehiclesTable && !key.empty() ? VehiclesTable->Find(key) : nullptr;
    return vehicle ? "(" + NationAbbreviation(vehicle->Nation) + ") " + vehicle->Registration : std::string();
}

void WriteActivity(TSheet& sheet, int row, int day, const TDriverEventData& e, const TSheetFormats& formats) {
    sheet.WriteNumber(row, 0, day, formats.Date);
    // Times go into the sheet as fractions of a day: minute 390 is 390 / 1440 = 0.2708, which
    // reads 6:30.
    sheet.WriteNumber(row, 1, e.StartMinute / 1440.0, formats.Duration);
    if (e.DurationSeconds > 0)
        sheet.WriteNumber(row, 2, e.DurationSeconds / 86400.0, formats.Duration);
    sheet.WriteText(row, 3, ActivityName(e.Kind, e.DurationSeconds));
    WriteActivityStatus(sheet, row, 4, 6, e);
    // An entry made by hand gets no slot text, so column 5 stays empty for it.
    if (!IsEntryByHand(e))
        sheet.WriteText(row, 5, LangText(e.CoDriverSlot ? 1106 : 1105));
    const std::string vehicle = VehicleText(e.VehicleKey);
    if (!vehicle.empty())
        sheet.WriteText(row, 7, vehicle);
}

// Keeps the fraction of the day: 45000.75 gives 0.75, which is 18:00.
double TimeOfDay(double moment) {
    return moment - std::floor(moment);
}

// A shift longer than a day keeps its whole days: 26 hours read 26:00, not 02:00.
void WriteShift(TSheet& sheet, int row, const TShiftData2& shift, bool lastOfDay,
                const TSheetFormats& formats) {
    sheet.WriteNumber(row, 0, std::floor(shift.StartTime), formats.Date);
    sheet.WriteNumber(row, 1, TimeOfDay(shift.StartTime), formats.Duration);
    sheet.WriteNumber(row, 2, std::floor(shift.EndTime), formats.Date);
    sheet.WriteNumber(row, 3, TimeOfDay(shift.EndTime), formats.Duration);
    // The length comes from the full moments, not from the time cells beside it, so a shift over
    // midnight is right: 45000.75 to 45001.25 gives 0.5, or 12:00.
    sheet.WriteNumber(row, 4, shift.EndTime - shift.StartTime, formats.Duration);
    sheet.WriteText(row, 5, YesNo(shift.Team));
    sheet.WriteText(row, 6, YesNo(shift.Night));
    // The order must match the headings of columns 7 to 10, because the index alone picks the
    // column.
    const int sums[] = {shift.DrivingMinutes, shift.WorkMinutes, shift.AvailMinutes, shift.BreakMinutes};
    for (int i = 0; i < 4; ++i)
        sheet.WriteNumber(row, 7 + i, sums[i] / 1440.0, formats.Duration);
    // A rest of exactly 6000 minutes on the day's last shift leaves column 11 empty; on an earlier
    // shift it is written as 100:00. Column 12 is filled either way.
    if (!(lastOfDay && shift.RestMinutes() == 6000))
        sheet.WriteNumber(row, 11, shift.RestMinutes() / 1440.0, formats.Duration);
    sheet.WriteNumber(row, 12, shift.RestCountedMinutes() / 1440.0, formats.Duration);
}

} // namespace

void WriteDriverActivitiesSheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                                const TDriverSheetInput& input) {
    TSheet& sheet = workbook.Sheets[sheetIndex];
    WriteHeadings(sheet, 5, {1077, 1078, 1100, 1101, 1103, 1104, 1107, 1109}, formats.Heading);
    // The headings stand in row 5, so data starts in row 6. The counter runs on across the days
    // and moves only when a row is written, so row > 6 at the end means the sheet has data.
    int row = 6;
    for (int d = input.FromDay; d <= input.ToDay; ++d)
        if (const TDriverDay* day = input.Details.Days.Find(d))
            for (const TDayEntry& entry : day->Events)
                if (entry.Event->IsActivity)
                    WriteActivity(sheet, row++, d, *entry.Event, formats);
    FinishDriverSheet(workbook, sheet, formats, input, row > 6, 8, 13);
}

void WriteDriverShiftsSheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                            const TDriverSheetInput& input) {
    TSheet& sheet = workbook.Sheets[sheetIndex];
    WriteHeadings(sheet, 5, {3243, 3245, 3244, 3246, 1848, 2228, 2865, 1089, 1091, 1092, 1090, 2466, 3247},
                  formats.Heading);
    int row = 6;
    // Both end days belong to the period. The last shift is determined within each day's own list,
    // so each day that has shifts has one.
    for (int d = input.FromDay; d <= input.ToDay; ++d)
        if (const TDriverDay* day = input.Details.Days.Find(d))
            for (std::size_t i = 0; i < day->Shifts.size(); ++i)
                WriteShift(sheet, row++, *day->Shifts[i], i + 1 == day->Shifts.size(), formats);
    FinishDriverSheet(workbook, sheet, formats, input, row > 6, 13, 11);
}

} // namespace qelm
