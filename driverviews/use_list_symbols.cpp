/*
 * Turns a day event and the section switches into a picture index, and places that picture on a
 * bar. BarSymbol makes the choice, and HoverSymbol builds on it so that hint and picture follow
 * the same switches.
 */
#include "driverviews/use_list_symbols.h"

#include "driverviews/nation_flags.h"
#include "evaluation/driver_event.h"

#include <algorithm>

namespace qelm {

bool IsBarSegment(const TDriverEventData& e) {
    return e.Kind <= dekUnknown || e.Kind == dekAttested;
}

TBarSymbol BarSymbol(const TDriverEventData& e, const TUseListSections& s) {
    switch (e.Kind) {
    case dekEventBegin:
    case dekSummerTimeBegin:
    case dekSummerTimeEnd:
        return {false, s.ShowEvents ? 0 : -1};
    case dekFaultBegin:
    case dekNoData:
        return {false, s.ShowFaults ? 1 : -1};
    case dekControl:
        return {false, s.ShowControls ? 3 : -1};
    case dekCardIn:
    case dekCardOut:
        return {false, s.ShowCardEvents ? 5 : -1};
    case dekFerryTrain:
        return {false, s.ShowFerryTrain ? 7 : -1};
    case dekInfringement:
        if (!s.ShowInfringements)
            return {};
        // Severity 3 gives picture 17, severity 1 gives 18, and other values give 8.
        return {false, e.InfringementSeverity == 3 ? 17 : e.InfringementSeverity == 1 ? 18 : 8};
    case dekOdometer:
        return {true, s.ShowCountries && HasNationFlag(e.PlaceCountry) ? int(e.PlaceCountry) : -1};
    default:
        return {};
    }
}

// An odometer entry whose country has no flag draws nothing, yet is still collected here.
bool HoverSymbol(const TDriverEventData& e, const TUseListSections& s) {
    if (e.Kind == dekOdometer)
        return s.ShowCountries;
    return BarSymbol(e, s).Index >= 0;
}

// A 16-pixel symbol at 5 on a 1440-pixel bar would start at -3 and is moved to 0; at 1438 it is
// held at 1424. The inner max keeps the upper limit from falling below 0 when the symbol is wider
// than the bar, as std::clamp requires.
int SymbolLeft(int timeX, int symbolWidth, int barWidth) {
    return std::clamp(timeX - symbolWidth / 2, 0, std::max(0, barWidth - symbolWidth));
}

} // namespace qelm
