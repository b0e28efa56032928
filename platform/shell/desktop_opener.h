#pragma once
// The desktop's opener, watched: links, mail addresses, folders and files go to xdg-open, whose
// failure (no browser, no mail program, nothing to open the file with) shows only in its exit
// status. It runs on its own, so the window never waits for the program it starts.
#include <QObject>
#include <QUrl>
#include <functional>

namespace qelm {

class TDesktopOpener : public QObject {
    Q_OBJECT
public:
    // The handler of http, https, mailto and file links while it lives; `failed` runs on the GUI
    // thread with whether the target was a mail address.
    explicit TDesktopOpener(std::function<void(bool mail)> failed);
    ~TDesktopOpener() override;

public Q_SLOTS:
    void Open(const QUrl& url);

private:
    std::function<void(bool mail)> FFailed;
};

} // namespace qelm
