#pragma once
// The texts, sort numbers and marks of the rows of the driver, vehicle and branch lists.

#include "platform/ui/color.h"

#include <string>

namespace qelm {

class TCompanyData;
class TDriverData;
class TVehicleData;
class TListViewItem;

// Empty for no branch; the code, else "company, city" (either alone when the other is empty). Every
// driver and vehicle row shows its branch so, which a rename of the branch relies on.
std::string BranchDisplayName(const TCompanyData* branch);

// Whole days from the last download to today; a record never downloaded counts from day 0, so
// it sorts as the oldest.
int DaysSinceDownload(double lastDownload, int today);
std::string DaysText(double lastDownload, int today);

// Rewrites the row's columns, its never-archived flag and its search text.
void FillDriverRow(TListViewItem& row, const TDriverData& driver, const std::string& branch, int today);
void FillVehicleRow(TListViewItem& row, const TVehicleData& vehicle, const std::string& branch, int today);
void FillBranchRow(TListViewItem& row, const TCompanyData& branch);

inline constexpr TColor ManualRecordColor = 0xFF0000;
inline constexpr TColor DownloadDueColor = 0x0000D0;

// The font colour of an active record's row; `color` stays for a record that is neither manual
// nor due.
void DownloadRowColor(std::uint8_t manual, double lastDownload, int today, bool remind, int remindAfter,
                      TColor& color);

} // namespace qelm
