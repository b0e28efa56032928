#pragma once
// An FTP client on libcurl for uploads: passive, binary, files replaced, one login per client.
// TLS is used whenever the server offers it (AUTH TLS), checked against the CA file or the
// system's store; a failed TLS set-up ends the request before the login is sent.

#include "platform/net/curl_session.h"
#include "platform/net/net_result.h"

#include <functional>
#include <string>
#include <vector>

namespace qelm {

struct TFtpConnection {
    std::string Host;
    int Port = 21;
    std::string UserName;
    std::string Password;
    // Tests only: the CA that signed the server's certificate.
    std::string CaFile;
};

class TFtpClient {
public:
    // The pump runs between short polls of every request.
    TFtpClient(const TFtpConnection& connection, std::function<void()> pump);

    // Connects and logs in.
    TNetResult Connect();
    // From the server's root, into each folder in turn, making those that cannot be entered.
    TNetResult EnterFolder(const std::vector<std::string>& folders);
    // Stores the local file under its own name in that folder, replacing one of that name.
    TNetResult Upload(const std::vector<std::string>& folders, const std::string& localPath);

private:
    // The escaped path from the root through the folders to the file.
    static std::string PathOf(const std::vector<std::string>& folders, const std::string& fileName);
    // The URL of the escaped path on the server; empty when the host is not one.
    std::string UrlOf(const std::string& path) const;
    TNetResult Request(const std::string& url);
    // A request that transfers no file: the login, the walk into a folder.
    TNetResult Visit(const std::string& path);

    TFtpConnection FConnection;
    TCurlSession FSession;
};

} // namespace qelm
