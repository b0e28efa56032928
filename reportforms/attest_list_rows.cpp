/*
 * Decides which records the attestation list shows and how their moments read and sort; a moment
 * counts days, with the time of day as its fraction.
 */
#include "reportforms/attest_list_rows.h"
#include "archive/attest_data.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <cmath>

namespace qelm {

bool AttestListed(const TAttestData& attestation, double from, double to) {
    if (from == 0 || to == 0)
        return true;
    // A record that ends exactly at the start of the period is left out.
    return attestation.PeriodFrom < to && attestation.PeriodTo > from;
}

std::string AttestListPeriodText(double from, double to) {
    if (from == 0)
        return LangText(2227);
    const std::string first = FormatDateTime(DateFormatText, from);
    if (std::floor(from) == std::floor(to))
        return first;
    return first + " - " + FormatDateTime(DateFormatText, to);
}

std::string AttestListKindText(int kind) {
    static constexpr int texts[] = {1697, 1698, 1699, 1907, 2475, 1098};
    return LangText(kind >= 0 && kind < 6 ? texts[kind] : 1907);
}

std::string AttestListMomentText(double moment) {
    return FormatDateTime(DateFormatText + " - hh:nn", moment);
}

long long AttestListMinutes(double moment) {
    // A day has 1440 minutes, so 2.5 gives 3600.
    return std::llround(moment * 1440);
}

int RowAfterDelete(int deleted, int remaining) {
    if (remaining <= 0)
        return -1;
    // Of 5 rows, deleting row 1 selects the one that moved up to 1; deleting row 4 selects row 3.
    return deleted < remaining ? deleted : remaining - 1;
}

} // namespace qelm
