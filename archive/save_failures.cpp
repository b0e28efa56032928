#include "archive/save_failures.h"

#include "startup/file_tools.h"
#include "startup/languages.h"

#include <atomic>
#include <cerrno>
#include <system_error>

namespace qelm {
namespace {

std::atomic<TSaveFailureSink*> Sink = nullptr;

// "The file of this record could not be read and is left as it is: changes to the record cannot
// be saved."
constexpr int UnreadFileText = 3792;

} // namespace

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
    if (TSaveFailureSink* sink = Sink)
        sink->SaveFailed({IncludeTrailingPathDelimiter(folder), fileName, error});
}

void ReportUnreadRecord(const std::string& folder, const std::string& fileName) {
    if (TSaveFailureSink* sink = Sink)
        sink->SaveFailed({IncludeTrailingPathDelimiter(folder), fileName, 0, true});
}

} // namespace qelm
