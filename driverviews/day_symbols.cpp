/*
 * Decides what a day shows in its numbered symbol slots and in its diagram bar: whether a slot is
 * lit, its image, text and hint lines, and the order and colours of the bar's parts. The slot
 * number ties DaySymbolShown, DaySymbolImage and DaySlotHintLine together, so all three must agree
 * on its meaning.
 */
#include "driverviews/day_symbols.h"

#include "archive/attest_kinds.h"
#include "driverviews/hint_texts.h"
#include "evaluation/act_list_nodes.h"
#include "evaluation/driver_day.h"
#include "startup/languages.h"
#include "startup/look_values.h"

namespace qelm {

bool DaySymbolShown(const TDriverDay& day, const TLogListSections& s, int slot) {
    switch (slot) {
    case 0:
        // A blank day lights the fault slot even without a recorded fault.
        return s.Faults && (day.HasFaults || day.IsBlank());
    case 1:
        return s.Events && day.HasEvents;
    case 2:
        return s.Infringements && day.HasInfringements;
    case 3:
        return s.Controls && day.HasControl;
    case 4:
        return s.FerryTrain && day.HasFerryTrain;
    case 5:
        return s.Attests && day.Attested;
    case 6:
        return s.Comments && day.HasComments;
    default:
        return false;
    }
}

int DaySymbolImage(const TDriverDay& day, int slot) {
    // Indexed by slot; the infringement image 8 gives way to 17 or 18 for severity 3 or 1.
    constexpr int images[DaySymbolSlots] = {1, 0, 8, 3, 7, 9, 10};
    if (slot == 2 && day.WorstSeverity == 3)
        return 17;
    if (slot == 2 && day.WorstSeverity == 1)
        return 18;
    // The range test guards the table; a slot outside it gives -1.
    return slot >= 0 && slot < DaySymbolSlots ? images[slot] : -1;
}

std::string DaySymbolsText(const TDriverDay& day, const TLogListSections& s) {
    // An attestation comes first, so a day that also has FromHeldImage set shows only the
    // attestation's name.
    if (s.Attests && day.Attested)
        return AttestKindName(day.ManualEntryValue());
    if (day.FromHeldImage)
        return "(" + LangText(1136) + ")";
    return {};
}

std::string DaySlotHintLine(int slot, const TDriverEventData& e) {
    const int m = e.StartMinute;
    // Slot and kind form one number, so an entry gives a line only under its own slot:
    // dekEventBegin matches in slot 1 and gives an empty string in slot 0. This needs kinds below
    // 100, or slots would run into each other.
    switch (slot * 100 + e.Kind) {
    case dekFaultBegin:
        return FaultBeginHint(m, e.EventType, e.DurationSeconds);
    case dekFaultEnd:
        return FaultEndHint(m, e.EventType);
    case dekNoData:
        return ActivityDataMissingHint();
    case 100 + dekEventBegin:
        return EventBeginHint(m, e.EventType, e.DurationSeconds);
    case 100 + dekEventEnd:
        return EventEndHint(m, e.EventType);
    case 100 + dekOutOfScopeBegin:
        return OutOfScopeBeginHint(m);
    case 100 + dekOutOfScopeEnd:
        return OutOfScopeEndHint(m);
    case 100 + dekSummerTimeBegin:
        return DaylightSavingBeginHint(m);
    case 100 + dekSummerTimeEnd:
        return DaylightSavingEndHint(m);
    case 200 + dekInfringement:
        return InfringementHint(e);
    case 300 + dekControl:
        return DriverControlHint(e);
    case 400 + dekFerryTrain:
        return FerryTrainHint(m);
    case 500 + dekAttested:
        return AttestHint(e);
    case 600 + dekComment:
        return HintLiteral(e.CommentText);
    default:
        return {};
    }
}

// Unknown time comes first, then attestations, then known activities, so a caller drawing in this
// order puts the known ones on top. The pointers belong to day.Rows and hold only as long as its
// nodes; day.Day must not be null.
std::vector<const TActListActivity*> DiagramBarOrder(const TActListDay& day) {
    std::vector<const TActListActivity*> order;
    const auto pass = [&](auto test) {
        for (const auto& node : day.Rows)
            if (node->Visible && node->Entry && test(*node->Entry))
                order.push_back(node.get());
    };
    pass([](const TDriverEventData& e) { return e.Kind == dekUnknown && e.DurationSeconds > 0; });
    if (day.Day->Attested)
        pass([](const TDriverEventData& e) { return e.Kind == dekAttested; });
    pass([](const TDriverEventData& e) { return e.IsKnownActivity && e.DurationSeconds > 0; });
    return order;
}

bool DiagramBarColor(const TDriverEventData& e, const TLogListSections& s,
                     const std::array<TColor, 5>* selected, TColor& color) {
    if (e.Kind == dekAttested) {
        // The colour is set even when the attestation section is off and the result is false.
        color = AttestKindColor(e.AttestationReason);
        return s.Attests;
    }
    // Colour and selected colour index of kinds 0 break, 1 availability, 2 work, 3 driving, 4 unknown.
    const TColor colors[] = {BreakColor, AvailColor, WorkColor, DriveColor, UnknownColor};
    // Maps a kind to its place in the selected colours, which run from driving to unknown: kind 3
    // takes entry 0, kind 0 entry 3.
    constexpr int selectedIndex[] = {3, 2, 1, 0, 4};
    // Kinds above dekUnknown have to leave here, as they would index past both tables.
    if (e.Kind > dekUnknown || !s.ShowsActivity(e.Kind))
        return false;
    color = selected ? (*selected)[selectedIndex[e.Kind]] : colors[e.Kind];
    return true;
}

} // namespace qelm
