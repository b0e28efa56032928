/*
 * Puts hint markup together from a few pieces: TimePrefix for the leading time, Value for a
 * caption with its highlighted value, and NextLine for a further line. Forms that several hints
 * share sit in private helpers such as BeginHint and ControlHint, to which the public builders
 * pass entry fields and caption numbers. Lines for optional data are left out when the data is
 * missing, so the number of lines varies. Names, addresses and card numbers pass through
 * HintLiteral before they join the markup. EventCodeText and ControlDataText add no markup, which
 * lets the list rows use them as well.
 */
#include "driverviews/hint_texts.h"

#include "archive/attest_kinds.h"
#include "archive/driver_data.h"
#include "evaluation/driver_event.h"
#include "evaluation/infringement.h"
#include "evaluation/vehicle_event.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"

#include <cstdlib>

namespace qelm {
namespace {

// Carries a t:30 tag after the break; ActivityHint uses the bare break instead, so its lines go
// without that tag.
constexpr const char* NextLine = "<br><t:30>";

// Ends in a space, so callers append their caption directly.
std::string TimePrefix(int minute) {
    return "<c:clBlue>" + MinutesToHHMM(minute) + "</c> ";
}

// Inserts the value as it is, so a caller with text from a user or a download must pass it through
// HintLiteral first.
std::string Value(const std::string& caption, const std::string& value) {
    return caption + ": <c:clBlue>" + value + "</c>";
}

// The begin builders share their form: the caption is chosen by the code, the duration's sign dropped.
std::string BeginHint(int minute, int code, int durationSeconds, int singleCaption, int caption) {
    const bool single = IsSingleMomentCode(code);
    std::string text =
        TimePrefix(minute) + LangText(single ? singleCaption : caption) + ": " + EventCodeText(code);
    // The sign goes before the test, so -90 seconds still give a duration line. A duration of 0
    // and single-moment codes give none.
    const int duration = std::abs(durationSeconds);
    if (!single && duration > 0)
        text += NextLine + Value(LangText(1100), SecondsToHourText(duration, 4));
    return text;
}

// Serves driver and vehicle controls alike and follows the same conditions as ControlLines. A zero
// in either period date drops the whole period line, while the country line is added in any case.
std::string ControlHint(int minute, double periodBegin, double periodEnd, unsigned flags, int nation) {
    std::string text = "<c:clBlue>" + MinutesToHHMM(minute) + "</c> <b>" + LangText(1195) + "</b>";
    if (periodBegin != 0 && periodEnd != 0)
        text += NextLine + Value(LangText(1197), FormatDateTime(DateFormatText, periodBegin) + " - " +
                                                     FormatDateTime(DateFormatText, periodEnd));
    // 15 covers the four bits ControlDataText can name. Flags of 16 alone would give a caption
    // with nothing behind it, so they add no line.
    if ((flags & 15) != 0)
        text += NextLine + Value(LangText(1198), ControlDataText(flags));
    return text + NextLine + Value(LangText(1108), CountryName(nation));
}

// Brings its own NextLine, so callers must not add another. A nation without an abbreviation shows
// as a question mark in the parentheses.
std::string CardNumberLine(int nation, const std::string& number) {
    std::string abbreviation = NationAbbreviation(nation);
    if (abbreviation.empty())
        abbreviation = "?";
    return NextLine + Value(LangText(1070), "(" + abbreviation + ") " + HintLiteral(number));
}

std::string SlotCardHint(int minute, const TDriverData* holder, int caption) {
    std::string text = TimePrefix(minute) + LangText(caption);
    // Without a holder the colon goes as well, so the hint does not end in an empty name.
    if (holder)
        text += ": <c:clBlue>" + HintLiteral(holder->FirstNames + " " + holder->Surname) + "</c>";
    return text;
}

// Takes the common base entry, so driver and vehicle activities share one form. The kinds 0 to 4
// are the activities; a higher kind returns an empty text, which callers can take as no hint.
std::string ActivityHint(const TEventEntry& entry) {
    const int duration = entry.DurationMinutes;
    int caption = 0;
    switch (entry.Kind) {
    case 0:
        // Uses the same limit as ActivityCaption: 59 minutes take 1096, 60 take 1458.
        caption = duration < 60 ? 1096 : 1458;
        break;
    case 1:
        caption = 1098;
        break;
    case 2:
        caption = 1097;
        break;
    case 3:
        caption = 1095;
        break;
    case 4:
        caption = 1405;
        break;
    default:
        return {};
    }
    // The end is worked out from the start: 480 plus a duration of 90 is passed on as minute 570.
    return "<b>" + LangText(caption) + "</b><br>" +
           Value(LangText(2232), MinutesToHourText(entry.StartMinute, 4)) + "<br>" +
           Value(LangText(2233), MinutesToHourText(entry.StartMinute + duration, 4)) + "<br>" +
           Value(LangText(1100), MinutesToHourText(duration, 4));
}

} // namespace

// Decides more than the duration line: BeginHint and EntryCaption also choose between two captions
// by it, so a code added here changes both the hint and the list row.
bool IsSingleMomentCode(int code) {
    return code == 5 || code == 6 || code == 19 || code == 34 || code == 52 || code == 64;
}

// Copies byte by byte, which cannot split a character, because in UTF-8 the less-than sign does
// not occur inside a longer sequence. The result grows with each such sign, so its length differs
// from the input's.
std::string HintLiteral(std::string_view text) {
    static constexpr std::string_view WordJoiner = "\u2060";
    std::string literal;
    for (const char c : text) {
        literal += c;
        if (c == '<')
            literal += WordJoiner;
    }
    return literal;
}

std::string EventCodeText(int code) {
    return EventFaultTypeText(code) + " (" + IntToStr(code) + ")";
}

// The first three texts bring their own comma and space, the fourth none. Flags 9 give two texts
// with a comma between them, and flags 0 give an empty text.
std::string ControlDataText(unsigned flags) {
    std::string list;
    if (flags & 1)
        list += LangText(1188) + ", ";
    if (flags & 2)
        list += LangText(1193) + ", ";
    if (flags & 4)
        list += LangText(1199) + ", ";
    if (flags & 8)
        list += LangText(1200);
    // Trim has to come first: flags 5 leave a comma and a space at the end, and the test for a
    // final comma would miss it behind the space.
    list = Trim(list);
    if (list.ends_with(','))
        list.pop_back();
    return list;
}

// Single-moment faults take caption 1060 in the hint, while EntryCaption uses 1510 for the row;
// the other faults share 1120.
std::string FaultBeginHint(int minute, int code, int durationSeconds) {
    return BeginHint(minute, code, durationSeconds, 1060, 1120);
}

std::string FaultEndHint(int minute, int code) {
    return TimePrefix(minute) + LangText(1121) + ": " + EventCodeText(code);
}

// Uses the same two captions as EntryCaption does for events.
std::string EventBeginHint(int minute, int code, int durationSeconds) {
    return BeginHint(minute, code, durationSeconds, 1513, 1118);
}

std::string EventEndHint(int minute, int code) {
    return TimePrefix(minute) + LangText(1119) + ": " + EventCodeText(code);
}

std::string CardWithdrawalMissingHint(int minute) {
    return TimePrefix(minute) + LangText(3140);
}

std::string CardInsertionMissingHint(int minute) {
    return TimePrefix(minute) + LangText(3141);
}

std::string ActivityDataMissingHint() {
    return LangText(2828);
}

std::string OutOfScopeBeginHint(int minute) {
    return TimePrefix(minute) + LangText(1118) + ": " + LangText(1539);
}

std::string OutOfScopeEndHint(int minute) {
    return TimePrefix(minute) + LangText(1119) + ": " + LangText(1539);
}

std::string DaylightSavingBeginHint(int minute) {
    return TimePrefix(minute) + LangText(2023);
}

std::string DaylightSavingEndHint(int minute) {
    return TimePrefix(minute) + LangText(2024);
}

std::string DriverControlHint(const TDriverEventData& entry) {
    return ControlHint(entry.StartMinute, entry.DownloadPeriodBegin, entry.DownloadPeriodEnd,
                       entry.ControlFlags, entry.ControlCardNation);
}

// Vehicle entries keep the flags in ControlTypeBits, driver entries in ControlFlags; ControlHint
// reads both by the same bits.
std::string VehicleControlHint(const TVehicleEventData& entry) {
    return ControlHint(entry.StartMinute, entry.DownloadPeriodBegin, entry.DownloadPeriodEnd,
                       entry.ControlTypeBits, entry.ControlCardNation);
}

std::string FerryTrainHint(int minute) {
    return TimePrefix(minute) + LangText(1513) + ": " + LangText(1540);
}

// The integer division passes whole minutes on: 3599 seconds count as 59.
std::string InfringementHint(const TDriverEventData& entry) {
    return TimePrefix(entry.StartMinute) + SeverityCaption(entry.InfringementSeverity) + ": " +
           InfringementText(entry.InfringementType, entry.DurationSeconds / 60, entry.InfringementParam,
                            true);
}

// Leads with the infringement's full start date and time instead of the minute of the day, and
// leaves out the severity.
std::string InfringementDateHint(const TDriverEventData& entry) {
    return "<c:clBlue>" + FormatDateTime(DateTimeFormatText, entry.InfringementStart) + "</c> " +
           InfringementText(entry.InfringementType, entry.DurationSeconds / 60, entry.InfringementParam,
                            true);
}

// Has no time in front; when the period text is empty, the name stands alone without a colon.
std::string AttestHint(const TDriverEventData& entry) {
    std::string text = AttestKindName(entry.AttestationReason);
    const std::string period = AttestPeriodText(entry.AttestedFrom, entry.AttestedTo);
    if (!period.empty())
        text += ": " + period;
    return text;
}

std::string CardInsertedHint(int minute) {
    return TimePrefix(minute) + LangText(2810);
}

std::string CardRemovedHint(int minute) {
    return TimePrefix(minute) + LangText(2811);
}

std::string CountryHint(int minute, int nation) {
    return TimePrefix(minute) + CountryName(nation);
}

// The first line is fixed; card type, card number and company follow independently, so any of them
// can be missing without affecting the others.
std::string DownloadHint(const TVehicleEventData& entry) {
    std::string text = TimePrefix(entry.StartMinute) + LangText(2819);
    if (entry.DownloadCardType != 0)
        text += NextLine + Value(LangText(1528), EquipmentTypeText(entry.DownloadCardType));
    if (!entry.DownloadCardNumber.empty())
        text += CardNumberLine(entry.DownloadCardNation, entry.DownloadCardNumber);
    if (!entry.DownloadCompanyName.empty())
        text += NextLine + Value(LangText(1526), HintLiteral(entry.DownloadCompanyName));
    return text;
}

// Kind 12 takes caption 1524, and any other kind passed in takes 1525, so the caller has to make
// sure that the entry is a company lock.
std::string CompanyLockHint(const TVehicleEventData& entry) {
    std::string text = "<c:clBlue>" + MinutesToHHMM(entry.StartMinute) + "</c> <b>" +
                       LangText(entry.Kind == 12 ? 1524 : 1525) + "</b>";
    if (!entry.LockCompanyName.empty())
        text += NextLine + HintLiteral(entry.LockCompanyName);
    if (!entry.LockCompanyAddress.empty())
        text += NextLine + HintLiteral(entry.LockCompanyAddress);
    if (!entry.LockCardNumber.empty())
        text += CardNumberLine(entry.LockCardNation, entry.LockCardNumber);
    return text;
}

// Has four lines in any case: unlike BeginHint, it shows a duration of zero too.
std::string OverspeedingHint(const TVehicleEventData& entry) {
    return "<c:clBlue>" + MinutesToHHMM(entry.StartMinute) + "</c> <b>" + LangText(1472) + "</b>" + NextLine +
           Value(LangText(1474), IntToStr(entry.MaxSpeed) + " km/h") + NextLine +
           Value(LangText(1475), IntToStr(entry.AverageSpeed) + " km/h") + NextLine +
           Value(LangText(1100), SecondsToHourText(entry.DurationSeconds, 4));
}

std::string SlotCardInsertedHint(int minute, const TDriverData* holder) {
    return SlotCardHint(minute, holder, 2810);
}

std::string SlotCardRemovedHint(int minute, const TDriverData* holder) {
    return SlotCardHint(minute, holder, 2811);
}

std::string DriverActivityHint(const TDriverEventData& entry) {
    return ActivityHint(entry);
}

std::string VehicleActivityHint(const TVehicleEventData& entry) {
    return ActivityHint(entry);
}

} // namespace qelm
