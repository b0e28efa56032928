/*
 * Decides how a vehicle event shows: as a bar activity, as a mark with an icon or flag, and with
 * which hint line. MarkKind is the central table, tying an event kind to its icon and to the
 * section flag that switches it. VehHoverMark asks that flag, VehBarMark builds on it to choose
 * the picture, and VehMarkHintLine words the hint. VehCalMarkOf takes its icons from the same
 * table but looks at no flags and settles some kinds itself.
 */
#include "vehicleviews/veh_use_marks.h"

#include "archive/drivers_table.h"
#include "driverviews/hint_texts.h"
#include "driverviews/nation_flags.h"
#include "evaluation/vehicle_event.h"

namespace qelm {
namespace {

// A withdrawal that had no insertion before it is the trace of a missing insertion, so the alias
// names the same kind by what is absent.
constexpr int CardInsertionMissing = vekWithdrawalWithoutInsertion;

// The mark icon and the flag that shows a kind; icon -1 for kinds without a mark.
struct TMarkKind {
    int Icon = -1;
    // Stays null for a kind without a mark, and must be tested before it is used to reach into the
    // sections.
    bool TVehUseSections::*Flag = nullptr;
};

TMarkKind MarkKind(int kind) {
    switch (kind) {
    case vekEventBegin:
    case vekSummerTimeBegin:
    case vekSummerTimeEnd:
        return {0, &TVehUseSections::ShowEvents};
    case vekFaultBegin:
    case vekNoData:
    case CardWithdrawalMissing:
    case CardInsertionMissing:
        return {1, &TVehUseSections::ShowFaults};
    case vekLockIn:
    case vekLockOut:
        return {2, &TVehUseSections::ShowLocks};
    case vekControl:
        return {3, &TVehUseSections::ShowControls};
    case vekOverspeedBegin:
        return {4, &TVehUseSections::ShowOverspeedings};
    case vekCardIn:
    case vekCardOut:
        return {5, &TVehUseSections::ShowCardEvents};
    case vekDownload:
        return {6, &TVehUseSections::ShowDownloads};
    case vekFerryTrain:
        return {7, &TVehUseSections::ShowFerryTrain};
    case vekOdometer:
        // The icon 0 is never drawn for this kind: VehBarMark puts a flag in its place and
        // VehCalMarkOf answers -1 before asking here. The entry is needed for its section flag.
        return {0, &TVehUseSections::ShowCountries};
    default:
        return {};
    }
}

const TDriverData* SlotHolder(const TVehicleEventData& e, bool coDriverSlot) {
    const std::string& key = coDriverSlot ? e.CoDriverSlotCard : e.DriverSlotCard;
    // Null stands for an empty card key, a table that is not there and an unknown driver alike.
    return key.empty() || !DriversTable ? nullptr : DriversTable->Find(key);
}

} // namespace

// Gives end and out-of-scope kinds an icon that MarkKind does not: a fault's end is 1 here but -1
// there. Country, insertion and withdrawal entries go the other way and get no icon.
int VehCalMarkOf(int kind) {
    switch (kind) {
    case vekEventEnd:
    case vekOutOfScopeBegin:
    case vekOutOfScopeEnd:
        return 0;
    case vekFaultEnd:
        return 1;
    case vekOdometer:
    case vekCardIn:
    case vekCardOut:
        return -1;
    default:
        return MarkKind(kind).Icon;
    }
}

bool IsVehActivity(const TVehicleEventData& e) {
    // Rests on the order of the kinds: a new kind numbered below driving would count as an
    // activity and index SegmentColor's four colours.
    return e.Kind <= vekDriving;
}

bool VehActivityShown(const TVehUseSections& s, int kind) {
    // A unit's unknown time shows no segment.
    return kind != vekUnknown && ActivityKindShown(s, kind);
}

bool VehHoverMark(const TVehicleEventData& e, const TVehUseSections& s) {
    const TMarkKind mark = MarkKind(e.Kind);
    return mark.Flag && s.*mark.Flag;
}

TBarSymbol VehBarMark(const TVehicleEventData& e, const TVehUseSections& s) {
    if (!VehHoverMark(e, s))
        return {};
    // Without a flag for the country the empty symbol is returned, which the bar skips, although
    // VehHoverMark still says yes; the hint line is then empty too.
    if (e.Kind == vekOdometer)
        return HasNationFlag(e.PlaceCountry) ? TBarSymbol{true, e.PlaceCountry} : TBarSymbol{};
    return {false, MarkKind(e.Kind).Icon};
}

std::string VehMarkHintLine(const TVehicleEventData& e, bool coDriverSlot) {
    const int m = e.StartMinute;
    switch (e.Kind) {
    case vekEventBegin:
        return EventBeginHint(m, e.EventType, e.DurationSeconds);
    case vekSummerTimeBegin:
        return DaylightSavingBeginHint(m);
    case vekSummerTimeEnd:
        return DaylightSavingEndHint(m);
    case vekEventEnd:
        return EventEndHint(m, e.EventType);
    case vekOutOfScopeBegin:
        return OutOfScopeBeginHint(m);
    case vekOutOfScopeEnd:
        return OutOfScopeEndHint(m);
    case vekFaultBegin:
        return FaultBeginHint(m, e.FaultType, e.DurationSeconds);
    case vekFaultEnd:
        return FaultEndHint(m, e.FaultType);
    case vekNoData:
        return ActivityDataMissingHint();
    case CardWithdrawalMissing:
        return CardWithdrawalMissingHint(m);
    case CardInsertionMissing:
        return CardInsertionMissingHint(m);
    case vekLockIn:
    case vekLockOut:
        return CompanyLockHint(e);
    case vekControl:
        return VehicleControlHint(e);
    case vekOverspeedBegin:
        // Both speeds must be above zero; with one of them missing there is no line at all rather
        // than half of one.
        return e.MaxSpeed > 0 && e.AverageSpeed > 0 ? OverspeedingHint(e) : std::string();
    case vekCardIn:
        return SlotCardInsertedHint(m, SlotHolder(e, coDriverSlot));
    case vekCardOut:
        return SlotCardRemovedHint(m, SlotHolder(e, coDriverSlot));
    case vekDownload:
        return DownloadHint(e);
    case vekFerryTrain:
        return FerryTrainHint(m);
    case vekOdometer:
        return HasNationFlag(e.PlaceCountry) ? CountryHint(m, e.PlaceCountry) : std::string();
    default:
        return {};
    }
}

} // namespace qelm
