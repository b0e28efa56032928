#include "mainwindow/view_menu_specs.h"

namespace qelm {

namespace {

constexpr const char* DUse = "DUseViewOptionsPopupActionBar";
constexpr const char* DRem = "DRemViewOptionsPopupActionBar";

// Menu, item, caption, AutoCheck, radio group, Tag, ImageIndex, checked at start.
const TViewMenuItemSpec DriverItems[] = {
    {DUse, "MenuDUseOldestTop", "Oldest data on top", true, 0, 0, -1, true},
    {DUse, "N1_", "-"},
    {DUse, "MenuDUseActivities", "Colours by activity", true, 1, 2, -1, true},
    {DUse, "MenuDUseDrivers", "Colours by vehicle", true, 1, 2, -1, false},
    {DUse, "N12_", "-"},
    {DUse, "MenuDUseDriveTime", "Driving times", true, 0, 0, -2, true},
    {DUse, "MenuDUseBreakTime", "Breaks and rests", true, 0, 0, -3, true},
    {DUse, "MenuDUseWorkTime", "Working times", true, 0, 0, -4, true},
    {DUse, "MenuDUseAvailTime", "Availability", true, 0, 0, -5, true},
    {DUse, "MenuDUseUnknownTime", "Unknown times", true, 0, 0, -6, true},
    {DUse, "MenuDUseSymbols", "Activity symbols", true, 0, 0, -1, true},
    {DUse, "N3_", "-"},
    {DUse, "MenuDUseOutOfScope", "Out of scope", true, 0, 0, -1, true},
    {DUse, "MenuDUseDiagrams", "Time diagram", true, 0, 0, -1, true},
    {DUse, "N2_", "-"},
    {DUse, "MenuDUseFaults", "Faults", true, 0, 0, 1, true},
    {DUse, "MenuDUseEvents", "Events", true, 0, 0, 0, true},
    {DUse, "MenuDUseCardEvents", "Card insertions and withdrawals", true, 0, 0, 5, true},
    {DUse, "MenuDUseFerryTrain", "Ferry/train", true, 0, 0, 7, true},
    {DUse, "MenuDUseControls", "Controls", true, 0, 0, 3, true},
    {DUse, "MenuDUseCountries", "Countries", true, 0, 0, 19, true},
    {DUse, "MenuDUseOdometers", "Odometer values", true, 0, 0, -1, true},
    {DUse, "MenuDUseDistances", "Distances", true, 0, 0, -1, true},
    {DUse, "N7", "-"},
    {DUse, "MenuDUseInfringements", "Infringements", true, 0, 0, 8, true},
    {DUse, "MenuDUseInfringementDetails", "Detailed infringements", true, 0, 8, -1, true},
    {DUse, "MenuDUseAttests", "Attestations", true, 0, 0, 9, true},
    {DUse, "MenuDUseComments", "Comments", true, 0, 0, 10, true},
    {DUse, "N4_", "-"},
    {DUse, "MenuDUseShowAll", "Show all", false, 0, 1},
    {DUse, "MenuDUseHideAll", "Hide all", false, 0, 1},
    {DUse, "N5_", "-"},
    {DUse, "MenuDUseSingleDriver", "Single-driver shifts", true, 0, 0, -10, true},
    {DUse, "MenuDUseMultiDriver", "Multi-driver shifts", true, 0, 0, -11, true},
    {DUse, "MenuDUseFullWRZ", "Regular weekly rests", true, 0, 0, -12, true},
    {DUse, "MenuDUseReducedWRZ", "Reduced weekly rests", true, 0, 0, -13, true},
    {DUse, "MenuDUseFullTRZ", "Regular daily rests", true, 0, 0, -14, true},
    {DUse, "MenuDUseReducedTRZ", "Reduced daily rests", true, 0, 0, -15, true},
    {DUse, "MenuDUseCompensation", "Compensation times", true, 0, 0, -16, true},
    // The legend toggles itself; the calculation point is a radio pair under its heading.
    {DRem, "DRemShowLegend", "Show color code", true, 0, 0, -1, true},
    {DRem, "DRemN1", "-"},
    {DRem, "DRemCalcCaption", "Calculation time:", false, 0, 3},
    {DRem, "DRemCalcNow", "Now", true, 2, 2, -1, true},
    {DRem, "DRemCalcActivity", "End of the last activity", true, 2, 2, -1, false},
};

} // namespace

std::span<const TViewMenuItemSpec> DriverViewMenuItems() {
    return DriverItems;
}

} // namespace qelm
