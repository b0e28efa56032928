/*
 * Turns short report codes into language text numbers, a page orientation and a path through the
 * wizard's pages. The three-letter start of a code (Drv, Att, Veh, Cmp) picks the flow, and the
 * full code refines it. The text lookups share one table, and the forward and backward page
 * functions share DriverPeriodPage so that they agree on the page before loading. No current page
 * is kept here: the caller passes it in and gets the neighbouring one back.
 */
#include "reportforms/report_kinds.h"
#include "startup/languages.h"
#include <map>

namespace qelm {

namespace {

// Numbers for LangText. A 0 means that the code has no such text, as with the headings Drv, Veh
// and Cmp, which have only a caption.
struct TKindTexts {
    int Caption;
    int Title;
    int Hint;
};

const std::map<std::string, TKindTexts>& KindTexts() {
    static const std::map<std::string, TKindTexts> texts{
        {"Drv", {1067, 0, 0}},
        {"AttAct", {1690, 1684, 1911}},
        {"DrvActDay", {1805, 1806, 1908}},
        {"DrvSumWek", {1870, 1888, 1910}},
        {"DrvSumMon", {2137, 2138, 2140}},
        {"DrvShifts", {2204, 2205, 2206}},
        {"DrvInf", {1688, 1894, 1909}},
        {"DrvZug", {2494, 2495, 2493}},
        {"DrvOff", {3219, 3220, 3218}},
        {"DrvOvv", {3224, 3225, 3223}},
        {"DrvTours", {3298, 3299, 3297}},
        {"Veh", {1208, 0, 0}},
        {"VehSpd", {1922, 1923, 1924}},
        {"VehNoCard", {2147, 2148, 2149}},
        {"VehError", {3281, 3282, 3283}},
        {"VehOff", {3258, 3259, 3260}},
        {"VehMan", {1942, 1943, 1944}},
        {"Cmp", {2530, 0, 0}},
        {"CmpDrv", {2685, 2685, 2911}},
        {"CmpDrvMst", {2908, 2908, 2912}},
        {"CmpVeh", {2687, 2687, 2913}},
        {"CmpVehMst", {2909, 2909, 2914}},
        {"CmpDrvGeb", {2686, 2686, 2915}},
        {"CmpDrvLic", {2910, 2910, 2916}},
    };
    return texts;
}

// The member pointer picks the column, so one search serves caption, title and hint. An unknown
// code and a 0 entry both give an empty string without calling LangText: the title of "Veh" is
// empty, while its caption asks for 1208.
std::string TextOf(const std::string& code, int TKindTexts::*column) {
    const auto& texts = KindTexts();
    const auto it = texts.find(code);
    return it == texts.end() || it->second.*column == 0 ? std::string() : LangText(it->second.*column);
}

bool StartsWith(const std::string& key, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the key is
    // not scanned. A key shorter than the prefix gives false.
    return key.rfind(prefix, 0) == 0;
}

using namespace wizard_page;

// Driver kinds: the page after the driver list, and the period page before loading.
int DriverPeriodPage(const std::string& key) {
    // A kind with its own period page must be named here, because BackReportPage uses the same
    // answer to return from loading.
    if (key == "DrvActDay")
        return Days;
    if (key == "DrvSumWek")
        return TwoWeeks;
    if (key == "DrvSumMon" || key == "DrvShifts")
        return Months;
    if (key == "DrvOvv")
        return CardOverview;
    return Period;
}

// "DrvInf" runs Drivers, Period, InfKinds, LoadDrivers, Print. CardOverview has no case of its
// own, so "DrvOvv" goes from it straight to Print and skips the loading.
int NextDriverPage(const std::string& key, int page) {
    switch (page) {
    case Drivers:
        return DriverPeriodPage(key);
    case Period:
        return key == "DrvInf" ? InfKinds : LoadDrivers;
    case TwoWeeks:
    case Days:
    case Months:
    case InfKinds:
        return LoadDrivers;
    default:
        return Print;
    }
}

} // namespace

const std::vector<std::string>& ReportKindItems() {
    // What follows the leading digit must be a key of KindTexts, or the entry would get empty
    // texts.
    static const std::vector<std::string> items{
        "2Drv",       "1AttAct",   "1DrvActDay", "1DrvSumWek", "1DrvSumMon", "1DrvShifts", "1DrvInf",
        "1DrvZug",    "1DrvOff",   "1DrvOvv",    "1DrvTours",  "2",          "2Veh",       "1VehSpd",
        "1VehNoCard", "1VehError", "1VehOff",    "1VehMan",    "2",          "2Cmp",       "1CmpDrv",
        "1CmpDrvMst", "1CmpVeh",   "1CmpVehMst", "1CmpDrvGeb", "1CmpDrvLic",
    };
    return items;
}

std::string ReportListCaption(const std::string& code) {
    return TextOf(code, &TKindTexts::Caption);
}

std::string ReportTitle(const std::string& code) {
    return TextOf(code, &TKindTexts::Title);
}

std::string ReportHint(const std::string& code) {
    return TextOf(code, &TKindTexts::Hint);
}

std::uint8_t ReportOrientation(const std::string& code) {
    return code == "DrvSumWek" || code == "DrvShifts" || code == "DrvOvv" || code == "DrvTours" ||
                   code == "VehMan"
               ? 1
               : 0;
}

int NextReportPage(const std::string& key, int page) {
    // An empty key, or one outside the four groups, gets Kind back, so the flow stays where it is.
    if (page == Kind) {
        if (StartsWith(key, "Drv") || StartsWith(key, "Att"))
            return Drivers;
        if (StartsWith(key, "Veh"))
            return Vehicles;
        return StartsWith(key, "Cmp") ? Branches : Kind;
    }
    if (StartsWith(key, "Att"))
        return page == Drivers ? AttestPeriod : Print;
    // "VehMan" needs no period and goes from Vehicles to Print; the other vehicle kinds pass
    // Period and LoadVehicles first.
    if (StartsWith(key, "Veh")) {
        if (page == Vehicles)
            return key == "VehMan" ? Print : Period;
        return page == Period ? LoadVehicles : Print;
    }
    if (StartsWith(key, "Drv"))
        return NextDriverPage(key, page);
    return Print;
}

int BackReportPage(const std::string& key, int page) {
    switch (page) {
    case Drivers:
    case Vehicles:
    case Branches:
        return Kind;
    case TwoWeeks:
    case Days:
    case Months:
    case CardOverview:
    case AttestPeriod:
        return Drivers;
    // Undoes the forward step: "DrvSumWek" returns to TwoWeeks, "DrvInf" to the page with its
    // extra choice.
    case LoadDrivers:
        return key == "DrvInf" ? InfKinds : DriverPeriodPage(key);
    // Driver and vehicle kinds share this page, so only the key tells which list came before it.
    case Period:
        return StartsWith(key, "Veh") ? Vehicles : Drivers;
    case LoadVehicles:
    case InfKinds:
        return Period;
    // Pages without a known predecessor, Kind among them, return themselves.
    default:
        return page;
    }
}

} // namespace qelm
