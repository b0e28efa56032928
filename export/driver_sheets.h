#pragma once
// The driver sheets of a workbook run: formats, header block, daily totals and average working
// hours.
#include "export/workbook.h"

#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TDriverDetailsData;

struct TDriverFormats {
    int Date = 0;
    int Duration = 0;
    int Heading = 0;
    int Weekend = 0;
};

struct TDriverSheetInput {
    int FromDay = 0;
    int ToDay = 0;
    const TDriverDetailsData& Details;
    const TDriverData& Driver;
};

// One named sheet per driver key and the formats; saves the empty workbook.
bool PrepareDriverWorkbook(TWorkbook& workbook, const std::vector<std::string>& driverKeys,
                           TDriverFormats& formats, TThrottledSave& save);

void WriteDriverSummarySheet(TWorkbook& workbook, int sheetIndex, const TDriverFormats& formats,
                             const TDriverSheetInput& input);
void WriteDriverAverageSheet(TWorkbook& workbook, int sheetIndex, const TDriverFormats& formats,
                             const TDriverSheetInput& input);
void WriteDriverActivitiesSheet(TWorkbook& workbook, int sheetIndex, const TDriverFormats& formats,
                                const TDriverSheetInput& input);
void WriteDriverShiftsSheet(TWorkbook& workbook, int sheetIndex, const TDriverFormats& formats,
                            const TDriverSheetInput& input);

// Column headings by text number from column 0.
void WriteHeadings(TSheet& sheet, int row, const std::vector<int>& texts, int format);
// A duration in minutes, only when there is one.
void WriteMinutes(TSheet& sheet, int row, int column, int minutes, int format);

// The "no data" line when rowsWritten is 0, the first columns fitted and widened by factor / 10,
// and the driver header block.
void FinishDriverSheet(TWorkbook& workbook, TSheet& sheet, const TDriverFormats& formats,
                       const TDriverSheetInput& input, bool rowsWritten, int columns, int factor);

// "dd.mm.yyyy - dd.mm.yyyy".
std::string PeriodText(int fromDay, int toDay);

} // namespace qelm
