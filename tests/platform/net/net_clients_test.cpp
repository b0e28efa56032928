// The FTP and SMTP clients refuse a server name that is not a host name before any request, so
// a setting cannot smuggle a user, a path or a second address into the URL.
#include "platform/net/ftp_client.h"
#include "platform/net/smtp_client.h"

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

} // namespace
} // namespace qelm
