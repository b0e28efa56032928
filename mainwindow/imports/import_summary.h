#pragma once
// The lines that tell the user what a folder import did, joined by "<br>"; empty when there is
// nothing to tell.

#include <string>

namespace qelm {

struct TImportCounts {
    int CardsImported = 0;
    int TachoImported = 0;
    int NotCopied = 0;
    int CardsPresent = 0;
    int TachoPresent = 0;
    int Incorrect = 0;
    bool Cancelled = false;
};

std::string ImportSummaryText(const TImportCounts& counts);

} // namespace qelm
