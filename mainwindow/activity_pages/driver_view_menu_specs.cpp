/*
 * Describes the items of the driver views' two option menus as a constant table and hands it out
 * as a span. Each row ties a pointer to a TDriverViewMenu field to the item's name, caption and
 * starting state, so a menu can be built in a loop over the rows. Their order is the order of the
 * items in the table, separators included. The starting marks are only a first state: LoadSettings
 * on the driver page later loads stored marks into many of the same fields.
 */
#include "mainwindow/activity_pages/view_menu_specs.h"

#include <iterator>

namespace qelm {

namespace {

using D = TDriverViewMenu;

// The first column tells which menu a row belongs to. Radio groups have different numbers in the
// two menus, 1 here and 2 in the other, and 0 marks an item outside any group. For example, the
// row of MenuDUseFaults reads: caption text 1060 with nothing after it, toggles itself, no radio
// group, Tag 0, image 1, ticked at start. A separator has caption 0 and the text "-", and leaves
// the remaining columns at their defaults.
constexpr const char* DUse = "DUseViewOptionsPopupActionBar";
constexpr const char* DRem = "DRemViewOptionsPopupActionBar";

// Menu, field, item, caption text and what follows it, AutoCheck, radio group, Tag, ImageIndex,
// checked at start.
const TViewMenuItemSpec<D> DriverMenuRows[] = {
    {DUse, &D::MenuDUseOldestTop, "MenuDUseOldestTop", 1062, "", true, 0, 0, -1, true},
    {DUse, &D::N1_, "N1_", 0, "-"},
    {DUse, &D::MenuDUseActivities, "MenuDUseActivities", 1630, "", true, 1, 2, -1, true},
    {DUse, &D::MenuDUseDrivers, "MenuDUseDrivers", 1631, "", true, 1, 2, -1, false},
    {DUse, &D::N12_, "N12_", 0, "-"},
    {DUse, &D::MenuDUseDriveTime, "MenuDUseDriveTime", 1056, "", true, 0, 0, -2, true},
    {DUse, &D::MenuDUseBreakTime, "MenuDUseBreakTime", 1057, "", true, 0, 0, -3, true},
    {DUse, &D::MenuDUseWorkTime, "MenuDUseWorkTime", 1058, "", true, 0, 0, -4, true},
    {DUse, &D::MenuDUseAvailTime, "MenuDUseAvailTime", 1059, "", true, 0, 0, -5, true},
    {DUse, &D::MenuDUseUnknownTime, "MenuDUseUnknownTime", 1388, "", true, 0, 0, -6, true},
    {DUse, &D::MenuDUseSymbols, "MenuDUseSymbols", 3375, "", true, 0, 0, -1, true},
    {DUse, &D::N3_, "N3_", 0, "-"},
    {DUse, &D::MenuDUseOutOfScope, "MenuDUseOutOfScope", 2795, "", true, 0, 0, -1, true},
    {DUse, &D::MenuDUseDiagrams, "MenuDUseDiagrams", 1066, "", true, 0, 0, -1, true},
    {DUse, &D::N2_, "N2_", 0, "-"},
    {DUse, &D::MenuDUseFaults, "MenuDUseFaults", 1060, "", true, 0, 0, 1, true},
    {DUse, &D::MenuDUseEvents, "MenuDUseEvents", 1061, "", true, 0, 0, 0, true},
    {DUse, &D::MenuDUseCardEvents, "MenuDUseCardEvents", 2796, "", true, 0, 0, 5, true},
    {DUse, &D::MenuDUseFerryTrain, "MenuDUseFerryTrain", 2797, "", true, 0, 0, 7, true},
    {DUse, &D::MenuDUseControls, "MenuDUseControls", 1201, "", true, 0, 0, 3, true},
    {DUse, &D::MenuDUseCountries, "MenuDUseCountries", 3432, "", true, 0, 0, 19, true},
    {DUse, &D::MenuDUseOdometers, "MenuDUseOdometers", 1055, "", true, 0, 0, -1, true},
    {DUse, &D::MenuDUseDistances, "MenuDUseDistances", 1403, "", true, 0, 0, -1, true},
    {DUse, &D::N7, "N7", 0, "-"},
    {DUse, &D::MenuDUseInfringements, "MenuDUseInfringements", 2027, "", true, 0, 0, 8, true},
    {DUse, &D::MenuDUseInfringementDetails, "MenuDUseInfringementDetails", 3125, "", true, 0, 8, -1, true},
    {DUse, &D::MenuDUseAttests, "MenuDUseAttests", 2212, "", true, 0, 0, 9, true},
    {DUse, &D::MenuDUseComments, "MenuDUseComments", 1934, "", true, 0, 0, 10, true},
    {DUse, &D::N4_, "N4_", 0, "-"},
    {DUse, &D::MenuDUseShowAll, "MenuDUseShowAll", 1411, "", false, 0, 1},
    {DUse, &D::MenuDUseHideAll, "MenuDUseHideAll", 1412, "", false, 0, 1},
    {DUse, &D::N5_, "N5_", 0, "-"},
    {DUse, &D::MenuDUseSingleDriver, "MenuDUseSingleDriver", 3434, "", true, 0, 0, -10, true},
    {DUse, &D::MenuDUseMultiDriver, "MenuDUseMultiDriver", 3436, "", true, 0, 0, -11, true},
    {DUse, &D::MenuDUseFullWRZ, "MenuDUseFullWRZ", 3438, "", true, 0, 0, -12, true},
    {DUse, &D::MenuDUseReducedWRZ, "MenuDUseReducedWRZ", 3440, "", true, 0, 0, -13, true},
    {DUse, &D::MenuDUseFullTRZ, "MenuDUseFullTRZ", 3442, "", true, 0, 0, -14, true},
    {DUse, &D::MenuDUseReducedTRZ, "MenuDUseReducedTRZ", 3444, "", true, 0, 0, -15, true},
    {DUse, &D::MenuDUseCompensation, "MenuDUseCompensation", 3446, "", true, 0, 0, -16, true},
    // The legend toggles itself; the calculation point is a radio pair under its heading.
    {DRem, &D::DRemShowLegend, "DRemShowLegend", 3431, "", true, 0, 0, -1, true},
    {DRem, &D::DRemN1, "DRemN1", 0, "-"},
    {DRem, &D::DRemCalcCaption, "DRemCalcCaption", 3379, ":", false, 0, 3},
    {DRem, &D::DRemCalcNow, "DRemCalcNow", 3227, "", true, 2, 2, -1, true},
    {DRem, &D::DRemCalcActivity, "DRemCalcActivity", 3429, "", true, 2, 2, -1, false},
};

// One row for every field, so a field without its item does not build.
static_assert(std::size(DriverMenuRows) * sizeof(TMenuItem*) == sizeof(D));

} // namespace

// The span points into an array that lives as long as the program, so callers may keep it. A new
// item needs both a field and a row: the check above compares 44 rows times the pointer size with
// the size of the struct, which is 352 bytes with 8-byte pointers. It compares only the count, so
// each field must be named in exactly one row.
std::span<const TViewMenuItemSpec<TDriverViewMenu>> DriverViewMenuItems() {
    return DriverMenuRows;
}

} // namespace qelm
