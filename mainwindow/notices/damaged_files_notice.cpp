#include "mainwindow/notices/damaged_files_notice.h"

#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"

#include <QMetaObject>

namespace qelm {

namespace {

// "The following files could be read only in part. Each is kept as it was, under its name with
// ".damaged" added:"
constexpr int ReadInPartText = 3790;
// "The key of the stored e-mail and FTP logins could not be used and is kept as %s. Please enter
// the stored logins again."
constexpr int LoginKeyText = 3791;
// A message box shows ten lines.
constexpr std::size_t ListedFiles = 8;

} // namespace

TDamagedFilesNotice::TDamagedFilesNotice(QObject* owner, TTell tell)
    : QObject(owner), FTell(std::move(tell)) {
    SetDamagedFileSink(this);
}

TDamagedFilesNotice::~TDamagedFilesNotice() {
    SetDamagedFileSink(nullptr);
}

void TDamagedFilesNotice::FileDamaged(const TDamagedFile& file) {
    QMetaObject::invokeMethod(
        this, [this, file] { Collect(file); }, Qt::QueuedConnection);
}

// The reports of one load are queued one after the other; the box waits for the last of them.
void TDamagedFilesNotice::Collect(const TDamagedFile& file) {
    if (!FTold.insert(file.File).second)
        return;
    FCollected.push_back(file);
    if (FCollected.size() == 1)
        QMetaObject::invokeMethod(
            this, [this] { TellCollected(); }, Qt::QueuedConnection);
}

void TDamagedFilesNotice::TellCollected() {
    const std::vector<TDamagedFile> files = std::move(FCollected);
    FCollected.clear();
    if (FTell)
        FTell(NoticeText(files));
}

std::string TDamagedFilesNotice::NoticeText(const std::vector<TDamagedFile>& files) {
    std::vector<std::string> keys, inPart;
    for (const TDamagedFile& file : files)
        (file.Kind == TDamagedFileKind::LoginKey ? keys : inPart).push_back(file.File);
    std::string text;
    const auto addLine = [&text](const std::string& line) { text += (text.empty() ? "" : "|") + line; };
    for (const std::string& key : keys)
        addLine(Format(LangText(LoginKeyText), LabelLiteral(key)));
    if (!inPart.empty())
        addLine(LangText(ReadInPartText));
    for (std::size_t i = 0; i < inPart.size() && i <= ListedFiles; ++i)
        addLine(i < ListedFiles ? LabelLiteral(inPart[i]) : "...");
    return text;
}

} // namespace qelm
