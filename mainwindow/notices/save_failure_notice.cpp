#include "mainwindow/notices/save_failure_notice.h"

#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"

#include <QMetaObject>

namespace qelm {

namespace {

// "Check whether there is enough space left on the destination drive and that the media is not
// write protected."
constexpr int SpaceAndProtectionHint = 1792;
// "The backup folder already holds another file under each of these names; both files of each
// name are kept:"
constexpr int BothKeptText = 3820;
// "… and %d more"
constexpr int MoreText = 3794;
// A message box shows ten lines.
constexpr std::size_t ListedFiles = 8;

} // namespace

TSaveFailureNotice::TSaveFailureNotice(QObject* owner, TTell tell) : QObject(owner), FTell(std::move(tell)) {
    SetSaveFailureSink(this);
}

TSaveFailureNotice::~TSaveFailureNotice() {
    SetSaveFailureSink(nullptr);
}

// Saves run on worker threads too; the box belongs to the GUI thread, and a notice that goes
// first drops what is still queued for it.
void TSaveFailureNotice::SaveFailed(const TSaveFailure& failure) {
    QMetaObject::invokeMethod(
        this, [this, failure] { Tell(failure); }, Qt::QueuedConnection);
}

// The hint speaks of free space and write protection: no help for a refused access.
std::string TSaveFailureNotice::NoticeText(const TSaveFailure& failure) {
    if (failure.Unread)
        return LabelLiteral(failure.Folder + failure.FileName) + "|" + failure.Reason();
    const TSaveFailureKind kind = failure.Kind();
    const bool hinted = kind == TSaveFailureKind::DiskFull || kind == TSaveFailureKind::ReadOnly;
    return LabelLiteral(failure.Folder) + "|" + failure.Reason() +
           (hinted ? "|" + LangText(SpaceAndProtectionHint) : std::string());
}

std::string TSaveFailureNotice::KeptText(const std::vector<std::string>& files) {
    std::string text = LangText(BothKeptText);
    for (std::size_t i = 0; i < files.size() && i <= ListedFiles; ++i)
        text += "|" + (i < ListedFiles ? LabelLiteral(files[i])
                                       : Format(LangText(MoreText), static_cast<int>(files.size() - i)));
    return text;
}

// An unread record and a kept file are told once for their file, as another file of the folder
// may follow; kept files queued together wait for the last of them. A failed edit is told each
// time: the window has just taken the change back.
void TSaveFailureNotice::Tell(const TSaveFailure& failure) {
    const bool ofFile = failure.Unread || failure.BothKept;
    const std::string told = ofFile ? failure.Folder + failure.FileName : failure.Folder;
    if ((!FToldFolders.insert(told).second && !failure.Edit) || !FTell)
        return;
    if (!failure.BothKept)
        return FTell(NoticeText(failure));
    FKept.push_back(told);
    if (FKept.size() == 1)
        QMetaObject::invokeMethod(
            this, [this] { TellKept(); }, Qt::QueuedConnection);
}

void TSaveFailureNotice::TellKept() {
    const std::vector<std::string> kept = std::move(FKept);
    FKept.clear();
    if (FTell)
        FTell(KeptText(kept));
}

} // namespace qelm
