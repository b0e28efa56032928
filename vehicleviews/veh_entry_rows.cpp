/*
 * Decides how one vehicle entry appears as a row: whether it is shown, how high it is, its colours
 * and its texts. A table indexed by the entry's kind supplies the section flag and the basic look,
 * and the functions refine that with the entry's own data. Height and detail lines are worked out
 * separately from the same fields, so a change to one usually needs the same change in the other.
 * Apart from the drivers table used to look up card holders, the functions work from their
 * arguments and fixed tables.
 */
#include "vehicleviews/veh_entry_rows.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "driverviews/hint_texts.h"
#include "evaluation/vehicle_event.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"

namespace qelm {
namespace {

// The colour values hold blue in the high byte and red in the low one, so the notes beside them
// read the other way round: 0xFFE2CD is red 205, green 226, blue 255.
constexpr TColor EventFill = 0xA0FFFF;      // 255, 255, 160
constexpr TColor FaultFill = 0xA0A0FF;      // 255, 160, 160
constexpr TColor ControlFill = 0xA0FFA0;    // 160, 255, 160
constexpr TColor LockFill = 0xFFE2CD;       // 205, 226, 255
constexpr TColor OverspeedFill = 0xA0C8FF;  // 255, 200, 160
constexpr TColor CommentFill = 0xE1DFC3;    // 195, 223, 225
constexpr TColor OutOfScopeFill = 0xE1E7EB; // 235, 231, 225

// What a kind of entry brings to its row before its data is looked at. A null Flag means the kind
// has no row, and BothSlots lets the row appear in the co-driver slot as well.
struct TKindRule {
    bool TVehLogSections::*Flag = nullptr;
    bool BothSlots = false;
    TColor Background = clWhite;
    // Only permits a duration; VehEntryDurationShown decides from the entry whether there is one
    // to show.
    bool Duration = false;
    bool Holder = false;
    bool TwoLine = false;
};

// Indexed by kind; kinds without a flag have no row.
const TKindRule& KindRule(int kind) {
    using S = TVehLogSections;
    static const TKindRule none;
    // The position in this table is the kind's number, so an entry put in or taken out shifts the
    // rules of all later kinds. An empty pair of braces keeps the place of a kind that has no row.
    static const TKindRule rules[31] = {
        {&S::BreakTime, true, clWhite, true, true},
        {&S::AvailTime, true, clWhite, true, true},
        {&S::WorkTime, true, clWhite, true, true},
        {&S::DriveTime, true, clWhite, true, true},
        {&S::UnknownTime, true, clWhite, true, true},
        {&S::Events, false, EventFill, true},
        {&S::Faults, false, FaultFill, true},
        {&S::Events, false, EventFill},
        {&S::Faults, false, FaultFill},
        {&S::Odometers, false, clWhite},
        {&S::Controls, false, ControlFill, true, true},
        {&S::Distances, false, clWhite, true},
        {&S::Locks, false, LockFill, true, false, true},
        {&S::Locks, false, LockFill, true, false, true},
        {&S::CardEvents, true, EventFill, false, true, true},
        {&S::CardEvents, true, EventFill, false, true, true},
        {&S::FerryTrain, false, EventFill, true, true},
        {&S::Overspeedings, false, OverspeedFill, true, true, true},
        {},
        {&S::Downloads, false, EventFill},
        {&S::Events, false, EventFill, true},
        {&S::Events, false, EventFill, true},
        {},
        {&S::Faults, false, clWhite},
        {&S::Odometers, false, clWhite, true},
        {&S::Odometers, false, FaultFill, true},
        {&S::Events, false, EventFill},
        {&S::Events, false, EventFill},
        {&S::Faults, false, FaultFill},
        {&S::Faults, false, FaultFill},
        {&S::Comments, true, CommentFill, false, false, true},
    };
    // Kinds from 31 upwards get the empty rule and so have no row.
    return kind < 31 ? rules[kind] : none;
}

bool IsActivity(const TVehicleEventData& e) {
    return e.IsActivity && e.Kind <= vekUnknown;
}

std::string Caption(int number) {
    return LangText(number) + ": ";
}

} // namespace

// Gives the row's height in pixels, 16 for each line of text, or 0 when the kind has no row, its
// section is off or it does not belong in the co-driver slot.
int VehEntryHeight(const TVehicleEventData& e, const TVehLogSections& sections, bool coDriverSlot) {
    const TKindRule& rule = KindRule(e.Kind);
    if (!rule.Flag || !(sections.*rule.Flag) || (coDriverSlot && !rule.BothSlots))
        return 0;
    switch (e.Kind) {
    case vekControl:
        // The first 16 cover the nation line, which VehEntryDetails always adds for a control; the
        // period and the control type add a line each under the same conditions as there. With
        // both present the row is 48 high.
        return 16 + (e.DownloadPeriodBegin > 0 && e.DownloadPeriodEnd > 0 ? 16 : 0) +
               (e.ControlTypeBits != 0 ? 16 : 0);
    case vekLockIn:
    case vekLockOut:
        // The company name takes the first line, even when empty, and address and card number add
        // one each, as in VehEntryDetails.
        return 16 + (e.LockCompanyAddress.empty() ? 0 : 16) + (e.LockCardNumber.empty() ? 0 : 16);
    case vekOverspeedBegin:
        return 32;
    case vekDownload:
        // Two lines are needed only when company and card number are both known; one of them, or
        // neither, fits in 16.
        return !e.DownloadCompanyName.empty() && !e.DownloadCardNumber.empty() ? 32 : 16;
    default:
        return 16;
    }
}

// Starts from the kind's rule and changes it for activities only, so the selected flag has no
// effect on other entries. A manual entry takes precedence over one that is out of scope.
TVehEntryLook VehEntryLook(const TVehicleEventData& e, bool fillActivities, bool selected) {
    const TKindRule& rule = KindRule(e.Kind);
    // The values go in by position and must follow the member order of TVehEntryLook.
    TVehEntryLook look{rule.Background, true, rule.Duration, rule.Holder, rule.TwoLine};
    if (IsActivity(e)) {
        if (e.ManualEntry) {
            look.Background = clWhite;
        } else if (e.OutOfScope) {
            look.Background = OutOfScopeFill;
            look.Holder = false;
        } else {
            look.Filled = fillActivities;
        }
        // Comes last so that the selection colour replaces whatever was chosen above; an
        // out-of-scope entry keeps its holder switched off even when selected.
        if (selected) {
            look.Background = SelectionFill;
            look.Filled = true;
        }
    }
    return look;
}

bool VehEntryDurationShown(const TVehicleEventData& e) {
    if (!KindRule(e.Kind).Duration)
        return false;
    if (e.DurationSeconds > 0)
        return true;
    // An event or fault with no length yet still shows its duration, unless its code stands for a
    // single moment.
    if (e.Kind == vekEventBegin)
        return !IsSingleMomentCode(e.EventType);
    if (e.Kind == vekFaultBegin)
        return !IsSingleMomentCode(e.FaultType);
    return false;
}

// Rounds to the nearest minute, with exactly half a minute rounded down. For 59 minutes, 3570
// seconds stay at 59 while 3571 seconds give 60.
int VehEntryShownMinutes(const TVehicleEventData& e) {
    if (!VehEntryDurationShown(e))
        return 0;
    return e.DurationMinutes + (e.DurationSeconds % 60 > 30 ? 1 : 0);
}

std::string VehEntryName(const TVehicleEventData& e) {
    switch (e.Kind) {
    case vekRest:
        // The name follows the rounded minutes and not the raw seconds, so it agrees with the
        // duration in the row: 3571 seconds already count as 60 minutes and take the second text.
        return LangText(VehEntryShownMinutes(e) < 60 ? 1096 : 1458);
    case vekAvailability:
        return LangText(1098);
    case vekWork:
        return LangText(1097);
    case vekDriving:
        return LangText(1095);
    case vekUnknown:
        return LangText(1405);
    case vekEventBegin:
        // A code for a single moment gets a text of its own, since no matching end belongs to it.
        return LangText(IsSingleMomentCode(e.EventType) ? 1513 : 1118);
    case vekFaultBegin:
        return LangText(IsSingleMomentCode(e.FaultType) ? 1510 : 1120);
    case vekEventEnd:
        return LangText(1119);
    case vekFaultEnd:
        return LangText(1121);
    case vekOdometer:
    case vekMidnightOdometer:
        return LangText(1099);
    case vekControl:
        return LangText(1195);
    case vekDistance:
        return LangText(1402);
    case vekLockIn:
        return LangText(1524);
    case vekLockOut:
        return LangText(1525);
    case vekCardIn:
        return LangText(2810);
    case vekCardOut:
        return LangText(2811);
    case vekOverspeedBegin:
        return LangText(1472);
    case vekDownload:
        return LangText(2806);
    case vekOutOfScopeBegin:
        return LangText(1118);
    case vekOutOfScopeEnd:
        return LangText(1119);
    case vekDistanceUnknown:
        return LangText(1510);
    case vekFerryTrain:
    case vekSummerTimeBegin:
    case vekSummerTimeEnd:
        return LangText(1513);
    case 28:
    case vekWithdrawalWithoutInsertion:
        return LangText(1060);
    default:
        return {};
    }
}

// Odometer entries carry their reading in Value. The others give their odometer reading, or their
// distance when that reading is not above 0.
int VehEntryKm(const TVehicleEventData& e) {
    if (e.Kind == vekOdometer || e.Kind == vekMidnightOdometer)
        return e.Value;
    return e.Odometer > 0 ? e.Odometer : e.Distance;
}

// Gives the detail texts line by line, in the order they are to appear. Kinds that are not handled
// give an empty list.
std::vector<std::string> VehEntryDetails(const TVehicleEventData& e) {
    switch (e.Kind) {
    case vekEventBegin:
    case vekEventEnd:
        return {EventCodeText(e.EventType)};
    case vekFaultBegin:
    case vekFaultEnd:
        return {EventCodeText(e.FaultType)};
    case vekOdometer:
    case vekMidnightOdometer:
        // Without a country the list still holds one empty line, so the caller gets an entry and
        // not an empty list.
        return {e.PlaceCountry != 0 ? CountryName(e.PlaceCountry) : std::string()};
    case vekControl: {
        std::vector<std::string> lines;
        if (e.DownloadPeriodBegin > 0 && e.DownloadPeriodEnd > 0)
            lines.push_back(Caption(1197) + FormatDateTime("dd.mm.yyyy", e.DownloadPeriodBegin) + " - " +
                            FormatDateTime("dd.mm.yyyy", e.DownloadPeriodEnd));
        if (e.ControlTypeBits != 0)
            lines.push_back(Caption(1198) + ControlDataText(e.ControlTypeBits));
        // Added without a condition, so a control has between one and three lines, with the nation
        // last.
        lines.push_back(Caption(1108) + CountryName(e.ControlCardNation));
        return lines;
    }
    case vekLockIn:
    case vekLockOut: {
        std::vector<std::string> lines{e.LockCompanyName};
        if (!e.LockCompanyAddress.empty())
            lines.push_back(e.LockCompanyAddress);
        if (!e.LockCardNumber.empty())
            lines.push_back(Caption(1070) + e.LockCardNumber);
        return lines;
    }
    case vekFerryTrain:
        return {LangText(1540)};
    case vekDownload: {
        std::vector<std::string> lines;
        // Either part may be missing, and with neither the list stays empty. The card type is put
        // in brackets only when it is known, that is, not 0.
        if (!e.DownloadCardNumber.empty())
            lines.push_back(
                Caption(1528) + e.DownloadCardNumber +
                (e.DownloadCardType != 0 ? " (" + EquipmentTypeText(e.DownloadCardType) + ")" : ""));
        if (!e.DownloadCompanyName.empty())
            lines.push_back(e.DownloadCompanyName);
        return lines;
    }
    case vekOutOfScopeBegin:
    case vekOutOfScopeEnd:
        return {LangText(1539)};
    case vekDistanceUnknown:
        return {LangText(1538)};
    case vekSummerTimeBegin:
        return {LangText(2023)};
    case vekSummerTimeEnd:
        return {LangText(2024)};
    case 28:
        return {LangText(3140) + "!"};
    case vekWithdrawalWithoutInsertion:
        return {LangText(3141) + "!"};
    default:
        return {};
    }
}

// Puts maximum and average speed on one line; the duration is added on request, since it can also
// stand elsewhere in the row.
std::string OverspeedLine(const TVehicleEventData& e, bool withDuration) {
    std::string line = Caption(1474) + IntToStr(e.MaxSpeed) + " km/h,  " + Caption(1475) +
                       IntToStr(e.AverageSpeed) + " km/h";
    if (withDuration)
        line += ",  " + Caption(1100) + SecondsToHourText(e.DurationSeconds, 4);
    return line;
}

// Looks up the holder by the card in the given slot. An empty slot, an unset DriversTable and an
// unknown card all give an empty text.
std::string CardHolderText(const TVehicleEventData& e, bool coDriverSlot) {
    const std::string& key = coDriverSlot ? e.CoDriverSlotCard : e.DriverSlotCard;
    const TDriverData* driver = key.empty() || !DriversTable ? nullptr : DriversTable->Find(key);
    return driver ? driver->Surname + ", " + driver->FirstNames : std::string();
}

// Finds the horizontal space for the entry's name. When it returns false, left and right are not
// written, so the caller must test the result before using them.
bool VehEntryNameSpan(const TVehicleEventData& e, int activityX, int activityWidth, int detailsX, int& left,
                      int& right) {
    if (e.Kind == vekOverspeedBegin) {
        left = activityX;
        // An overspeeding's name may run on to the details column instead of stopping at the width
        // of the activity column.
        right = detailsX;
        return true;
    }
    // Kinds after vekFerryTrain have no name span, except those from vekDownload to
    // vekOutOfScopeEnd. The test compares numbers, so it depends on the order in which the kinds
    // are declared.
    if (e.Kind > vekFerryTrain && !(e.Kind >= vekDownload && e.Kind <= vekOutOfScopeEnd))
        return false;
    left = activityX;
    right = activityX + activityWidth;
    return true;
}

} // namespace qelm
