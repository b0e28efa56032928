#pragma once
// Emptying the archive's tables before the master data are read again.

namespace qelm {

// Every table that exists is emptied, in the order the full reload has always taken.
void ClearArchiveTables();

} // namespace qelm
