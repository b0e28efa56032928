#pragma once
// The rows of a branch's employee and vehicle lists: their texts, the day numbers the date
// columns sort by, and the grey of records created by hand.

#include "platform/ui/color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TListViewItem;
class TVehicleData;

// One column: its text and the number it sorts by (a date's day number, 0 when unset).
struct TRowCell {
    std::string Text;
    std::int64_t Sort = 0;
};

// The eleven columns of an employee row, from the surname to "Token created".
std::vector<TRowCell> BranchDriverCells(const TDriverData& driver);
// The seven columns of a vehicle row, from the display name to the next calibration.
std::vector<TRowCell> BranchVehicleCells(const TVehicleData& vehicle);

// Rewrites the texts and the search text of a row of that layout; key, marks and colour stay.
// Nothing happens without a row or a record.
void FillCompanyDriverItem(TListViewItem* item, const TDriverData* driver);
void FillCompanyVehicleItem(TListViewItem* item, const TVehicleData* vehicle);
// A new row: key, texts, the manual mark and the manual record's grey.
void SetUpBranchDriverRow(TListViewItem& row, const TDriverData& driver);
void SetUpBranchVehicleRow(TListViewItem& row, const TVehicleData& vehicle);

inline constexpr TColor ManualBranchRowColor = 0xE0E0E0;

} // namespace qelm
