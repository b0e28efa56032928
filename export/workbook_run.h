#pragma once
// The loop that both workbook runs share: each subject loaded and written, saves, stop and
// failures as the wizard reports them.
#include "export/export_writers.h"
#include "export/workbook.h"

#include <functional>
#include <memory>
#include <string>

namespace qelm {

inline constexpr int TextNotSaved = 2692;
inline constexpr int ResultNotSaved = 9;
inline constexpr int ResultStopped = -1;
// The workbook was written, but none of its subjects has data in the period.
inline constexpr int ResultNoData = -2;

void ReportError(const TWorkbookRun& run, int text);

// A detail cache's report progress points at the run while it lasts, and is empty on every way out.
template <class TCache> class TCacheProgress {
public:
    TCacheProgress(const std::unique_ptr<TCache>& cache, const TWorkbookRun& run) : FCache(cache) {
        if (FCache && run.OnLoadProgress)
            FCache->OnReportProgress = [&run](const std::string&, int percent) {
                run.OnLoadProgress(percent);
            };
    }
    ~TCacheProgress() {
        if (FCache)
            FCache->OnReportProgress = nullptr;
    }
    TCacheProgress(const TCacheProgress&) = delete;
    TCacheProgress& operator=(const TCacheProgress&) = delete;

private:
    const std::unique_ptr<TCache>& FCache;
};

// A loaded subject: the writer of its sheet, empty when the subject has no record or no model.
struct TSubjectSheet {
    std::function<void()> Write;
    bool HasData = false; // days recorded in the period
};

// Whether the driver's model holds a day of the period.
bool DriverHasDays(const TDriverDetailsData& details, int fromDay, int toDay);

// 0 when every subject was handled, -2 when none of them has data in the period, -1 on a stop or a
// failed save.
int RunSubjects(const TWorkbookRun& run, TThrottledSave& save,
                const std::function<std::string(const std::string& key)>& shownName,
                const std::function<TSubjectSheet(int index)>& load);

} // namespace qelm
