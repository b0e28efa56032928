/*
 * Works out in which year a stored date comes round next and builds its text; the date and the
 * count of years use the same year rule, so they agree.
 */
#include "reportforms/anniversary_rules.h"
#include "archive/record_file.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"

namespace qelm {

namespace {

constexpr std::int64_t DayMask = 0xFFFFFF;

int AnniversaryYear(int storedMonth, double today) {
    int year, month, day;
    DecodeDate(today, year, month, day);
    // Only months are compared: in December a January date belongs to the next year, while an
    // earlier day of today's month stays in this year.
    return storedMonth < month ? year + 1 : year;
}

} // namespace

std::int64_t AnniversaryCode(double storedDate, std::uint8_t kind) {
    return std::int64_t(kind) << 24 | (DayNumber(storedDate) & DayMask);
}

double AnniversaryDate(double storedDate, double today) {
    int year, month, day;
    DecodeDate(storedDate, year, month, day);
    return EncodeDate(AnniversaryYear(month, today), month, month == 2 && day == 29 ? 28 : day);
}

std::string AnniversaryText(std::int64_t code, double today) {
    int year, month, day;
    DecodeDate(double(code & DayMask), year, month, day);
    const int n = AnniversaryYear(month, today) - year;
    // Kind 0 has one text for all counts; other kinds have separate texts for 1 to 3.
    if (code >> 24 == 0)
        return Format(LangText(2708), n);
    switch (n) {
    case 1:
        return LangText(2712);
    case 2:
        return LangText(2711);
    case 3:
        return LangText(2710);
    default:
        return Format(LangText(2709), n);
    }
}

} // namespace qelm
