#pragma once

// A decoded driver card file turned into days of a driver: the daily activity records become
// activity-change words in local time and then activity entries; the vehicles-used, event, fault,
// control, place and specific-condition records become day entries.

#include "evaluation/card_records.h"

#include <cstdint>
#include <span>
#include <string>

namespace qelm {

struct TCFileDetailsRaw;
class TDriverDayList;

// Day indices (day number - 38353) that received activities from card files.
struct TCardDayRange {
    int First = 0;
    int Last = 0;
    bool Empty = true;
    void Take(int first, int last);
};

// Where a card file comes from.
struct TCardFileSource {
    bool FromHeldImage = false; // the card image kept in the driver record
    std::string FileName;       // its download moment is read from the name
    bool IsNewest = false;      // the newest download of the driver
};

// Moves the minute of a change word from UTC to local time. Summer states are those of
// SummerTimeState; on the change days the hour changes at 01:00 UTC. True when the word passed
// midnight (its minute is then that of the next day).
bool ShiftChangeToLocalTime(std::uint16_t& word, int summerState, int utcOffsetMinutes);

// Builds one card file into the driver's days. Files are built newest first: a day keeps the
// activities of the first file read unless a later one has more change words for it.
void FillFromCardFile(TDriverDayList& days, TCardDayRange& cardDays, const TCFileDetailsRaw& details,
                      const TLocalTimeRule& rule, const TCardFileSource& source);

// Decodes a card image and builds it; false, the days unchanged, when the image does not decode.
bool LoadCardImage(TDriverDayList& days, TCardDayRange& cardDays, std::span<const std::uint8_t> image,
                   const TLocalTimeRule& rule, const TCardFileSource& source);

// Only the activities of the days FromDay - 1 .. ToDay + 1 (day numbers), for the question whether
// the driver has data in a period.
void FillFromCardFileInPeriod(TDriverDayList& days, TCardDayRange& cardDays, const TCFileDetailsRaw& details,
                              const TLocalTimeRule& rule, int fromDay, int toDay);

} // namespace qelm
