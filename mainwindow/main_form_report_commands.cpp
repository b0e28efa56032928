// The driver page's report drop-down: weekly and monthly totals, the infringements of the last 28
// days and the attestation of activities, each run through the print preview.
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/menu_entry_s.h"
#include "controls/xelt_question.h"
#include "evaluation/driver_act_list.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "platform/rtl/date_time.h"
#include "reportforms/driver_report_menu.h"
#include "reportforms/report_form.h"
#include "reports/driver_report_jobs.h"
#include "reports/report_data.h"
#include "reports/report_job_run.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

namespace qelm {

// Creates one menu and binds it to three entries. The infringement action goes through the form's
// PrintRecentInfringements, not straight to RunDriverReport, so that its exception handling
// applies.
void THobixMainForm_2934::TParts::WireDriverReportMenu() {
    TXPExActionMenu* menu = FDriverReportMenu = CreateDriverReportMenu(
        &Form, {[this] { RunDriverReport(TDriverReportCommand::Week); },
                [this] { RunDriverReport(TDriverReportCommand::Month); },
                [this] { Form.PrintRecentInfringements(); }, [this] { DriverAttestationReportClick(); }});
    // The first cast gives the list a single element type. The second is unchecked, so all three
    // entries must exist and be menu entries.
    for (TEntryS* entry : {static_cast<TEntryS*>(DriverViews().Report), FEntries.ShiftsReport.get(),
                           FEntries.RemTimesReport.get()})
        BindDriverReportEntry(static_cast<TMenuEntryS&>(*entry), *menu);
}

// The key is copied into the callback, so it reopens the driver for whom the report was started
// even if another one is shown by then.
TShownDriver THobixMainForm_2934::TParts::ShownDriverForReports() {
    const std::string key = ShownDriverKey();
    return {key, [this, key] { Form.ShowDriverDetails(key, true); }};
}

// Takes the driver selected in the active list and ends silently if there is none.
void THobixMainForm_2934::TParts::RunDriverReport(TDriverReportCommand command) {
    const std::string key = Masters().ActiveDrivers->SelectedKey();
    if (key.empty() || !DriverDetailsList)
        return;
    TReportData job;
    std::string noDataText;
    // A false result means there is nothing to report, and the text filled in by the call is shown
    // instead of a preview.
    if (MakeDriverReportJob(command, key, DriverDetailsList->Get(key), int(Date()), job, noDataText))
        RunReportJob(&Form, job, ShownDriverForReports());
    else
        MsgBox.ShowInfo(noDataText, &Form);
}

// The report is printed also without any infringement; a failing report must not end the program.
void THobixMainForm_2934::PrintRecentInfringements() {
    try {
        FParts->RunDriverReport(TDriverReportCommand::RecentInfringements);
    } catch (...) {
    }
}

void THobixMainForm_2934::TParts::DriverAttestationReportClick() {
    // A function rather than a stored result, because the branch list is counted again after the
    // user has had the chance to create one.
    const auto noBranch = [this] { return Masters().Branches->GetItemCount() == 0; };
    if (noBranch()) {
        if (!qelm::AskYesNo(&Form, LangText(2921) + "|" + LangText(2922)))
            return;
        EnsureBranchExists();
        // The user may have left without creating a branch, and then no attestation is made.
        if (noBranch())
            return;
    }
    const std::string key = ShownDriverKey();
    if (key.empty() || !DriverDetailsList)
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(key);
    // Stays empty if the driver has no activity tree; the wizard still opens then.
    TIntervalList intervals;
    if (details.ActivityTree)
        details.ActivityTree->SelectionToIntervals(intervals);
    TReportData job;
    // The intervals are moved into the job and must not be read afterwards. Without a drivers
    // table the job is made with a null driver.
    MakeAttestationJob(key, DriversTable ? DriversTable->Find(key) : nullptr, std::move(intervals), job);
    // The report runs only if the wizard returns true, so leaving it otherwise prints nothing.
    if (RunAttestationWizard(&Form, job))
        RunReportJob(&Form, job, ShownDriverForReports());
}

} // namespace qelm
