/*
 * Turns the kind of a driver entry into the look and the wording of its log row. EntryStyle gives
 * the fill, the cells and the separators, while the caption and detail functions give the texts;
 * they keep no state and can be called in any order. Activities get their caption from
 * ActivityCaption and recorded entries from EntryCaption, and each returns an empty text for the
 * other group. Code and control texts come from the hint text functions, so that a row and its
 * hint use the same words.
 */
#include "driverviews/entry_style.h"

#include "archive/attest_kinds.h"
#include "driverviews/hint_texts.h"
#include "evaluation/driver_event.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <cmath>

namespace qelm {
namespace {

constexpr TColor EventFill = 0xA0FFFF;
constexpr TColor FaultFill = 0xA0A0FF;

// Returns the average speed of a distance entry, cut off for print and rounded for the screen: 10
// km in 420 s is 85.7, so paper shows 85 km/h and the screen 86.
std::string DistanceSpeed(const TDriverEventData& e, bool print) {
    // Keeps the divisions below from dividing by zero.
    if (e.DurationSeconds < 1)
        return {};
    // The cast widens the distance before the multiplication, and the integer division then drops
    // the fraction.
    const double speed = print ? double(std::int64_t(e.Distance) * 3600 / e.DurationSeconds)
                               : std::nearbyint(e.Distance * 3600.0 / e.DurationSeconds);
    // The limit applies after rounding: 100 km in 3010 s is 119.6, which prints as 119 km/h but
    // becomes 120 on the screen and shows nothing.
    return speed > 0 && speed < 120 ? IntToStr(std::int64_t(speed)) + " km/h" : std::string();
}

} // namespace

// The braces fill TEntryStyle in its declared order: fill, duration cell, vehicle and place cell,
// separator rule. Reordering the fields would swap the two flags without an error.
TEntryStyle EntryStyle(const TDriverEventData& e) {
    using enum TSeparatorRule;
    switch (e.Kind) {
    case dekEventBegin:
        return {EventFill, true, false, All};
    case dekFaultBegin:
        return {FaultFill, true, false, All};
    case dekEventEnd:
    case dekSummerTimeBegin:
    case dekSummerTimeEnd:
        return {EventFill, false, false, All};
    case dekFaultEnd:
        return {FaultFill, false, false, All};
    case dekOdometer:
        return {clWhite, false, true, All};
    case dekControl:
        return {0xA0FFA0, true, false, All};
    case dekCardIn:
    case dekCardOut:
        return {EventFill, false, true, KmToCardFromSecondLine};
    case dekFerryTrain:
    case dekOutOfScopeBegin:
    case dekOutOfScopeEnd:
        return {EventFill, true, true, All};
    case dekNoData:
        return {clWhite, false, false, All};
    case dekDistanceUnknown:
        return {FaultFill, true, false, All};
    case dekInformation:
        return {0xCDD8FF, false, false, NoneFromKm};
    case dekInfringement: {
        const int type = e.InfringementType;
        // Infringements of types 3, 24 and 25 show no duration; the other types do.
        return {0xA0C8FF, type != 3 && type != 24 && type != 25, false, NoneFromKm};
    }
    case dekComment:
        return {0xE1DFC3, false, false, NoneFromKm};
    case dekAttested:
        return {0xFEEEAE, true, false, KmToCardFromSecondLine};
    // Activities and distances end up here too; ActivityFill supplies the fill for activities.
    default:
        return {clWhite, true, true, All};
    }
}

TColor ActivityFill(const TDriverEventData& e, bool selected) {
    if (selected)
        return 0xFFDFD2;
    return e.OutOfScope ? 0xE1E7EB : clWhite;
}

int EntryDurationMinutes(const TDriverEventData& e) {
    // Exactly 30 seconds do not count: 2 minutes from 150 s stay 2, from 151 s they become 3.
    return e.DurationMinutes + (e.DurationSeconds % 60 > 30 ? 1 : 0);
}

std::string ActivityCaption(const TDriverEventData& e, int minutes) {
    // Indexed by the kind, so the order must follow the enum up to dekUnknown. The test below
    // keeps later kinds from reading past the end.
    constexpr int captions[] = {1096, 1098, 1097, 1095, 1405};
    if (e.Kind > dekUnknown)
        return {};
    // A rest of 59 minutes takes caption 1096, one of 60 takes 1458. The limit uses the minutes
    // passed in, not the entry's own duration.
    std::string caption = LangText(e.Kind == dekRest && minutes >= 60 ? 1458 : captions[e.Kind]);
    if (e.FerryRest)
        caption += " (" + LangText(2805) + ")";
    return caption;
}

std::string EntryCaption(const TDriverEventData& e) {
    switch (e.Kind) {
    case dekEventBegin:
        return LangText(IsSingleMomentCode(e.EventType) ? 1513 : 1118);
    case dekFaultBegin:
        return LangText(IsSingleMomentCode(e.EventType) ? 1510 : 1120);
    case dekEventEnd:
    case dekOutOfScopeEnd:
        return LangText(1119);
    case dekFaultEnd:
        return LangText(1121);
    case dekOdometer:
        return LangText(1099);
    case dekControl:
        return LangText(1195);
    case dekDistance:
        return LangText(1402);
    case dekCardIn:
        return LangText(2810);
    case dekCardOut:
        return LangText(2811);
    case dekFerryTrain:
    case dekSummerTimeBegin:
    case dekSummerTimeEnd:
        return LangText(1513);
    case dekOutOfScopeBegin:
        return LangText(1118);
    case dekDistanceUnknown:
        return LangText(1510);
    case dekAttested:
        return AttestKindCaption(e.AttestationReason);
    default:
        return {};
    }
}

std::string EntryDetailText(const TDriverEventData& e, bool print) {
    switch (e.Kind) {
    case dekEventBegin:
    case dekFaultBegin:
    case dekEventEnd:
    case dekFaultEnd:
        return EventCodeText(e.EventType);
    case dekDistance:
        return DistanceSpeed(e, print);
    case dekFerryTrain:
        // The comma joins this text to the vehicle before it, so it is dropped when there is no
        // vehicle key.
        return (e.VehicleKey.empty() ? "" : ", ") + LangText(1540);
    case dekOutOfScopeBegin:
    case dekOutOfScopeEnd: {
        // On the screen a key starting with V100 gets no comma either; on paper only an empty key
        // drops it.
        const bool comma = !e.VehicleKey.empty() && (print || !e.VehicleKey.starts_with("V100"));
        return (comma ? ", " : "") + LangText(1539);
    }
    case dekDistanceUnknown:
        // 0 and 86399 are the first and last second of a day; only the screen has a separate text
        // for them.
        return LangText(!print && (e.StartSecond == 0 || e.StartSecond == 86399) ? 3274 : 1538);
    case dekSummerTimeBegin:
        return LangText(2023);
    case dekSummerTimeEnd:
        return LangText(2024);
    case dekAttested:
        return AttestPeriodText(e.AttestedFrom, e.AttestedTo);
    default:
        return {};
    }
}

// Returns one to three lines, as the country line is added in any case. ControlHeight repeats both
// tests to reserve the space, so a change here has to be made there too.
std::vector<std::string> ControlLines(const TDriverEventData& e) {
    std::vector<std::string> lines;
    if (e.DownloadPeriodBegin != 0 && e.DownloadPeriodEnd != 0)
        lines.push_back(LangText(1197) + ": " + FormatDateTime(DateFormatText, e.DownloadPeriodBegin) +
                        " - " + FormatDateTime(DateFormatText, e.DownloadPeriodEnd));
    if ((e.ControlFlags & 15) != 0)
        lines.push_back(LangText(1198) + ": " + ControlDataText(e.ControlFlags));
    lines.push_back(LangText(1108) + ": " + CountryName(e.ControlCardNation));
    return lines;
}

// The first test relies on the enum's order: a kind inserted before dekDistance gets a caption
// zone without being named here.
bool HasCaptionZone(const TDriverEventData& e) {
    return e.Kind <= dekDistance || e.Kind == dekCardIn || e.Kind == dekCardOut || e.Kind == dekFerryTrain ||
           e.Kind == dekOutOfScopeBegin || e.Kind == dekOutOfScopeEnd || e.Kind == dekInformation ||
           e.Kind == dekInfringement;
}

} // namespace qelm
