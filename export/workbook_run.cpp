/*
 * Drives a workbook export over the chosen subjects, one after the other. For each key it reports
 * the name, loads the data through the caller's function, lets the returned sheet write itself and
 * offers the workbook for saving. The callbacks of the run are optional and are tested before use.
 * A stop or a failed save ends the loop early, and a normal run closes with a forced save.
 */
#include "export/workbook_run.h"

#include "archive/master_data_hold.h"
#include "evaluation/driver_details.h"
#include "startup/languages.h"

namespace qelm {

void ReportError(const TWorkbookRun& run, int text) {
    if (run.ShowError)
        run.ShowError(LangText(text));
}

// Only the number of days with data decides; the other counters are there because the call
// requires them.
bool DriverHasDays(const TDriverDetailsData& details, int fromDay, int toDay) {
    int dataDays = 0, activeDays = 0, pages = 0, weeks = 0, months = 0;
    details.CountDataInRange(fromDay, toDay, dataDays, activeDays, pages, weeks, months);
    return dataDays > 0;
}

int RunSubjects(const TWorkbookRun& run, TThrottledSave& save,
                const std::function<std::string(const std::string& key)>& shownName,
                const std::function<TSubjectSheet(int index)>& load) {
    // The loads let the window handle events; its reloads would free the records taken here.
    const TMasterDataHold hold;
    const int count = int(run.Keys.size());
    int withData = 0;
    for (int i = 0; i < count; ++i) {
        if (run.OnSubject)
            run.OnSubject(i, count, shownName(run.Keys[i]));
        if (run.OnLoadProgress)
            run.OnLoadProgress(0);
        const TSubjectSheet sheet = load(i);
        // Asked after the load, which is where the time goes and where the user can press stop.
        // The subject just loaded is dropped without being written.
        if (run.StopRequested && run.StopRequested()) {
            // The file keeps every sheet finished so far.
            save.Save(true);
            return ResultStopped;
        }
        withData += sheet.HasData ? 1 : 0;
        if (sheet.Write) {
            sheet.Write();
            // This save may be skipped because of the interval and still report success; the
            // forced save after the loop brings the file up to date.
            if (!save.Save()) {
                ReportError(run, TextNotSaved);
                return ResultStopped;
            }
        }
        if (run.OnLoadProgress)
            run.OnLoadProgress(100);
    }
    if (!save.Save(true)) {
        ReportError(run, TextNotSaved);
        return ResultStopped;
    }
    // An empty key list gives 0, not ResultNoData. When no subject had data, the file has still
    // been saved.
    return count > 0 && withData == 0 ? ResultNoData : 0;
}

} // namespace qelm
