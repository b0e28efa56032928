// The FTP and SMTP clients refuse a server name that is not a host name before any request, so
// a setting cannot smuggle a user, a path or a second address into the URL.
#include "platform/net/ftp_client.h"
#include "platform/net/smtp_client.h"

#include <functional>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(NetClients, AServerNameThatIsNoHostNameIsRefused) {
    for (const char* host : {"user@evil.example", "host/path", "a b", ""}) {
        TFtpClient ftp({host, 21, "qelm", "secret", {}}, nullptr);
        EXPECT_EQ(ftp.Connect().Error, TNetError::HostNotFound) << host;
        const TNetResult smtp = SendSmtpMessage({host, 25, 1000, {}, {}, {}}, "a@x.example", {"b@y.example"},
                                                "Subject: x\r\n\r\nx\r\n", nullptr);
        EXPECT_EQ(smtp.Error, TNetError::HostNotFound) << host;
    }
}

// A CR or LF would end the command and start one of the name's own: refused before anything is sent,
// so a client that sends (here to a port nobody listens on) fails otherwise.
TEST(NetClients, AFolderOrFileNameWithAControlCharacterIsRefusedBeforeAnyCommand) {
    TFtpClient ftp({"127.0.0.1", 1, "qelm", "secret", {}}, nullptr);
    const std::string local = ::testing::TempDir();
    std::vector<TFtpItem> items;
    using TFolders = std::vector<std::string>;
    // Each request with its folders and a file name; those without a file name take it as a folder.
    const std::function<TNetResult(TFolders, const std::string&)> requests[] = {
        [&](TFolders f, const std::string& n) { return ftp.Delete(f, n); },
        [&](TFolders f, const std::string& n) { return ftp.SetModified(f, n, 0); },
        [&](TFolders f, const std::string& n) { return ftp.Download(f, n, local + "/download.ddd"); },
        [&](TFolders f, const std::string& n) { return ftp.Upload(f, local + "/" + n); },
        [&](TFolders f, const std::string& n) { return ftp.MakeFolder((f.push_back(n), f)); },
        [&](TFolders f, const std::string& n) { return ftp.ChangeFolder((f.push_back(n), f)); },
        [&](TFolders f, const std::string& n) { return ftp.EnterFolder((f.push_back(n), f)); },
        [&](TFolders f, const std::string& n) { return ftp.List((f.push_back(n), f), items); },
    };
    for (const std::string& bad : {std::string("a\r\nDELE x"), std::string("a\nb"), std::string("a\0b", 3),
                                   std::string("\x1b"), std::string("a\x7f")}) {
        for (std::size_t i = 0; i < std::size(requests); ++i) {
            SCOPED_TRACE(testing::Message() << "request " << i << " " << testing::PrintToString(bad));
            EXPECT_EQ(requests[i]({"ok", bad}, "x.ddd").Error, TNetError::UnsafeName);
            EXPECT_EQ(requests[i]({"ok"}, bad).Error, TNetError::UnsafeName);
        }
    }
}

} // namespace
} // namespace qelm
