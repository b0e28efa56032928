#pragma once
// The deadline texts of the details caption bars and their urgency colours:
// black when far, orange when near, red when due, expired or missing.
#include "platform/ui/color.h"
#include <string>

namespace qelm {

inline constexpr TColor DeadlineSoonColor = 0x009CFF;
inline constexpr TColor DeadlineDueColor = 0x0000D0;

struct TDeadlineText {
    std::string Text;
    TColor Color = clBlack;
    friend bool operator==(const TDeadlineText&, const TDeadlineText&) = default;
};

// A date as the day-date format writes it.
std::string CaptionDate(double date);
// Days since the last driving-licence check (day 0 = none) against the check interval.
TDeadlineText LicenceCheckText(int lastCheckDay, int today, int interval, int warnDays);
// The licence's expiry: unknown and due are red, the next 30 days orange.
TDeadlineText LicenceExpiryText(double expiry, int today);
// An ADR or CPC certificate: "not present", "expired (date)" or "Valid to date".
TDeadlineText CertificateText(double expiry, int today);
// A vehicle's due date: red once past, "Unknown" in black when unset.
TDeadlineText DueDateText(double date, double now);

} // namespace qelm
