// Builders of the reports that follow the daily activity report. Until each is built, its key
// prints the one page the preview begins by itself, with its footer only.
#include "reports/report_data.h"

namespace qelm {

// The branch lists print through the exports' list printer, which itself prints through the
// print form; they join once that printer can be linked without a cycle.
void TReportData::BuildCmpList(TPrintPreview&) {}

} // namespace qelm
