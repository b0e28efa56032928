/*
 * Runs a job through the print form and, once a previewed job has been printed, moves its
 * attestations into the archive and drops the cached day models they affect. The card summary
 * builds its own job and takes the same route, with progress and clean-up attached. The print
 * callbacks hold the job by reference, so it has to live until the run returns.
 */
#include "reports/report_job_run.h"
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "controls/xelt_question.h"
#include "evaluation/driver_details_list.h"
#include "reports/card_overview_drivers.h"
#include "reports/driver_report_jobs.h"
#include "reports/print_form.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

namespace {

TPrintRequest RequestOf(TReportData& job) {
    TPrintRequest request;
    request.BuildPages = [&job](TPrintPreview& preview) { job.BuildPages(preview); };
    request.GetPrintDate = [&job] { return job.GetPrintDate(); };
    request.Orientation = job.Orientation;
    request.DirectPrinter = job.DirectPrinter;
    return request;
}

// The steps run after printing and do not measure it: 50 positions from 2 to 100, with a delay
// after each.
void StepProgress(const TPrintProgress& progress) {
    for (int position = 2; position <= 100; position += 2) {
        if (progress.Step)
            progress.Step(position);
        Delay(5);
    }
    if (progress.Hide)
        progress.Hide();
}

} // namespace

bool RunReportJob(QWidget* owner, TReportData& job, const TShownDriver& shown) {
    if (PrintForm)
        return false;
    const bool printed = RunPrintForm(owner, RequestOf(job));
    if (printed && job.DirectPrinter.empty())
        StorePrintedAttestations(job, shown);
    return printed;
}

void StorePrintedAttestations(TReportData& job, const TShownDriver& shown) {
    if (job.ReportKey != "AttAct" || !AttestsTable)
        return;
    bool shownDriverGotOne = false;
    for (auto& attestation : job.TakeAttestations()) {
        // The key is copied because it is still needed after the record has been moved into the
        // table.
        const std::string driverKey = attestation->DriverKey;
        shownDriverGotOne = shownDriverGotOne || (!shown.Key.empty() && driverKey == shown.Key);
        AttestsTable->Add(driverKey, std::move(attestation));
        if (DriverDetailsList)
            DriverDetailsList->Remove(driverKey);
    }
    // Clear and ShowAgain wait for the end of the loop, so the driver is shown again just once,
    // with all records filed.
    if (!shownDriverGotOne)
        return;
    if (DriverDetailsList)
        DriverDetailsList->Clear();
    if (shown.ShowAgain)
        shown.ShowAgain();
}

void PrintCardOverview(QWidget* owner, const std::string& driverKey, double referenceDate,
                       const TPrintProgress& progress) {
    TReportData job;
    if (!MakeCardOverviewJob(driverKey, referenceDate, job))
        return;
    const bool direct = Settings && Settings->AutoDirectPrint && !Settings->AskDirectPrint;
    if (direct) {
        job.DirectPrinter = Settings->DirectPrinter;
        if (progress.Show)
            progress.Show(LangText(2302));
    }
    // The destructor cleans up however the run ends, even by an exception, and does so while job
    // still exists.
    struct TFinish {
        bool Direct;
        const TPrintProgress& Progress;
        ~TFinish() {
            CardOverviewDrivers.clear();
            if (Direct)
                StepProgress(Progress);
        }
    } finish{direct, progress};
    RunReportJob(owner, job);
}

} // namespace qelm
