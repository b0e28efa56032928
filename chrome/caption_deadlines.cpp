/*
 * Turns a stored date or check day and the current day into a caption text with its urgency
 * colour. Each function first answers the unset value (0 or less) with a text of its own, then
 * compares days and picks red, orange or black. The limits differ slightly between the functions,
 * so they are not interchangeable.
 */
#include "chrome/caption_deadlines.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"

namespace qelm {

namespace {
constexpr int SoonDays = 30;
}

std::string CaptionDate(double date) {
    return FormatDateTime(DateFormatText, date);
}

TDeadlineText LicenceCheckText(int lastCheckDay, int today, int interval, int warnDays) {
    if (lastCheckDay <= 0)
        return {LangText(1016), DeadlineDueColor};
    const int days = today - lastCheckDay;
    // A check day after today gives a negative count, so its date is shown instead.
    const std::string text = days < 0    ? CaptionDate(lastCheckDay)
                             : days == 0 ? LangText(1127)
                             : days == 1 ? LangText(1126)
                                         : Format(LangText(1125), days);
    // With interval 180 and warnDays 30, day 150 is black, days 151 to 180 are orange and day 181
    // is red.
    const TColor color = days > interval              ? DeadlineDueColor
                         : days > interval - warnDays ? DeadlineSoonColor
                                                      : clBlack;
    return {text, color};
}

TDeadlineText LicenceExpiryText(double expiry, int today) {
    if (expiry <= 0)
        return {LangText(1147), DeadlineDueColor};
    // The cast drops the time of day. 0 days left is already red, 1 to 30 orange, 31 black.
    const int left = int(expiry) - today;
    return {CaptionDate(expiry), left <= 0          ? DeadlineDueColor
                                 : left <= SoonDays ? DeadlineSoonColor
                                                    : clBlack};
}

TDeadlineText CertificateText(double expiry, int today) {
    if (expiry <= 0)
        return {LangText(2481), clBlack};
    // Unlike the licence, a certificate still counts as valid on its last day: 0 to 29 days left
    // are orange, 30 is black.
    const int left = int(expiry) - today;
    if (left < 0)
        return {LangText(2562) + " (" + CaptionDate(expiry) + ")", DeadlineDueColor};
    return {LangText(1074) + " " + CaptionDate(expiry), left < SoonDays ? DeadlineSoonColor : clBlack};
}

TDeadlineText DueDateText(double date, double now) {
    if (date <= 0)
        return {LangText(1147), clBlack};
    // Compares with the time of day included, so a date without a time turns red just after its
    // midnight.
    return {CaptionDate(date), now > date ? DeadlineDueColor : clBlack};
}

} // namespace qelm
