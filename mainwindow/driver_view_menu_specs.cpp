/*
 * Describes the items of two driver view menus as constant data and hands them out as one span.
 * Each row names its own menu, so both menus share one table, with the rows of each kept together.
 * The item names also serve as keys: driver_view_sections.cpp asks for check marks by the same
 * strings, so a name changed here must be changed there too.
 */
#include "mainwindow/view_menu_specs.h"

namespace qelm {

namespace {

// These two names fill the first field of a row and tell which menu the item belongs to. The other
// fields go by position: MenuDUseActivities has caption 1630, nothing after it, AutoCheck on,
// radio group 1, Tag 2, ImageIndex -1 and starts checked, while its partner MenuDUseDrivers in
// group 1 starts unchecked. Rows that end early, such as the separators after their "-", leave the
// remaining fields to the defaults of TViewMenuItemSpec.
constexpr const char* DUse = "DUseViewOptionsPopupActionBar";
constexpr const char* DRem = "DRemViewOptionsPopupActionBar";

// Menu, item, caption text and what follows it, AutoCheck, radio group, Tag, ImageIndex, checked
// at start.
const TViewMenuItemSpec DriverItems[] = {
    {DUse, "MenuDUseOldestTop", 1062, "", true, 0, 0, -1, true},
    {DUse, "N1_", 0, "-"},
    {DUse, "MenuDUseActivities", 1630, "", true, 1, 2, -1, true},
    {DUse, "MenuDUseDrivers", 1631, "", true, 1, 2, -1, false},
    {DUse, "N12_", 0, "-"},
    {DUse, "MenuDUseDriveTime", 1056, "", true, 0, 0, -2, true},
    {DUse, "MenuDUseBreakTime", 1057, "", true, 0, 0, -3, true},
    {DUse, "MenuDUseWorkTime", 1058, "", true, 0, 0, -4, true},
    {DUse, "MenuDUseAvailTime", 1059, "", true, 0, 0, -5, true},
    {DUse, "MenuDUseUnknownTime", 1388, "", true, 0, 0, -6, true},
    {DUse, "MenuDUseSymbols", 3375, "", true, 0, 0, -1, true},
    {DUse, "N3_", 0, "-"},
    {DUse, "MenuDUseOutOfScope", 2795, "", true, 0, 0, -1, true},
    {DUse, "MenuDUseDiagrams", 1066, "", true, 0, 0, -1, true},
    {DUse, "N2_", 0, "-"},
    {DUse, "MenuDUseFaults", 1060, "", true, 0, 0, 1, true},
    {DUse, "MenuDUseEvents", 1061, "", true, 0, 0, 0, true},
    {DUse, "MenuDUseCardEvents", 2796, "", true, 0, 0, 5, true},
    {DUse, "MenuDUseFerryTrain", 2797, "", true, 0, 0, 7, true},
    {DUse, "MenuDUseControls", 1201, "", true, 0, 0, 3, true},
    {DUse, "MenuDUseCountries", 3432, "", true, 0, 0, 19, true},
    {DUse, "MenuDUseOdometers", 1055, "", true, 0, 0, -1, true},
    {DUse, "MenuDUseDistances", 1403, "", true, 0, 0, -1, true},
    {DUse, "N7", 0, "-"},
    {DUse, "MenuDUseInfringements", 2027, "", true, 0, 0, 8, true},
    {DUse, "MenuDUseInfringementDetails", 3125, "", true, 0, 8, -1, true},
    {DUse, "MenuDUseAttests", 2212, "", true, 0, 0, 9, true},
    {DUse, "MenuDUseComments", 1934, "", true, 0, 0, 10, true},
    {DUse, "N4_", 0, "-"},
    {DUse, "MenuDUseShowAll", 1411, "", false, 0, 1},
    {DUse, "MenuDUseHideAll", 1412, "", false, 0, 1},
    {DUse, "N5_", 0, "-"},
    {DUse, "MenuDUseSingleDriver", 3434, "", true, 0, 0, -10, true},
    {DUse, "MenuDUseMultiDriver", 3436, "", true, 0, 0, -11, true},
    {DUse, "MenuDUseFullWRZ", 3438, "", true, 0, 0, -12, true},
    {DUse, "MenuDUseReducedWRZ", 3440, "", true, 0, 0, -13, true},
    {DUse, "MenuDUseFullTRZ", 3442, "", true, 0, 0, -14, true},
    {DUse, "MenuDUseReducedTRZ", 3444, "", true, 0, 0, -15, true},
    {DUse, "MenuDUseCompensation", 3446, "", true, 0, 0, -16, true},
    // The legend toggles itself; the calculation point is a radio pair under its heading.
    {DRem, "DRemShowLegend", 3431, "", true, 0, 0, -1, true},
    {DRem, "DRemN1", 0, "-"},
    {DRem, "DRemCalcCaption", 3379, ":", false, 0, 3},
    {DRem, "DRemCalcNow", 3227, "", true, 2, 2, -1, true},
    {DRem, "DRemCalcActivity", 3429, "", true, 2, 2, -1, false},
};

} // namespace

// The span points into the static table without copying it, so it stays valid for the whole run.
// Its length comes from the array, so a new row needs no change here.
std::span<const TViewMenuItemSpec> DriverViewMenuItems() {
    return DriverItems;
}

} // namespace qelm
