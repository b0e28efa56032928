/*
 * Routes failed saves to whoever shows them to the user. The Report functions build a failure and
 * Pass gives it to the innermost TEditSave of the thread or, without one, to the sink. Edits form
 * a stack per thread through FOuter, so they must end in the reverse order of their creation.
 */
#include "archive/save_failures.h"

#include "startup/file_tools.h"
#include "startup/languages.h"

#include <atomic>
#include <cerrno>
#include <system_error>

namespace qelm {
namespace {

std::atomic<TSaveFailureSink*> Sink = nullptr;
thread_local TEditSave* CurrentEdit = nullptr;

// "The file of this record could not be read and is left as it is: changes to the record cannot
// be saved."
constexpr int UnreadFileText = 3792;

void Pass(const TSaveFailure& failure) {
    // An edit holds failures back even when no sink is set. The sink is loaded once, so the test
    // and the call use the same pointer.
    if (CurrentEdit)
        CurrentEdit->Hold(failure);
    else if (TSaveFailureSink* sink = Sink)
        sink->SaveFailed(failure);
}

} // namespace

TEditSave::TEditSave() : FOuter(CurrentEdit) {
    CurrentEdit = this;
}

TEditSave::~TEditSave() {
    // Restored before Pass, which would otherwise hand the failure back to this ending object
    // instead of the outer edit or the sink.
    CurrentEdit = FOuter;
    if (!FFailed)
        return;
    FFirst.Edit = true;
    Pass(FFirst);
}

void TEditSave::Hold(const TSaveFailure& failure) {
    if (!FFailed)
        FFirst = failure;
    FFailed = true;
}

TSaveFailureKind TSaveFailure::Kind() const {
    switch (Error) {
    case ENOSPC:
    case EDQUOT:
        return TSaveFailureKind::DiskFull;
    case EROFS:
        return TSaveFailureKind::ReadOnly;
    case EACCES:
    case EPERM:
        return TSaveFailureKind::NoAccess;
    default:
        return TSaveFailureKind::Other;
    }
}

std::string TSaveFailure::Reason() const {
    if (Unread)
        return LangText(UnreadFileText);
    return std::error_code(Error, std::system_category()).message();
}

void SetSaveFailureSink(TSaveFailureSink* sink) {
    Sink = sink;
}

void ReportSaveFailure(const std::string& folder, const std::string& fileName, int error) {
    Pass({IncludeTrailingPathDelimiter(folder), fileName, error});
}

void ReportUnreadRecord(const std::string& folder, const std::string& fileName) {
    Pass({IncludeTrailingPathDelimiter(folder), fileName, 0, true});
}

void ReportBothKept(const std::string& folder, const std::string& fileName) {
    Pass({IncludeTrailingPathDelimiter(folder), fileName, EEXIST, false, true});
}

} // namespace qelm
