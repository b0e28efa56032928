// Builders of the reports that follow the daily activity report. Until each is built, its key
// prints the one page the preview begins by itself, with its footer only.
#include "reports/report_data.h"

namespace qelm {

void TReportData::BuildDrvSumWek(TPrintPreview&) {}
void TReportData::BuildDrvSumMon(TPrintPreview&) {}
void TReportData::BuildDrvShifts(TPrintPreview&) {}
void TReportData::BuildDrvInf(TPrintPreview&) {}
void TReportData::BuildDrvZug(TPrintPreview&) {}
void TReportData::BuildDrvOff(TPrintPreview&) {}
void TReportData::BuildDrvTours(TPrintPreview&) {}
void TReportData::BuildDrvOvv(TPrintPreview&) {}
void TReportData::BuildVehSpd(TPrintPreview&) {}
void TReportData::BuildVehNoCard(TPrintPreview&) {}
void TReportData::BuildVehError(TPrintPreview&) {}
void TReportData::BuildVehMan(TPrintPreview&) {}
void TReportData::BuildVehOff(TPrintPreview&) {}
// The branch lists print through the exports' list printer, which itself prints through the
// print form; they join once that printer can be linked without a cycle.
void TReportData::BuildCmpList(TPrintPreview&) {}

} // namespace qelm
