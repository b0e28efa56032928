#pragma once
// Tells the user of the files found damaged and kept (settings, branches, profiles, comments, the
// key of the stored logins): each file once, on the GUI thread, the reports that arrive together
// in one box.
#include "startup/damaged_files.h"

#include <QObject>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace qelm {

class TDamagedFilesNotice final : public QObject, public TDamagedFileSink {
public:
    using TTell = std::function<void(const std::string& text)>;

    // Registered as the damaged-file sink while it lives, taking the reports made before it.
    TDamagedFilesNotice(QObject* owner, TTell tell);
    ~TDamagedFilesNotice() override;

    void FileDamaged(const TDamagedFile& file) override;
    // The lines of one message box for the files.
    static std::string NoticeText(const std::vector<TDamagedFile>& files);

private:
    void Collect(const TDamagedFile& file);
    void TellCollected();

    TTell FTell;
    std::set<std::string> FTold;
    std::vector<TDamagedFile> FCollected;
};

} // namespace qelm
