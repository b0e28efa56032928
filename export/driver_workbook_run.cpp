// The run of the driver workbook kinds: one sheet per chosen driver.
#include "archive/drivers_table.h"
#include "evaluation/driver_details_list.h"
#include "export/driver_sheets.h"
#include "export/infringement_workbook.h"
#include "export/workbook_run.h"

#include <map>

namespace qelm {
namespace {

using TSheetWriter = void (*)(TWorkbook&, int, const TSheetFormats&, const TDriverSheetInput&);

// Gives null for a kind outside the table. The infringement kind is not in it either, so the
// caller tests for that one separately.
TSheetWriter DriverSheetWriter(const std::string& kind) {
    static const std::map<std::string, TSheetWriter> writers = {
        {"XlsDrvSum", WriteDriverSummarySheet},
        {"XlsDrvAvg", WriteDriverAverageSheet},
        {"XlsDrvAct", WriteDriverActivitiesSheet},
        {"XlsDrvShf", WriteDriverShiftsSheet},
    };
    const auto it = writers.find(kind);
    return it == writers.end() ? nullptr : it->second;
}

// Uses the list without a test, so it may be chosen only when DriverDetailsList exists. The two
// counts are required by the call and then dropped.
TDriverDetailsData* LoadFromCache(const std::string& key, int fromDay, int toDay) {
    int dataDays = 0, activeDays = 0;
    return DriverDetailsList->GetWithCounts(key, fromDay, toDay, dataDays, activeDays);
}

const TDriverData* FindDriver(const std::string& key) {
    return DriversTable ? DriversTable->Find(key) : nullptr;
}

} // namespace

int ExportDriverWorkbook(const TWorkbookRun& run, const std::string& fileName) {
    const TSheetWriter writer = DriverSheetWriter(run.Kind);
    const bool infringements = run.Kind == "XlsDrvInf";
    // A loader supplied with the run takes precedence over the cache; with neither, the export
    // stops before anything is created.
    const auto load = run.LoadDriver ? run.LoadDriver : (DriverDetailsList ? LoadFromCache : nullptr);
    if ((!writer && !infringements) || !load)
        return ResultStopped;
    TCacheProgress progress(DriverDetailsList, run);
    if (infringements)
        return ExportInfringementWorkbook(run, fileName, load);
    TWorkbook workbook;
    TThrottledSave save(workbook, fileName);
    TSheetFormats formats;
    // The empty workbook is saved here, so a file that cannot be written is reported before any
    // driver is evaluated.
    if (!PrepareDriverWorkbook(workbook, run.Keys, formats, save)) {
        ReportError(run, TextNotSaved);
        return ResultNotSaved;
    }
    const auto shownName = [](const std::string& key) {
        const TDriverData* driver = FindDriver(key);
        return driver ? driver->FirstNames + " " + driver->Surname : std::string();
    };
    // The position in run.Keys is also the sheet index, as the sheets were made from the same
    // list.
    return RunSubjects(run, save, shownName, [&](int i) -> TSubjectSheet {
        const TDriverData* driver = FindDriver(run.Keys[i]);
        const TDriverDetailsData* details = load(run.Keys[i], run.FromDay, run.ToDay);
        // An unknown driver or missing details yield an empty entry without a writer.
        if (!driver || !details)
            return {};
        // The writing is handed over as a function, so the locals i, driver and details are
        // captured by value. The objects behind the two pointers must still exist when it runs.
        return {[&, i, driver, details] {
                    writer(workbook, i, formats, {run.FromDay, run.ToDay, *details, *driver});
                },
                DriverHasDays(*details, run.FromDay, run.ToDay)};
    });
}

} // namespace qelm
