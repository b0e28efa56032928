/*
 * Takes over Qt's handling of web, mail and file links, so that QDesktopServices::openUrl ends in
 * Open, which starts xdg-open as a child process and returns without waiting. The result arrives
 * later through the process's signals, and both ways to fail meet in the one callback.
 */
#include "platform/shell/desktop_opener.h"
#include <QDesktopServices>
#include <QProcess>

namespace qelm {

namespace {

constexpr const char* Schemes[] = {"http", "https", "mailto", "file"};

} // namespace

TDesktopOpener::TDesktopOpener(std::function<void(bool mail)> failed) : FFailed(std::move(failed)) {
    for (const char* scheme : Schemes)
        QDesktopServices::setUrlHandler(scheme, this, "Open");
}

TDesktopOpener::~TDesktopOpener() {
    for (const char* scheme : Schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void TDesktopOpener::Open(const QUrl& url) {
    const bool mail = url.scheme().compare("mailto", Qt::CaseInsensitive) == 0;
    auto* opener = new QProcess(this);
    const auto fail = [this, mail] {
        if (FFailed)
            FFailed(mail);
    };
    connect(opener, &QProcess::errorOccurred, this, [opener, fail](QProcess::ProcessError error) {
        // A failed start brings no finished signal, so this handler has to report it and free the
        // process. A crash is followed by finished, and handling it here too would report it
        // twice.
        if (error != QProcess::FailedToStart)
            return;
        fail();
        opener->deleteLater();
    });
    connect(opener, &QProcess::finished, this, [opener, fail](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            fail();
        opener->deleteLater();
    });
    opener->setProgram("xdg-open");
    opener->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start();
}

} // namespace qelm
