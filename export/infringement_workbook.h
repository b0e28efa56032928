#pragma once
// The infringement statistics workbook: one row per driver with the counts by article and severity
// class, on a template laid down in code, and a sheet explaining the abbreviations.
#include "export/export_writers.h"
#include "export/workbook.h"

#include <string>

namespace qelm {

class TDriverData;
class TDriverDetailsData;
class TStatInfData;

// Both sheets with widths, heights, frozen panes, merged areas, fonts, fills and borders; no texts.
TWorkbook InfringementTemplate();
// The template saved to the file; false when it cannot be written.
bool SaveTemplateWorkbook(const std::string& fileName);
// The header texts and the explanations written into the template's cells, keeping their looks.
void PrepareInfringementWorkbook(TWorkbook& workbook, int fromDay, int toDay);
// The driver's row (index + 3) with the branch, the last download and the non-zero counts.
void WriteInfringementRow(TWorkbook& workbook, int index, int dateFormat, const TStatInfData& counts,
                          const TDriverData& driver);

// The run of "XlsDrvInf".
int ExportInfringementWorkbook(const TWorkbookRun& run, const std::string& fileName,
                               const std::function<TDriverDetailsData*(const std::string&, int, int)>& load);

} // namespace qelm
