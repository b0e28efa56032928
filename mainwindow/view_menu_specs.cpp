/*
 * Supplies the vehicle side's four pop-up menus as constant rows and builds the caption a row
 * shows. Rows of one menu stand together in menu order. A row either carries a text number, such
 * as 1056, and takes its words from the language texts, or carries 0 and shows a literal such as
 * "2x" or "80 km/h". Radio groups count per menu: group 1 occurs in the usage, zoom and speed
 * menus without joining them, while the first menu keeps groups 2 and 3 apart. The table is
 * constant, so its checked flags are only starting values.
 */
#include "mainwindow/view_menu_specs.h"
#include "startup/languages.h"

namespace qelm {

namespace {

// Menu, item, caption text and what follows it, AutoCheck, radio group, Tag, ImageIndex, checked
// at start.
const TViewMenuItemSpec VehicleItems[] = {
    {"VUseViewOptionsPopupActionBar", "MenuVUseOldestTop", 1062, "", true, 0, 0, -1, true},
    {"VUseViewOptionsPopupActionBar", "N1", 0, "-"},
    {"VUseViewOptionsPopupActionBar", "MenuVUsePaintDrivers", 1638, "", true, 2, 2, -1, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUsePaintCoDrivers", 1639, "", true, 2, 2, -1, false},
    {"VUseViewOptionsPopupActionBar", "N14", 0, "-"},
    {"VUseViewOptionsPopupActionBar", "MenuVUseActivities", 1630, "", true, 3, 2, -1, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseDrivers", 1632, "", true, 3, 2, -1, false},
    {"VUseViewOptionsPopupActionBar", "MenuVUseCoDrivers", 1639, "", true, 0, 0, -1, true},
    {"VUseViewOptionsPopupActionBar", "N12", 0, "-"},
    {"VUseViewOptionsPopupActionBar", "MenuVUseDriveTime", 1056, "", true, 0, 0, -2, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseBreakTime", 1057, "", true, 0, 0, -3, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseWorkTime", 1058, "", true, 0, 0, -4, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseAvailTime", 1059, "", true, 0, 0, -5, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseUnknownTime", 1388, "", true, 0, 0, -6, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseSymbols", 3375, "", true, 0, 0, -1, true},
    {"VUseViewOptionsPopupActionBar", "N3", 0, "-"},
    {"VUseViewOptionsPopupActionBar", "MenuVUseOutOfScope", 2795, "", true, 0, 0, -1, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseDiagrams", 1066, "", true, 0, 0, -1, true},
    {"VUseViewOptionsPopupActionBar", "N2", 0, "-"},
    {"VUseViewOptionsPopupActionBar", "MenuVUseFaults", 1060, "", true, 0, 0, 1, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseEvents", 1061, "", true, 0, 0, 0, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseCardEvents", 2796, "", true, 0, 0, 5,
     true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseOverspeedings", 1473, "", true, 0, 0, 4, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseFerryTrain", 2797, "", true, 0, 0, 7, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseControls", 1201, "", true, 0, 0, 3, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseDownloads", 1530, "", true, 0, 0, 6, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseLocks", 1529, "", true, 0, 0, 2, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseOdometers", 1055, "", true, 0, 0, -1, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseDistances", 1403, "", true, 0, 0, -1, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseCountries", 3432, "", true, 0, 0, 19, true},
    {"VUseViewOptionsPopupActionBar", "MenuVUseComments", 1934, "", true, 0, 0, 10, true},
    {"VUseViewOptionsPopupActionBar", "N4", 0, "-"},
    {"VUseViewOptionsPopupActionBar", "MenuVUseShowAll", 1411, "", false, 0, 1, -1, false},
    {"VUseViewOptionsPopupActionBar", "MenuVUseHideAll", 1412, "", false, 0, 1, -1, false},
    {"VUseViewOptionsPopupActionBar", "N5", 0, "-"},
    {"VUsageViewOptionsPopupActionBar", "MenuVUsageDrive", 1056, "", true, 0, 0, -1, true},
    {"VUsageViewOptionsPopupActionBar", "MenuVUsageWork", 1058, "", true, 0, 0, -1, true},
    {"VUsageViewOptionsPopupActionBar", "MenuVUsageAvail", 1059, "", true, 0, 0, -1, false},
    {"VUsageViewOptionsPopupActionBar", "N6", 0, "-"},
    {"VUsageViewOptionsPopupActionBar", "MenuVUsageBreak0", 2823, "", true, 1, 2, -1, true},
    {"VUsageViewOptionsPopupActionBar", "MenuVUsageBreak15", 2824, "", true, 1, 2, -1,
     false},
    {"VUsageViewOptionsPopupActionBar", "MenuVUsageBreak30", 2825, "", true, 1, 2, -1,
     false},
    {"VUsageViewOptionsPopupActionBar", "MenuVUsageBreak45", 2826, "", true, 1, 2, -1,
     false},
    {"VUsageViewOptionsPopupActionBar", "MenuVUsageBreak60", 2827, "", true, 1, 2, -1,
     false},
    {"VZoomPopupActionBar", "VZoomMenu1x", 0, "1x", false, 1, 0, -1, false},
    {"VZoomPopupActionBar", "VZoomMenu15x", 0, "1.5x", false, 1, 0, -1, false},
    {"VZoomPopupActionBar", "VZoomMenu2x", 0, "2x", false, 1, 0, -1, false},
    {"VZoomPopupActionBar", "VZoomMenu25x", 0, "2.5x", false, 1, 0, -1, false},
    {"VZoomPopupActionBar", "VZoomMenu3x", 0, "3x", false, 1, 0, -1, false},
    {"VZoomPopupActionBar", "VZoomMenu35x", 0, "3.5x", false, 1, 0, -1, false},
    {"VZoomPopupActionBar", "VZoomMenu4x", 0, "4x", false, 1, 0, -1, false},
    {"VZoomPopupActionBar", "VZoomMenu45x", 0, "4.5x", false, 1, 0, -1, false},
    {"VZoomPopupActionBar", "VZoomMenu5x", 0, "5x", false, 1, 0, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenuVehicle", 1207, "", false, 1, 0, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu20", 0, "20 km/h", false, 1, 20, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu30", 0, "30 km/h", false, 1, 30, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu40", 0, "40 km/h", false, 1, 40, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu50", 0, "50 km/h", false, 1, 50, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu60", 0, "60 km/h", false, 1, 60, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu70", 0, "70 km/h", false, 1, 70, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu80", 0, "80 km/h", false, 1, 80, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu85", 0, "85 km/h", false, 1, 85, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu90", 0, "90 km/h", false, 1, 90, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu100", 0, "100 km/h", false, 1, 100, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu110", 0, "110 km/h", false, 1, 110, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu120", 0, "120 km/h", false, 1, 120, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu130", 0, "130 km/h", false, 1, 130, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu140", 0, "140 km/h", false, 1, 140, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu150", 0, "150 km/h", false, 1, 150, -1, false},
    {"VSpeedPopupActionBar", "VSpeedMenu160", 0, "160 km/h", false, 1, 160, -1, false},
};

} // namespace

// Separator rows leave out the later fields and take the struct's defaults: no AutoCheck, group 0,
// Tag 0, ImageIndex -1, unchecked. In the speed menu a row with a literal caption repeats its
// speed as the Tag, so VSpeedMenu85 shows "85 km/h" and carries 85; change both together.
// VSpeedMenuVehicle carries 0 instead. The zoom and speed groups start with no item checked,
// whereas groups 2 and 3 and the usage menu's break choices start with their first item checked.
std::span<const TViewMenuItemSpec> VehicleViewMenuItems() {
    // The array converts to a span without copying. It has static storage, so the span and the
    // name pointers in its rows stay valid until the program ends, and the span's length follows
    // the table when rows are added.
    return VehicleItems;
}

// The caption is put together at each call, so a menu filled earlier must ask again after a
// language change. MenuVUseDriveTime has 1056 and an empty Caption, which gives the language text
// alone; VSpeedMenu85 has 0 and gives "85 km/h"; a separator has 0 and gives "-", so its marker
// comes through unchanged.
std::string ViewMenuCaption(const TViewMenuItemSpec& spec) {
    // LangText is called only for a number other than 0. The empty std::string in the other branch
    // makes the + join strings instead of working on a bare pointer. Caption must point to a
    // string, if only an empty one, since appending a null pointer is undefined.
    return (spec.Text ? LangText(spec.Text) : std::string()) + spec.Caption;
}

} // namespace qelm
