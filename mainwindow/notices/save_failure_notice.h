#pragma once
// Tells the user of failed saves of the archive's record and catalogue files: once per folder,
// on the GUI thread whichever thread saved, with the folder and the system's reason; a record
// whose file could not be read once for that file; files a move kept beside another of their
// name each once, those reported together in one box; a failed edit of the user's each time.
#include "archive/save_failures.h"

#include <QObject>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace qelm {

class TSaveFailureNotice final : public QObject, public TSaveFailureSink {
public:
    using TTell = std::function<void(const std::string& text)>;

    // Registered as the save-failure sink while it lives; `tell` shows the text.
    TSaveFailureNotice(QObject* owner, TTell tell);
    ~TSaveFailureNotice() override;

    void SaveFailed(const TSaveFailure& failure) override;
    // The folder, the system's reason and the program's hint, as lines of a message box.
    static std::string NoticeText(const TSaveFailure& failure);
    // The files kept beside another of their name, as lines of a message box.
    static std::string KeptText(const std::vector<std::string>& files);

private:
    void Tell(const TSaveFailure& failure);
    void TellKept();

    TTell FTell;
    std::set<std::string> FToldFolders; // and files of unread records and of kept ones
    std::vector<std::string> FKept;
};

} // namespace qelm
