// The run of the driver workbook kinds: one sheet per chosen driver.
#include "archive/drivers_table.h"
#include "evaluation/driver_details_list.h"
#include "export/driver_sheets.h"
#include "export/export_writers.h"
#include "startup/languages.h"

#include <map>

namespace qelm {
namespace {

constexpr int TextNotSaved = 2692;
constexpr int ResultNotSaved = 9;
constexpr int ResultStopped = -1;

using TSheetWriter = void (*)(TWorkbook&, int, const TDriverFormats&, const TDriverSheetInput&);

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

// The cache's report progress points at the run while it lasts, and is empty on every way out.
class TCacheProgress {
public:
    explicit TCacheProgress(const TWorkbookRun& run) {
        if (DriverDetailsList && run.OnLoadProgress)
            DriverDetailsList->OnReportProgress = [&run](const std::string&, int percent) {
                run.OnLoadProgress(percent);
            };
    }
    ~TCacheProgress() {
        if (DriverDetailsList)
            DriverDetailsList->OnReportProgress = nullptr;
    }
    TCacheProgress(const TCacheProgress&) = delete;
    TCacheProgress& operator=(const TCacheProgress&) = delete;
};

TDriverDetailsData* LoadFromCache(const std::string& key, int fromDay, int toDay) {
    int dataDays = 0, activeDays = 0;
    return DriverDetailsList->GetWithCounts(key, fromDay, toDay, dataDays, activeDays);
}

void Report(const TWorkbookRun& run, int text) {
    if (run.ShowError)
        run.ShowError(LangText(text));
}

void Notify(const std::function<void(int)>& progress, int percent) {
    if (progress)
        progress(percent);
}

} // namespace

int ExportDriverWorkbook(const TWorkbookRun& run, const std::string& fileName) {
    const TSheetWriter writer = DriverSheetWriter(run.Kind);
    const auto load = run.LoadDriver ? run.LoadDriver : (DriverDetailsList ? LoadFromCache : nullptr);
    if (!writer || !load)
        return ResultStopped;
    TCacheProgress progress(run);
    TWorkbook workbook;
    TThrottledSave save(workbook, fileName);
    TDriverFormats formats;
    if (!PrepareDriverWorkbook(workbook, run.Keys, formats, save)) {
        Report(run, TextNotSaved);
        return ResultNotSaved;
    }
    const int count = int(run.Keys.size());
    for (int i = 0; i < count; ++i) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(run.Keys[i]) : nullptr;
        if (run.OnSubject)
            run.OnSubject(i, count, driver ? driver->FirstNames + " " + driver->Surname : std::string());
        Notify(run.OnLoadProgress, 0);
        const TDriverDetailsData* details = load(run.Keys[i], run.FromDay, run.ToDay);
        if (run.StopRequested && run.StopRequested()) {
            save.Save(true);
            return ResultStopped;
        }
        if (driver && details) {
            writer(workbook, i, formats, {run.FromDay, run.ToDay, *details, *driver});
            if (!save.Save()) {
                Report(run, TextNotSaved);
                return ResultStopped;
            }
        }
        Notify(run.OnLoadProgress, 100);
    }
    if (!save.Save(true)) {
        Report(run, TextNotSaved);
        return ResultStopped;
    }
    return 0;
}

} // namespace qelm
