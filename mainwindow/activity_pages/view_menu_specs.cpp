/*
 * Describes the vehicle page's four pop-up menus as one constant table and builds the captions of
 * their items. Each row joins a menu's name to a member pointer into TVehicleViewMenu, so code
 * that walks the span can put every item into its field without naming it. The table holds text
 * numbers, not texts; ViewMenuCaption looks a number up when a caption is wanted, which keeps the
 * rows independent of the language. A new item needs both a field and a row, or the size check at
 * the end of the table stops the build. That check compares counts, so each row must name a
 * different field.
 */
#include "mainwindow/activity_pages/view_menu_specs.h"
#include "startup/languages.h"

#include <iterator>

namespace qelm {

namespace {

using V = TVehicleViewMenu;

// Rows in this menu with group 2 or 3 form two radio pairs, each with exactly one item checked at
// the start; the others with AutoCheck switch on their own. The show-all and hide-all items have
// AutoCheck off and start unmarked, as they are commands and not options.
constexpr const char* VUse = "VUseViewOptionsPopupActionBar";
// The break items form radio group 1, with only MenuVUsageBreak0 checked at the start. The zoom
// and speed menus use group 1 as well without a clash, because a group counts only within its own
// menu.
constexpr const char* VUsage = "VUsageViewOptionsPopupActionBar";
// Zoom captions have no text number and read the same in every language. No item starts checked
// and AutoCheck is off, so the mark has to come from the code that handles the zoom. The Tag is 0
// throughout and cannot tell the steps apart.
constexpr const char* VZoom = "VZoomPopupActionBar";
// The Tag repeats the speed of the caption in km/h, 85 for "85 km/h", so the two must be changed
// together. VSpeedMenuVehicle has Tag 0 and takes its caption from a numbered text instead.
constexpr const char* VSpeed = "VSpeedPopupActionBar";

// Menu, field, item, caption text and what follows it, AutoCheck, radio group, Tag, ImageIndex,
// checked at start.
const TViewMenuItemSpec<V> VehicleMenuRows[] = {
    {VUse, &V::MenuVUseOldestTop, "MenuVUseOldestTop", 1062, "", true, 0, 0, -1, true},
    {VUse, &V::N1, "N1", 0, "-"},
    {VUse, &V::MenuVUsePaintDrivers, "MenuVUsePaintDrivers", 1638, "", true, 2, 2, -1, true},
    {VUse, &V::MenuVUsePaintCoDrivers, "MenuVUsePaintCoDrivers", 1639, "", true, 2, 2, -1, false},
    {VUse, &V::N14, "N14", 0, "-"},
    {VUse, &V::MenuVUseActivities, "MenuVUseActivities", 1630, "", true, 3, 2, -1, true},
    {VUse, &V::MenuVUseDrivers, "MenuVUseDrivers", 1632, "", true, 3, 2, -1, false},
    {VUse, &V::MenuVUseCoDrivers, "MenuVUseCoDrivers", 1639, "", true, 0, 0, -1, true},
    {VUse, &V::N12, "N12", 0, "-"},
    {VUse, &V::MenuVUseDriveTime, "MenuVUseDriveTime", 1056, "", true, 0, 0, -2, true},
    {VUse, &V::MenuVUseBreakTime, "MenuVUseBreakTime", 1057, "", true, 0, 0, -3, true},
    {VUse, &V::MenuVUseWorkTime, "MenuVUseWorkTime", 1058, "", true, 0, 0, -4, true},
    {VUse, &V::MenuVUseAvailTime, "MenuVUseAvailTime", 1059, "", true, 0, 0, -5, true},
    {VUse, &V::MenuVUseUnknownTime, "MenuVUseUnknownTime", 1388, "", true, 0, 0, -6, true},
    {VUse, &V::MenuVUseSymbols, "MenuVUseSymbols", 3375, "", true, 0, 0, -1, true},
    {VUse, &V::N3, "N3", 0, "-"},
    {VUse, &V::MenuVUseOutOfScope, "MenuVUseOutOfScope", 2795, "", true, 0, 0, -1, true},
    {VUse, &V::MenuVUseDiagrams, "MenuVUseDiagrams", 1066, "", true, 0, 0, -1, true},
    {VUse, &V::N2, "N2", 0, "-"},
    {VUse, &V::MenuVUseFaults, "MenuVUseFaults", 1060, "", true, 0, 0, 1, true},
    {VUse, &V::MenuVUseEvents, "MenuVUseEvents", 1061, "", true, 0, 0, 0, true},
    {VUse, &V::MenuVUseCardEvents, "MenuVUseCardEvents", 2796, "", true, 0, 0, 5, true},
    {VUse, &V::MenuVUseOverspeedings, "MenuVUseOverspeedings", 1473, "", true, 0, 0, 4, true},
    {VUse, &V::MenuVUseFerryTrain, "MenuVUseFerryTrain", 2797, "", true, 0, 0, 7, true},
    {VUse, &V::MenuVUseControls, "MenuVUseControls", 1201, "", true, 0, 0, 3, true},
    {VUse, &V::MenuVUseDownloads, "MenuVUseDownloads", 1530, "", true, 0, 0, 6, true},
    {VUse, &V::MenuVUseLocks, "MenuVUseLocks", 1529, "", true, 0, 0, 2, true},
    {VUse, &V::MenuVUseOdometers, "MenuVUseOdometers", 1055, "", true, 0, 0, -1, true},
    {VUse, &V::MenuVUseDistances, "MenuVUseDistances", 1403, "", true, 0, 0, -1, true},
    {VUse, &V::MenuVUseCountries, "MenuVUseCountries", 3432, "", true, 0, 0, 19, true},
    {VUse, &V::MenuVUseComments, "MenuVUseComments", 1934, "", true, 0, 0, 10, true},
    {VUse, &V::N4, "N4", 0, "-"},
    {VUse, &V::MenuVUseShowAll, "MenuVUseShowAll", 1411, "", false, 0, 1, -1, false},
    {VUse, &V::MenuVUseHideAll, "MenuVUseHideAll", 1412, "", false, 0, 1, -1, false},
    {VUse, &V::N5, "N5", 0, "-"},
    {VUsage, &V::MenuVUsageDrive, "MenuVUsageDrive", 1056, "", true, 0, 0, -1, true},
    {VUsage, &V::MenuVUsageWork, "MenuVUsageWork", 1058, "", true, 0, 0, -1, true},
    {VUsage, &V::MenuVUsageAvail, "MenuVUsageAvail", 1059, "", true, 0, 0, -1, false},
    {VUsage, &V::N6, "N6", 0, "-"},
    {VUsage, &V::MenuVUsageBreak0, "MenuVUsageBreak0", 2823, "", true, 1, 2, -1, true},
    {VUsage, &V::MenuVUsageBreak15, "MenuVUsageBreak15", 2824, "", true, 1, 2, -1, false},
    {VUsage, &V::MenuVUsageBreak30, "MenuVUsageBreak30", 2825, "", true, 1, 2, -1, false},
    {VUsage, &V::MenuVUsageBreak45, "MenuVUsageBreak45", 2826, "", true, 1, 2, -1, false},
    {VUsage, &V::MenuVUsageBreak60, "MenuVUsageBreak60", 2827, "", true, 1, 2, -1, false},
    {VZoom, &V::VZoomMenu1x, "VZoomMenu1x", 0, "1x", false, 1, 0, -1, false},
    {VZoom, &V::VZoomMenu15x, "VZoomMenu15x", 0, "1.5x", false, 1, 0, -1, false},
    {VZoom, &V::VZoomMenu2x, "VZoomMenu2x", 0, "2x", false, 1, 0, -1, false},
    {VZoom, &V::VZoomMenu25x, "VZoomMenu25x", 0, "2.5x", false, 1, 0, -1, false},
    {VZoom, &V::VZoomMenu3x, "VZoomMenu3x", 0, "3x", false, 1, 0, -1, false},
    {VZoom, &V::VZoomMenu35x, "VZoomMenu35x", 0, "3.5x", false, 1, 0, -1, false},
    {VZoom, &V::VZoomMenu4x, "VZoomMenu4x", 0, "4x", false, 1, 0, -1, false},
    {VZoom, &V::VZoomMenu45x, "VZoomMenu45x", 0, "4.5x", false, 1, 0, -1, false},
    {VZoom, &V::VZoomMenu5x, "VZoomMenu5x", 0, "5x", false, 1, 0, -1, false},
    {VSpeed, &V::VSpeedMenuVehicle, "VSpeedMenuVehicle", 1207, "", false, 1, 0, -1, false},
    {VSpeed, &V::VSpeedMenu20, "VSpeedMenu20", 0, "20 km/h", false, 1, 20, -1, false},
    {VSpeed, &V::VSpeedMenu30, "VSpeedMenu30", 0, "30 km/h", false, 1, 30, -1, false},
    {VSpeed, &V::VSpeedMenu40, "VSpeedMenu40", 0, "40 km/h", false, 1, 40, -1, false},
    {VSpeed, &V::VSpeedMenu50, "VSpeedMenu50", 0, "50 km/h", false, 1, 50, -1, false},
    {VSpeed, &V::VSpeedMenu60, "VSpeedMenu60", 0, "60 km/h", false, 1, 60, -1, false},
    {VSpeed, &V::VSpeedMenu70, "VSpeedMenu70", 0, "70 km/h", false, 1, 70, -1, false},
    {VSpeed, &V::VSpeedMenu80, "VSpeedMenu80", 0, "80 km/h", false, 1, 80, -1, false},
    {VSpeed, &V::VSpeedMenu85, "VSpeedMenu85", 0, "85 km/h", false, 1, 85, -1, false},
    {VSpeed, &V::VSpeedMenu90, "VSpeedMenu90", 0, "90 km/h", false, 1, 90, -1, false},
    {VSpeed, &V::VSpeedMenu100, "VSpeedMenu100", 0, "100 km/h", false, 1, 100, -1, false},
    {VSpeed, &V::VSpeedMenu110, "VSpeedMenu110", 0, "110 km/h", false, 1, 110, -1, false},
    {VSpeed, &V::VSpeedMenu120, "VSpeedMenu120", 0, "120 km/h", false, 1, 120, -1, false},
    {VSpeed, &V::VSpeedMenu130, "VSpeedMenu130", 0, "130 km/h", false, 1, 130, -1, false},
    {VSpeed, &V::VSpeedMenu140, "VSpeedMenu140", 0, "140 km/h", false, 1, 140, -1, false},
    {VSpeed, &V::VSpeedMenu150, "VSpeedMenu150", 0, "150 km/h", false, 1, 150, -1, false},
    {VSpeed, &V::VSpeedMenu160, "VSpeedMenu160", 0, "160 km/h", false, 1, 160, -1, false},
};

// One row for every field, so a field without its item does not build.
static_assert(std::size(VehicleMenuRows) * sizeof(TMenuItem*) == sizeof(V));

} // namespace

// The span points into a constant table that lasts as long as the program, so callers may keep it.
// Its order is the menu order: moving a row moves the item.
std::span<const TViewMenuItemSpec<TVehicleViewMenu>> VehicleViewMenuItems() {
    return VehicleMenuRows;
}

// Number 0 skips the lookup: 0 with "1.5x" gives "1.5x", and 0 with "-" stays a separator, while
// 1207 with "" gives the language's text alone. The caption must not be null, as it is appended to
// a string. The result is a copy in the language of the moment, so captions already set need
// another call after a language change.
std::string ViewMenuCaption(int text, const char* caption) {
    return (text ? LangText(text) : std::string()) + caption;
}

} // namespace qelm
