#pragma once
// The rough page estimate of a report, rounded so that it only tells whether to warn.
#include <string>

namespace qelm {

// N up to 100 and 4000 itself; nearest ten below 4000, nearest hundred above; ties to the even
// multiple.
int RoundPageCount(int n);
// The warning for a rounded estimate over 100 pages, else empty.
std::string PageCountWarning(int roundedPages);

} // namespace qelm
