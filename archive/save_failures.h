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
    // The record's file could not be read, so no save may replace it.
    bool Unread = false;
    // A move found another file under the name in the folder: both files stay.
    bool BothKept = false;
    // A save of the user's own change: told each time, as the change is shown no longer.
    bool Edit = false;

    TSaveFailureKind Kind() const;
    // The system's text for the error, or the program's for an unread file.
    std::string Reason() const;
};

class TSaveFailureSink {
public:
    virtual ~TSaveFailureSink() = default;
    // Called on the thread that saved, for every failed save, also repeated ones of one file.
    virtual void SaveFailed(const TSaveFailure& failure) = 0;
};

// Holds the save failures reported on its thread while it lives, one change of the user's: the
// first reaches the sink as an edit's when it ends, so that the change never fails unseen.
class TEditSave {
public:
    TEditSave();
    ~TEditSave();
    TEditSave(const TEditSave&) = delete;
    TEditSave& operator=(const TEditSave&) = delete;

    bool Failed() const { return FFailed; }
    void Hold(const TSaveFailure& failure);

private:
    TEditSave* FOuter;
    TSaveFailure FFirst;
    bool FFailed = false;
};

// The sink stays registered until it is replaced; nullptr removes it.
void SetSaveFailureSink(TSaveFailureSink* sink);
void ReportSaveFailure(const std::string& folder, const std::string& fileName, int error);
// A record whose file could not be read: its changes cannot be saved.
void ReportUnreadRecord(const std::string& folder, const std::string& fileName);
// A file that could not be moved into the folder, which holds another file of its name.
void ReportBothKept(const std::string& folder, const std::string& fileName);

} // namespace qelm
