// The branch reports: the job picks the branches and titles the print job; the branch list
// printer draws each branch.
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reports/company_list_print.h"
#include "reports/report_data.h"
#include "reports/report_page.h"

#include <QApplication>
#include <string_view>

namespace qelm {
namespace {

// ListKind goes unchanged to the list printer; OfVehicles decides whether vehicles or drivers are
// counted to see if a branch has anything to print.
struct TBranchReport {
    std::string_view Key;
    int Title;
    int ListKind;
    bool OfVehicles;
};

// "CmpVeh" takes its title from text 2687, prints list kind 2 and skips branches without vehicles.
constexpr TBranchReport BranchReports[] = {
    {"CmpDrv", 2685, 1, false},   {"CmpDrvMst", 2908, 3, false}, {"CmpVeh", 2687, 2, true},
    {"CmpVehMst", 2909, 4, true}, {"CmpDrvGeb", 2686, 0, false}, {"CmpDrvLic", 2910, 7, false},
};

const TBranchReport* BranchReportOf(const std::string& key) {
    for (const TBranchReport& report : BranchReports)
        if (report.Key == key)
            return &report;
    return nullptr;
}

// Null for an unknown branch, for one with nothing to list, and while a table it needs is not
// loaded.
const TCompanyData* QualifyingBranch(const std::string& id, bool ofVehicles) {
    const TCompanyData* branch = CompanyTable ? CompanyTable->Find(id) : nullptr;
    if (!branch)
        return nullptr;
    const int count = ofVehicles ? (VehiclesTable ? VehiclesTable->CountInCompany(id) : 0)
                                 : (DriversTable ? DriversTable->CountInCompany(id) : 0);
    return count > 0 ? branch : nullptr;
}

} // namespace

// An unknown report key draws nothing.
void TReportData::BuildCmpList(TPrintPreview& preview) {
    const TBranchReport* report = BranchReportOf(ReportKey);
    if (!report)
        return;
    std::string title;
    for (int i = 0; i < Branches.Count(); ++i) {
        const TCompanyData* branch = QualifyingBranch(Branches[i], report->OfVehicles);
        if (!branch)
            continue;
        // An empty title marks the first branch drawn, so skipped branches leave no blank page.
        if (title.empty()) {
            // Counts the selected branches, not the drawn ones: two selected with one skipped
            // still get the time stamp.
            const std::string suffix =
                Branches.Count() == 1 ? branch->Name : FormatDateTime("yyyy-mm-dd-hh-nn-ss", CurrentTime());
            title = ReportText(report->Title).toStdString() + " - " + suffix;
        } else {
            preview.NewPage();
        }
        preview.PrintJobTitle = title;
        PrintCompanyList(preview, *branch, report->ListKind);
        // Set again so that the title holds whatever the printing did to it.
        preview.PrintJobTitle = title;
        // Lets the window repaint, but holds back user input while the loop runs.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace qelm
