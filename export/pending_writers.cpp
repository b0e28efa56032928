// Stand-ins for the workbook runs and the export report until their writers join: every run
// answers as a cancelled one and the report draws nothing.
#include "export/export_writers.h"

namespace qelm {

int ExportDriverWorkbook(const TWorkbookRun&, const std::string&) {
    return -1;
}
int ExportVehicleWorkbook(const TWorkbookRun&, const std::string&) {
    return -1;
}
bool ExportBranchWorkbook(const TWorkbookRun&, const std::string&) {
    return false;
}
void BuildExportReportPages(TPrintPreview&, const TExportInfo&, const std::vector<const TExportFileInfo*>&) {}

} // namespace qelm
