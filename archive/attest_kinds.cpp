/*
 * Turns the number of an attestation kind into its name, caption, colour and image index, and a
 * period into text. Names come from the language texts at the time of the call, so they follow the
 * language in force. Kinds outside the known range are accepted everywhere and get an empty or
 * neutral answer.
 */
#include "archive/attest_kinds.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"

#include <cmath>

namespace qelm {

namespace {

constexpr int KindTexts[] = {1697, 1698, 1699, 1907, 2475, 1098};
// Must equal the length of KindTexts, because IsKind guards the index into that array with it.
constexpr int KindCount = 6;
constexpr TColor White = 0xFFFFFF;

bool IsKind(int kind) {
    return kind >= 0 && kind < KindCount;
}

std::string DateText(double date) {
    // A date without a fraction is shown without a time.
    return FormatDateTime(date == std::floor(date) ? DateFormatText : DateTimeFormatText, date);
}

} // namespace

std::string AttestKindName(int kind) {
    return IsKind(kind) ? LangText(KindTexts[kind]) : std::string();
}

std::string AttestKindCaption(int kind) {
    if (!IsKind(kind))
        return {};
    if (kind == 2)
        return AttestKindName(kind);
    return AttestKindName(kind) + " (" + LangText(2897) + ")";
}

TColor AttestKindColor(int kind) {
    switch (kind) {
    case 0:
        return SickColor;
    case 1:
        return HolidayColor;
    case 2:
        return DriveColor;
    case 3:
        return WorkColor;
    case 4:
        return BreakColor;
    case 5:
        return AvailColor;
    default:
        return White;
    }
}

int AttestKindImageIndex(int kind) {
    return IsKind(kind) ? kind : static_cast<int>(White);
}

std::string AttestPeriodText(double from, double to) {
    if (std::floor(from) == std::floor(to)) {
        // Rounding to minutes makes 23:59 into 1439, so a period from midnight to 23:59 counts as
        // the whole day and gives no text. One that ends at 23:58 gives 1438 and is shown with its
        // times.
        const double toMinutes = std::nearbyint((to - std::floor(to)) * 1440);
        if (from == std::floor(from) && toMinutes > 1438)
            return {};
        return FormatDateTime(TimeFormatText, from) + " " + LangText(1890) + " " +
               FormatDateTime(TimeFormatText, to);
    }
    // An end at midnight of the next day lands here, since its whole day differs: 45000 to 45001
    // is shown as two dates without times.
    return DateText(from) + " " + LowerCase(LangText(1694)) + " " + DateText(to);
}

} // namespace qelm
