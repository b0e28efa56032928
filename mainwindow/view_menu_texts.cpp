/*
 * Builds one list that pairs menu item names with language text numbers. Options known to both
 * pages are kept once under their bare name and expanded with each page's prefix; items outside
 * that scheme are listed with their full names. The list is built on first use and then shared.
 */
#include "mainwindow/view_menu_texts.h"

namespace qelm {

namespace {

// The view options share their names after the page's prefix; 0 where a page lacks the item.
struct TViewOptionText {
    const char* Name;
    int Vehicle;
    int Driver;
};

const TViewOptionText ViewOptionTexts[] = {
    {"OldestTop", 1062, 1062},  {"PaintDrivers", 1638, 0},   {"PaintCoDrivers", 1639, 0},
    {"Activities", 1630, 1630}, {"Drivers", 1632, 1631},     {"CoDrivers", 1639, 0},
    {"DriveTime", 1056, 1056},  {"BreakTime", 1057, 1057},   {"WorkTime", 1058, 1058},
    {"AvailTime", 1059, 1059},  {"UnknownTime", 1388, 1388}, {"Symbols", 3375, 3375},
    {"OutOfScope", 2795, 2795}, {"Faults", 1060, 1060},      {"Events", 1061, 1061},
    {"CardEvents", 2796, 2796}, {"FerryTrain", 2797, 2797},  {"Overspeedings", 1473, 0},
    {"Controls", 1201, 1201},   {"Countries", 3432, 3432},   {"Downloads", 1530, 0},
    {"Locks", 1529, 0},         {"ShowAll", 1411, 1411},     {"HideAll", 1412, 1412},
    {"Diagrams", 1066, 1066},   {"Odometers", 1055, 1055},   {"Distances", 1403, 1403},
    {"Comments", 1934, 1934},   {"Infringements", 0, 2027},  {"InfringementDetails", 0, 3125},
    {"Attests", 0, 2212},       {"SingleDriver", 0, 3434},   {"MultiDriver", 0, 3436},
    {"FullWRZ", 0, 3438},       {"ReducedWRZ", 0, 3440},     {"FullTRZ", 0, 3442},
    {"ReducedTRZ", 0, 3444},    {"Compensation", 0, 3446},
};

const TMenuItemText OtherTexts[] = {
    {"MenuVUsageDrive", 1056},      {"MenuVUsageWork", 1058},    {"MenuVUsageAvail", 1059},
    {"MenuVUsageBreak0", 2823},     {"MenuVUsageBreak15", 2824}, {"MenuVUsageBreak30", 2825},
    {"MenuVUsageBreak45", 2826},    {"MenuVUsageBreak60", 2827}, {"DRemShowLegend", 3431},
    {"DRemCalcCaption", 3379, ":"}, {"DRemCalcNow", 3227},       {"DRemCalcActivity", 3429},
    {"VSpeedMenuVehicle", 1207},
};

// The fixed items come first, then the expanded options. "Drivers" yields MenuVUseDrivers with
// 1632 and MenuDUseDrivers with 1631, while "Overspeedings" has 0 for the driver page and yields
// MenuVUseOverspeedings alone.
std::vector<TMenuItemText> BuildTexts() {
    std::vector<TMenuItemText> texts(std::begin(OtherTexts), std::end(OtherTexts));
    for (const TViewOptionText& option : ViewOptionTexts) {
        if (option.Vehicle)
            texts.push_back({std::string("MenuVUse") + option.Name, option.Vehicle});
        if (option.Driver)
            texts.push_back({std::string("MenuDUse") + option.Name, option.Driver});
    }
    return texts;
}

} // namespace

const std::vector<TMenuItemText>& ViewMenuTexts() {
    // A function-local static is initialised once, even with several threads calling, so the
    // returned reference stays valid and its contents never change afterwards.
    static const std::vector<TMenuItemText> texts = BuildTexts();
    return texts;
}

} // namespace qelm
