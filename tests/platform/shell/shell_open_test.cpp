/*
 * Checks which links, mail addresses, folders and help pages are handed to the desktop and which
 * are refused. A recorder registers itself with QDesktopServices for the URL schemes used here, so
 * an accepted target ends up in its list. The tests compare both the returned result and the
 * recorded URLs, since a refused target must not reach the desktop either.
 */
#include "platform/shell/shell_open.h"
#include "tests/support/temp_dir.h"
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Takes the place of the desktop's handlers, so that nothing is started.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // The refused schemes are registered too, so that a target let through by mistake is recorded
    // and not started. Qt calls the slot by its name, so renaming Open without changing this text
    // would compile but record nothing.
    UrlRecorder() {
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "ftp"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    // The handlers must be removed before the object goes, or QDesktopServices would keep pointing
    // at it.
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "ftp"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> Opened;
public Q_SLOTS:
    void Open(const QUrl& url) { Opened << url; }
};

TEST(ShellOpen, LinksOpenOnlyAsWebOrMailUrls) {
    UrlRecorder recorder;
    struct Case {
        const char* Target;
        bool Opens;
    } cases[] = {
        {"https://example.org/update", true},
        {"http://example.org", true},
        {"mailto:office@example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///bin/sh", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(OpenLink(k.Target), k.Opens) << k.Target;
    // Matches the four rows marked true. A refused link that was still passed on would raise the
    // count.
    EXPECT_EQ(recorder.Opened.size(), 4);
}

TEST(ShellOpen, MailAddressesBecomePlainMailtoUrls) {
    UrlRecorder recorder;
    EXPECT_TRUE(OpenMailAddress(" office@example.org "));
    // In a mailto URL a "?" starts further fields such as attachments, and a comma adds a second
    // recipient, so neither is accepted in an address.
    EXPECT_FALSE(OpenMailAddress("a@example.org?attach=/etc/passwd"));
    EXPECT_FALSE(OpenMailAddress("a@example.org, b@example.org"));
    EXPECT_FALSE(OpenMailAddress(""));
    // Stops the test here if the list is empty, as the next line reads its first entry.
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_EQ(recorder.Opened[0].toString(), "mailto:office@example.org");
}

TEST(ShellOpen, FoldersAndHelpPagesOpenOnlyWhenTheyAreWhatTheySeem) {
    UrlRecorder recorder;
    test::TTempDir dir;
    QString root = QString::fromStdString(dir.Path().string());
    QDir().mkpath(root + "/help");
    // Both files exist and are empty, so run.sh can be refused only for what it is, not for being
    // missing.
    for (const char* name : {"/help/36_driver_loglist.htm", "/help/run.sh"}) {
        QFile f(root + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::string base = dir.Path().string();
    EXPECT_TRUE(OpenFolder(base + "/help"));
    EXPECT_FALSE(OpenFolder(base + "/help/run.sh"));
    EXPECT_FALSE(OpenFolder(base + "/missing"));
    EXPECT_TRUE(OpenHtmlFile(base + "/help/36_driver_loglist.htm"));
    EXPECT_FALSE(OpenHtmlFile(base + "/help/run.sh"));
    EXPECT_FALSE(OpenHtmlFile(base + "/help/missing.htm"));
    ASSERT_EQ(recorder.Opened.size(), 2);
    // The folder was opened first, so entry 1 is the help page.
    EXPECT_TRUE(recorder.Opened[1].isLocalFile());
}

} // namespace
} // namespace qelm

#include "shell_open_test.moc"
