#include "export/workbook_run.h"

#include "startup/languages.h"

namespace qelm {

void ReportError(const TWorkbookRun& run, int text) {
    if (run.ShowError)
        run.ShowError(LangText(text));
}

int RunSubjects(const TWorkbookRun& run, TThrottledSave& save,
                const std::function<std::string(const std::string& key)>& shownName,
                const std::function<std::function<void()>(int index)>& load) {
    const int count = int(run.Keys.size());
    for (int i = 0; i < count; ++i) {
        if (run.OnSubject)
            run.OnSubject(i, count, shownName(run.Keys[i]));
        if (run.OnLoadProgress)
            run.OnLoadProgress(0);
        const std::function<void()> write = load(i);
        if (run.StopRequested && run.StopRequested()) {
            // The file keeps every sheet finished so far.
            save.Save(true);
            return ResultStopped;
        }
        if (write) {
            write();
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
    return 0;
}

} // namespace qelm
