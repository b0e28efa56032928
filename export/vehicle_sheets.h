#pragma once
// The vehicle sheets of a workbook run: daily totals and the driver slot's activities and records.
#include "export/sheet_parts.h"

namespace qelm {

class TVehicleData;
class TVehicleDetailsData;

struct TVehicleSheetInput {
    int FromDay = 0;
    int ToDay = 0;
    const TVehicleDetailsData& Details;
    const TVehicleData& Vehicle;
    // Records listed beside the activities.
    bool Odometers = false;
    bool FerryTrain = false;
    bool CardEvents = false;
    bool Faults = false;
};

void WriteVehicleSummarySheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                              const TVehicleSheetInput& input);
void WriteVehicleActivitiesSheet(TWorkbook& workbook, int sheetIndex, const TSheetFormats& formats,
                                 const TVehicleSheetInput& input);

} // namespace qelm
