#pragma once
// What the driver and vehicle sheets share: their formats, headings, value cells, header labels,
// activity texts and the common tail.
#include "export/workbook.h"

#include <string>
#include <vector>

namespace qelm {

class TEventEntry;

struct TSheetFormats {
    int Date = 0;
    int Duration = 0;
    int Heading = 0;
    int Weekend = 0; // driver sheets only
};

// Names the sheets (a subject without name keeps "Sheet" + its number), adds the formats and saves
// the empty workbook.
bool PrepareWorkbook(TWorkbook& workbook, const std::vector<std::string>& sheetNames, bool weekendFormat,
                     TSheetFormats& formats, TThrottledSave& save);

// Column headings by text number from column 0.
void WriteHeadings(TSheet& sheet, int row, const std::vector<int>& texts, int format);
// A duration in minutes, only when there is one.
void WriteMinutes(TSheet& sheet, int row, int column, int minutes, int format);
// A header row: the label text and ":" in column 0, the value in column 2; an empty value reads
// "not assigned" in the default format.
void WriteHeaderRow(TSheet& sheet, int row, int label, const std::string& value, int format);
std::string BranchNameOf(const std::string& branchId);
// "dd.mm.yyyy - dd.mm.yyyy".
std::string PeriodText(int fromDay, int toDay);

std::string ActivityName(int kind, int durationSeconds);
std::string YesNo(bool yes);
// Both status bits set: entered by hand with no card inserted.
bool IsEntryByHand(const TEventEntry& entry);
// "No" or "Yes" for single driver and card present, "No - manually added" for an entry by hand.
void WriteActivityStatus(TSheet& sheet, int row, int singleColumn, int cardColumn, const TEventEntry& entry);

// The "no data" line when no row was written, then the first columns fitted and widened by factor / 10.
void FinishSheet(const TWorkbook& workbook, TSheet& sheet, bool rowsWritten, int columns, int factor);

} // namespace qelm
