#pragma once
// Which view a detail level stands for, and what its print and collapse commands may do with it.

#include <cstdint>
#include <string>

namespace qelm {

// The pages of the activity notebooks: log list, use list, calendar.
enum TDetailLevel { dlHigh = 0, dlMedium = 1, dlLow = 2 };

inline constexpr std::uint8_t PrintPortrait = 0;
inline constexpr std::uint8_t PrintLandscape = 1;

// Calendars print portrait, the log and use lists landscape.
std::uint8_t PrintOrientationOf(TDetailLevel level);
// The two-line error when the view has nothing expanded to print: months for the use lists (and
// the shift list), years for the calendars; the log lists always print and have none.
std::string NothingExpandedMessage(TDetailLevel level);

struct TCollapseMenuItems {
    bool All = true;
    bool Months = false;
    bool Days = false;
    friend bool operator==(const TCollapseMenuItems&, const TCollapseMenuItems&) = default;
};

// The log list collapses years, months or days; the use list years or months; the calendar years.
TCollapseMenuItems CollapseMenuItemsOf(int notebookPage);

} // namespace qelm
