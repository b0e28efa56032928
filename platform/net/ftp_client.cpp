#include "platform/net/ftp_client.h"

#include <cstdio>
#include <curl/curl.h>
#include <filesystem>
#include <memory>

namespace qelm {

namespace {

struct TUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string Escaped(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), int(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

TNetResult LocalFailure(const std::string& text) {
    TNetResult result;
    result.Error = TNetError::Other;
    result.Text = text;
    return result;
}

} // namespace

TFtpClient::TFtpClient(const TFtpConnection& connection, std::function<void()> pump)
    : FConnection(connection), FSession(std::move(pump)) {
    CURL* easy = FSession.Easy();
    curl_easy_setopt(easy, CURLOPT_USERNAME, FConnection.UserName.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, FConnection.Password.c_str());
    curl_easy_setopt(easy, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
    curl_easy_setopt(easy, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
    FSession.RequireVerifiedTlsWhenOffered(FConnection.CaFile);
}

std::string TFtpClient::PathOf(const std::vector<std::string>& folders, const std::string& fileName) {
    // "%2F" as the first piece starts the walk at the server's root, not at the login folder.
    std::string path = "/%2F/";
    for (const std::string& folder : folders)
        path += Escaped(folder) + "/";
    return path + Escaped(fileName);
}

std::string TFtpClient::UrlOf(const std::string& path) const {
    std::unique_ptr<CURLU, TUrlDeleter> url(curl_url());
    char* text = nullptr;
    const std::string port = std::to_string(FConnection.Port);
    if (curl_url_set(url.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_HOST, FConnection.Host.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PORT, port.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PATH, path.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return {};
    std::string result = text;
    curl_free(text);
    return result;
}

TNetResult TFtpClient::Request(const std::string& url) {
    if (url.empty()) {
        TNetResult result = LocalFailure("Bad server name: " + FConnection.Host);
        result.Error = TNetError::HostNotFound;
        return result;
    }
    curl_easy_setopt(FSession.Easy(), CURLOPT_URL, url.c_str());
    return FSession.Perform();
}

TNetResult TFtpClient::Visit(const std::string& path) {
    CURL* easy = FSession.Easy();
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    return Request(UrlOf(path));
}

TNetResult TFtpClient::Connect() {
    return Visit("/");
}

TNetResult TFtpClient::EnterFolder(const std::vector<std::string>& folders) {
    return Visit(PathOf(folders, ""));
}

TNetResult TFtpClient::Upload(const std::vector<std::string>& folders, const std::string& localPath) {
    std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(localPath.c_str(), "rb"));
    if (!file)
        return LocalFailure("Cannot open " + localPath);
    std::error_code error;
    const auto size = std::filesystem::file_size(localPath, error);
    CURL* easy = FSession.Easy();
    curl_easy_setopt(easy, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READDATA, file.get());
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(error ? -1 : curl_off_t(size)));
    const TNetResult result =
        Request(UrlOf(PathOf(folders, std::filesystem::path(localPath).filename().string())));
    curl_easy_setopt(easy, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 0L);
    return result;
}

} // namespace qelm
