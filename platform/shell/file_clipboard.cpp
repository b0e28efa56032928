/*
 * Packs a list of local paths into one mime object in three forms and hands it to the clipboard,
 * which takes ownership of it.
 */
#include "platform/shell/file_clipboard.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QUrl>

namespace qelm {

QMimeData* FileListMimeData(const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    QStringList lines;
    for (const std::string& path : paths) {
        urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
        lines.append(QString::fromStdString(path));
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    QByteArray gnome = "copy";
    for (const QUrl& url : urls)
        gnome += "\n" + url.toEncoded();
    data->setData("x-special/gnome-copied-files", gnome);
    data->setText(lines.join("\n"));
    return data;
}

void FilesToClipboard(const std::vector<std::string>& paths) {
    QGuiApplication::clipboard()->setMimeData(FileListMimeData(paths));
}

} // namespace qelm
