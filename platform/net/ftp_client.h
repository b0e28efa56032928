#pragma once
// An FTP client on libcurl for uploads: passive, binary, files replaced, one login per client.
// TLS is used whenever the server offers it (AUTH TLS), checked against the CA file or the
// system's store; a failed TLS set-up ends the request before the login is sent. A folder or file
// name with a control character is refused (`TNetError::UnsafeName`) before any command is built.

#include "platform/net/curl_session.h"
#include "platform/net/ftp_listing.h"
#include "platform/net/net_result.h"

#include <cstdint>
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
    // Stores the local file under its own name in that folder, replacing one of that name: sent
    // under a temporary name ".name.XXXXXX" and renamed when complete.
    TNetResult Upload(const std::vector<std::string>& folders, const std::string& localPath);

    // Asks for the server's features (FEAT): MLSD listings, MFMT.
    TNetResult ReadFeatures();
    bool HasMlsd() const { return FHasMlsd; }
    bool HasMfmt() const { return FHasMfmt; }
    // From the server's root into each folder in turn; fails at one that does not exist.
    TNetResult ChangeFolder(const std::vector<std::string>& folders);
    // Makes the last folder of the path; the ones before must exist.
    TNetResult MakeFolder(const std::vector<std::string>& folders);
    // The folder's items by MLSD when the server offers it, else by LIST; empty after a failure.
    TNetResult List(const std::vector<std::string>& folders, std::vector<TFtpItem>& items);
    // The file goes to a temporary file beside the local path, renamed over it when complete and
    // `accept`, when given, takes the temporary file; a refused one is deleted and `refused` set.
    TNetResult Download(const std::vector<std::string>& folders, const std::string& fileName,
                        const std::string& localPath,
                        const std::function<bool(const std::string& file)>& accept = {},
                        bool* refused = nullptr);
    TNetResult Delete(const std::vector<std::string>& folders, const std::string& fileName);
    // The file's modification time on the server (MFMT), in seconds since 1970 UTC.
    TNetResult SetModified(const std::vector<std::string>& folders, const std::string& fileName,
                           std::int64_t modified);

private:
    // The escaped path from the root through the folders to the file.
    static std::string PathOf(const std::vector<std::string>& folders, const std::string& fileName);
    // The URL of the escaped path on the server; empty when the host is not one.
    std::string UrlOf(const std::string& path) const;
    TNetResult Request(const std::string& url);
    // A request that transfers no file: the login, the walk into a folder.
    TNetResult Visit(const std::string& path);
    // One command sent after the login, with a path from the root unescaped.
    TNetResult Command(const std::string& command);
    // The bytes of a listing or a file, handed to `sink`; false from it stops the transfer.
    TNetResult Receive(const std::string& path, const char* listCommand,
                       const std::function<bool(const char*, std::size_t)>& sink);

    TFtpConnection FConnection;
    TCurlSession FSession;
    bool FHasMlsd = false;
    bool FHasMfmt = false;
};

} // namespace qelm
