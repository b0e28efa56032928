#pragma once

// Saves of the archive's record and catalogue files that failed, with the folder and the
// system's reason, for whoever tells the user. Without a sink a failure is only returned to the
// caller of the save, which keeps the record modified for the next try.

#include <string>

namespace qelm {

enum class TSaveFailureKind { DiskFull, ReadOnly, NoAccess, Other };

struct TSaveFailure {
    std::string Folder; // ends with its separator
    std::string FileName;
    int Error = 0; // errno of the step that failed

    TSaveFailureKind Kind() const;
    // The system's text for the error.
    std::string Reason() const;
};

class TSaveFailureSink {
public:
    virtual ~TSaveFailureSink() = default;
    // Called on the thread that saved, for every failed save, also repeated ones of one file.
    virtual void SaveFailed(const TSaveFailure& failure) = 0;
};

// The sink stays registered until it is replaced; nullptr removes it.
void SetSaveFailureSink(TSaveFailureSink* sink);
void ReportSaveFailure(const std::string& folder, const std::string& fileName, int error);

} // namespace qelm
