#pragma once

// The lines of the hint panel that the activity views show over an event symbol, a day cell or an
// activity: one builder per kind of day entry, each returning hint markup in UTF-8. Every view gets
// the same wording from here.

#include "activityviews/hint_lines.h"

#include <string>
#include <string_view>

namespace qelm {

class TDriverData;
class TDriverEventData;
class TEventEntry;
class TVehicleEventData;

// The tachograph codes of events that happen at one moment and so have no duration.
bool IsSingleMomentCode(int code);
// Text of the user or of a download (comments, names, addresses) as the hint shows it: a word
// joiner after every "<", so that none starts a tag.
std::string HintLiteral(std::string_view text);
// "Motion data error (9)": the code's text and the code.
std::string EventCodeText(int code);
// "Driver card, Vehicle unit": what a control downloaded or looked at (bits 1, 2, 4, 8).
std::string ControlDataText(unsigned flags);

std::string FaultBeginHint(int minute, int code, int durationSeconds);
std::string FaultEndHint(int minute, int code);
std::string EventBeginHint(int minute, int code, int durationSeconds);
std::string EventEndHint(int minute, int code);
std::string CardWithdrawalMissingHint(int minute);
std::string CardInsertionMissingHint(int minute);
std::string ActivityDataMissingHint();
std::string OutOfScopeBeginHint(int minute);
std::string OutOfScopeEndHint(int minute);
std::string DaylightSavingBeginHint(int minute);
std::string DaylightSavingEndHint(int minute);
std::string DriverControlHint(const TDriverEventData& entry);
std::string VehicleControlHint(const TVehicleEventData& entry);
std::string FerryTrainHint(int minute);
std::string InfringementHint(const TDriverEventData& entry);
std::string InfringementDateHint(const TDriverEventData& entry);
std::string AttestHint(const TDriverEventData& entry);
std::string CardInsertedHint(int minute);
std::string CardRemovedHint(int minute);
std::string CountryHint(int minute, int nation);
std::string DownloadHint(const TVehicleEventData& entry);
std::string CompanyLockHint(const TVehicleEventData& entry);
std::string OverspeedingHint(const TVehicleEventData& entry);
// Without a holder only the time and the caption.
std::string SlotCardInsertedHint(int minute, const TDriverData* holder);
std::string SlotCardRemovedHint(int minute, const TDriverData* holder);
// Empty for an entry that is no activity (kind 5 and above).
std::string DriverActivityHint(const TDriverEventData& entry);
std::string VehicleActivityHint(const TVehicleEventData& entry);

} // namespace qelm
