// Stand-in for the export report until it joins: it draws nothing.
#include "export/export_writers.h"

namespace qelm {

void BuildExportReportPages(TPrintPreview&, const TExportInfo&, const std::vector<const TExportFileInfo*>&) {}

} // namespace qelm
