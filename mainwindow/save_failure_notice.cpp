#include "mainwindow/save_failure_notice.h"

#include "startup/languages.h"
#include "startup/markup_literal.h"

#include <QMetaObject>

namespace qelm {

namespace {

// "Check whether there is enough space left on the destination drive and that the media is not
// write protected."
constexpr int SpaceAndProtectionHint = 1792;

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

std::string TSaveFailureNotice::NoticeText(const TSaveFailure& failure) {
    if (failure.Unread)
        return LabelLiteral(failure.Folder + failure.FileName) + "|" + failure.Reason();
    return LabelLiteral(failure.Folder) + "|" + failure.Reason() + "|" + LangText(SpaceAndProtectionHint);
}

// An unread record is told once for its file, as another record of the folder may be unread too.
void TSaveFailureNotice::Tell(const TSaveFailure& failure) {
    const std::string told = failure.Unread ? failure.Folder + failure.FileName : failure.Folder;
    if (!FToldFolders.insert(told).second || !FTell)
        return;
    FTell(NoticeText(failure));
}

} // namespace qelm
