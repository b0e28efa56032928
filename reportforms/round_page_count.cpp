/*
 * Rounds a page estimate in integer arithmetic and gives a warning text for estimates above 100.
 */
#include "reportforms/round_page_count.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"

namespace qelm {

namespace {

int RoundToEven(int n, int step) {
    // With step 10, 125 is a tie above 120 and stays there because 12 is even; 135 goes up to 140.
    const int low = n / step * step;
    const int rest = n - low;
    if (rest * 2 < step)
        return low;
    if (rest * 2 > step)
        return low + step;
    return (low / step) % 2 == 0 ? low : low + step;
}

} // namespace

int RoundPageCount(int n) {
    if (n <= 100 || n == 4000)
        return n;
    return RoundToEven(n, n < 4000 ? 10 : 100);
}

std::string PageCountWarning(int roundedPages) {
    return roundedPages > 100 ? Format(LangText(1821), roundedPages) : std::string();
}

} // namespace qelm
