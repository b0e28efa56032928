#pragma once
// The driver sheets of a workbook run: formats, header block, daily totals and average working
// hours.
#include "export/sheet_parts.h"

#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TDriverDetailsData;

struct TDriverSheetInput {
    int FromDay = 0;
    int ToDay = 0;
    const TDriverDetailsData& Details;
    const TDriverData& Driver;
};

// One named sheet per driver key and the formats; saves the empty workbook.
bool PrepareDriverWorkbook(TWorkbook& workbook, const std::vector<std::string>& driverKeys,
                           TSheetFormats& formats, TThrottledSave& save);

void WriteDriverSummarySheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                             const TDriverSheetInput& input);
void WriteDriverAverageSheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                             const TDriverSheetInput& input);
void WriteDriverActivitiesSheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                                const TDriverSheetInput& input);
void WriteDriverShiftsSheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                            const TDriverSheetInput& input);

// The common tail and the driver header block.
void FinishDriverSheet(TWorkbook& workbook, TSheet& sheet, const TSheetFormats& formats,
                       const TDriverSheetInput& input, bool rowsWritten, int columns, int factor);

} // namespace qelm
