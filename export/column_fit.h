#pragma once
// Column widths from the texts a column shows, measured in the cells' fonts on the screen.
#include "export/workbook.h"

#include <string>

namespace qelm {

// The text a viewer shows for the cell: dates "dd.mm.yyyy", durations h:mm with hours beyond 24.
std::string ShownText(const TWorkbook& workbook, const TCell& cell);

// Fits the column to its widest shown text, then widens it by factor / 10 in Excel's width unit.
// A column whose texts fit the default width keeps it.
void FitColumn(const TWorkbook& workbook, TSheet& sheet, int column, int factor = 10);

} // namespace qelm
