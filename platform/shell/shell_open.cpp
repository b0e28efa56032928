/*
 * Checks a link, mail address or path and passes what fits to QDesktopServices as a URL. When a
 * check fails the function returns false without asking the desktop. Otherwise the answer is that
 * of openUrl, which does not tell how the started program fared.
 */
#include "platform/shell/shell_open.h"
#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace qelm {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

bool IsAllowedUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == "mailto")
        return !url.path().isEmpty();
    return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

} // namespace

bool OpenLink(const std::string& url) {
    QUrl parsed(Q(url).trimmed(), QUrl::StrictMode);
    return parsed.isValid() && IsAllowedUrl(parsed) && QDesktopServices::openUrl(parsed);
}

bool OpenMailAddress(const std::string& address) {
    QString trimmed = Q(address).trimmed();
    // A plain address only: no second recipient, header or body smuggled in.
    if (trimmed.isEmpty() || trimmed.contains(QRegularExpression("[\\s?&,;:<>\"]")))
        return false;
    QUrl url;
    url.setScheme("mailto");
    url.setPath(trimmed);
    return QDesktopServices::openUrl(url);
}

bool OpenFolder(const std::string& path) {
    QFileInfo info(Q(path));
    // A relative path is resolved against the current directory first, since a file URL needs a
    // full path.
    return info.isDir() && QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool OpenDocument(const std::string& path) {
    QFileInfo info(Q(path));
    return info.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool OpenHtmlFile(const std::string& path) {
    QFileInfo info(Q(path));
    const QString suffix = info.suffix().toLower();
    // The suffix is what follows the last dot, so "a.html.txt" is refused.
    if (!info.isFile() || (suffix != "htm" && suffix != "html"))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace qelm
