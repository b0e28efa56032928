#pragma once

// The owner-drawn list of the 52 tachograph nations (the entry index is the nation code) and the
// list of branches with "not assigned" first, as the master-data editors and the branch forms show
// them.

#include "controls/nation_combo_item.h"

#include <string>

namespace qelm {

inline constexpr int NationCount = 52;

// The 52 nations again, keeping the selected index, or entry 0 when none was selected.
void FillNationList(TZeqComboBox* list);
// The first entry whose abbreviation, blanks trimmed, equals the text exactly; without a match the
// selection stays. An empty text selects entry 0.
void SelectNationEntry(TZeqComboBox* list, const std::string& abbreviation);
// The selected entry's nation code, -1 when none is selected.
int SelectedNationCode(const TZeqComboBox* list);
// The selected entry's abbreviation trimmed and upper-cased; empty when none is selected.
std::string SelectedNationAbbreviation(const TZeqComboBox* list);

// Entry 0 "- <text> -" (by default "not assigned to any branch"), then "name, city" of every
// branch sorted; entry 0 selected, the list white.
void FillBranchList(TZeqComboBox* list, int firstText = 3548);
// Entry 0, then the first branch entry with that id.
void SelectBranchEntry(TZeqComboBox* list, const std::string& id);
// Empty for entry 0 or no selection.
std::string SelectedBranchId(const TZeqComboBox* list);
// Disabled and light yellow on the branch, for a record created for it.
void LockBranchList(TZeqComboBox* list, const std::string& id);
// The entry's text at x + indent.
void DrawBranchItem(TZeqComboBoxBase* list, int index, TCanvas& canvas, const TRect& rect, bool selected,
                    int indent);

} // namespace qelm
