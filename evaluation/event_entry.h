#pragma once

// What an entry of a driver day and an entry of a vehicle day share: its time and length, the marks
// of an activity, and the control, place and comment fields both kinds of day fill alike.

#include "evaluation/day_keys.h"

#include <cstdint>
#include <string>

namespace qelm {

struct TChangeData;
struct TCommentData;

class TEventEntry {
public:
    void SetOutOfScope(bool flag) { OutOfScope = flag; }

    std::uint8_t Kind = 0;
    double Moment = 0;
    std::int32_t StartMinute = 0;
    std::int32_t StartSecond = 0;
    std::int32_t DurationSeconds = 0;
    std::int32_t DurationMinutes = 0;
    TDayKey ListKey; // held inline: nearly every entry of a load has one
    std::int32_t Value = 0;
    bool IsKnownActivity = false;
    bool IsActivity = false;
    bool OutOfScope = false;
    std::int32_t CoDriverSlot = 0;
    bool CardNotInserted = false;
    bool CrewOrKnown = false;
    bool ManualEntry = false;
    std::int32_t Distance = 0;
    std::uint8_t EventType = 0;
    std::string ControlCardNumber;
    std::uint8_t ControlCardType = 0;
    std::uint8_t ControlCardNation = 0;
    double DownloadPeriodBegin = 0;
    double DownloadPeriodEnd = 0;
    std::uint8_t PlaceEntryType = 0;
    std::uint8_t PlaceCountry = 0;
    std::uint8_t PlaceRegion = 0;
    std::string CommentText;
    std::int32_t CommentId = 0;

protected:
    void SetDuration(int seconds);
    // Start, length and crew marks of an activity change; kind, moment and whether it is known stay
    // with the caller, as the two kinds of day tell them differently.
    void SetActivityChange(const TChangeData& change);
    void SetComment(const TCommentData& comment);
};

} // namespace qelm
