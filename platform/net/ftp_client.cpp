/*
 * Turns folder and file operations into libcurl FTP requests that share one easy handle, so an
 * option set for one request stays in force for the next. Transfers go through PathOf and UrlOf
 * into Request, while single commands such as DELE go through Command, which attaches them to a
 * Visit that moves no file. Because the handle outlives each call, options that point at a
 * caller's local data are reset before the method returns. Names pass UnsafeNames before a path or
 * command is made from them. ReadFeatures has to run before List for MLSD to be used; until then
 * LIST is asked for.
 */
#include "platform/net/ftp_client.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <curl/curl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <strings.h>
#include <unistd.h>

namespace qelm {

namespace {

struct TUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose, which
// does not accept null.
struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libcurl allocates the escaped text, so it is copied and then released with curl_free. A failed
// escape gives an empty string.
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

constexpr int ConnectTimeoutMs = 10000;

// FTP commands are lines, so a CR or LF inside a name would end the command early and turn the
// rest into another one. The cast matters where char is signed: the bytes of a UTF-8 name would be
// negative there and count as below 0x20.
bool HoldsControlCharacter(const std::string& name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Refused before any command is built from them; the text names the piece.
TNetResult UnsafeNames(const std::vector<std::string>& folders, const std::string& fileName) {
    // The file name is checked as one more piece after the folders; callers that have only folders
    // pass "", which holds no character to refuse.
    std::vector<std::string> pieces = folders;
    pieces.push_back(fileName);
    for (const std::string& piece : pieces)
        if (HoldsControlCharacter(piece)) {
            TNetResult result = LocalFailure("Control character in the name " + piece);
            result.Error = TNetError::UnsafeName;
            return result;
        }
    return {};
}

} // namespace

TFtpClient::TFtpClient(const TFtpConnection& connection, std::function<void()> pump)
    : FConnection(connection), FSession(std::move(pump)) {
    // These options are set once and hold for each later request on the handle. libcurl copies
    // string options, so the c_str() pointers need not outlive the calls.
    CURL* easy = FSession.Easy();
    curl_easy_setopt(easy, CURLOPT_USERNAME, FConnection.UserName.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, FConnection.Password.c_str());
    curl_easy_setopt(easy, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    // MULTICWD walks the path with one CWD for each piece. Together with the option below, a
    // folder that cannot be entered is made with MKD and tried again, which is how EnterFolder and
    // Upload create missing folders.
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
    curl_easy_setopt(easy, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
    // A silent server would otherwise hold the waiting window for minutes.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(ConnectTimeoutMs));
    // This option counts whole seconds, unlike the one above: 10000 ms becomes 10.
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(ConnectTimeoutMs / 1000));
    FSession.RequireVerifiedTlsWhenOffered(FConnection.CaFile);
}

// Folders {"www", "my pics"} and file "a.txt" give "/%2F/www/my%20pics/a.txt". An empty file name
// leaves the path ending in "/", so libcurl takes each piece as a folder to enter.
std::string TFtpClient::PathOf(const std::vector<std::string>& folders, const std::string& fileName) {
    // "%2F" as the first piece starts the walk at the server's root, not at the login folder.
    std::string path = "/%2F/";
    for (const std::string& folder : folders)
        path += Escaped(folder) + "/";
    return path + Escaped(fileName);
}

// Builds the URL piece by piece so that libcurl checks the host instead of it being pasted into a
// string. The path has to come in escaped already, since flag 0 asks for no encoding. An empty
// result is the failure signal that Request looks for.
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
    // The text belongs to libcurl's allocator and is copied before curl_free.
    std::string result = text;
    curl_free(text);
    return result;
}

TNetResult TFtpClient::Request(const std::string& url) {
    // The empty URL from UrlOf ends here as HostNotFound, before any connection is tried. Upload
    // relies on that code to leave out its clean-up.
    if (url.empty()) {
        TNetResult result = LocalFailure("Bad server name: " + FConnection.Host);
        result.Error = TNetError::HostNotFound;
        return result;
    }
    curl_easy_setopt(FSession.Easy(), CURLOPT_URL, url.c_str());
    return FSession.Perform();
}

// Both options are set each time, because an earlier Upload or Receive may have left the handle in
// another mode. NOBODY makes libcurl log in and walk the path without opening a transfer.
TNetResult TFtpClient::Visit(const std::string& path) {
    CURL* easy = FSession.Easy();
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    return Request(UrlOf(path));
}

TNetResult TFtpClient::Connect() {
    // "/" holds no folder piece, so the request ends after the login without a CWD.
    return Visit("/");
}

TNetResult TFtpClient::EnterFolder(const std::vector<std::string>& folders) {
    if (TNetResult refused = UnsafeNames(folders, ""); !refused.Ok())
        return refused;
    return Visit(PathOf(folders, ""));
}

namespace {

// ".name.XXXXXX": the local archive's own pattern for files still being written.
std::string TemporaryNameFor(const std::string& fileName) {
    // sizeof counts the terminating null, so the index below is taken modulo 62 and the null is
    // never picked. "a.txt" becomes something like ".a.txt.k3ZfQ9".
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = "." + fileName + ".";
    for (int i = 0; i < 6; ++i)
        name += Letters[random() % (sizeof Letters - 1)];
    return name;
}

} // namespace

// Opens the file before any network work, sends it, and lets the same request rename it. The
// remote name is the last piece of localPath.
TNetResult TFtpClient::Upload(const std::vector<std::string>& folders, const std::string& localPath) {
    const std::string name = std::filesystem::path(localPath).filename().string();
    if (TNetResult refused = UnsafeNames(folders, name); !refused.Ok())
        return refused;
    std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(localPath.c_str(), "rb"));
    if (!file)
        return LocalFailure("Cannot open " + localPath);
    std::error_code error;
    const auto size = std::filesystem::file_size(localPath, error);
    // Sent under a temporary name and renamed when complete, so a broken transfer never leaves a
    // short file under the final name.
    const std::string temporary = TemporaryNameFor(name);
    // The bare names work because the walk has left the connection in the target folder. RNFR must
    // come directly before RNTO, and libcurl sends the post-transfer commands only after the
    // transfer succeeded.
    curl_slist* rename = curl_slist_append(nullptr, ("RNFR " + temporary).c_str());
    rename = curl_slist_append(rename, ("RNTO " + name).c_str());
    CURL* easy = FSession.Easy();
    curl_easy_setopt(easy, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READDATA, file.get());
    // When the size cannot be read, -1 tells libcurl that it is unknown, and the upload still goes
    // ahead.
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(error ? -1 : curl_off_t(size)));
    curl_easy_setopt(easy, CURLOPT_POSTQUOTE, rename);
    const TNetResult result = Request(UrlOf(PathOf(folders, temporary)));
    // libcurl keeps the pointer to the list and does not copy it, so the option is cleared before
    // the list is freed. READDATA is cleared for the same reason: the file closes when this method
    // returns.
    curl_easy_setopt(easy, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(rename);
    curl_easy_setopt(easy, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 0L);
    // Removes the partial or unrenamed temporary file. After a Socket or HostNotFound error the
    // delete is not tried, as it would need the same server again. Its own result is dropped, so
    // the caller sees why the upload failed.
    if (!result.Ok() && result.Error != TNetError::Socket && result.Error != TNetError::HostNotFound)
        Delete(folders, temporary);
    return result;
}

} // namespace qelm

namespace qelm {

namespace {

// The path from the root, "/" between the pieces, for commands sent as they stand.
std::string PlainPath(const std::vector<std::string>& folders, const std::string& fileName) {
    std::string path;
    for (const std::string& folder : folders)
        path += "/" + folder;
    // Folders {"a", "b"} give "/a/b", with file "x" they give "/a/b/x"; no folders give "/" alone,
    // or "/x" with the file.
    return fileName.empty() ? (path.empty() ? "/" : path) : path + "/" + fileName;
}

// Lets a std::function serve as libcurl's C write callback: `self` is the TSink given as
// WRITEDATA. Returning 0 for a chunk that holds bytes makes libcurl stop with a write error.
struct TSink {
    std::function<bool(const char*, std::size_t)> Take;
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        return static_cast<TSink*>(self)->Take(data, size * count) ? size * count : 0;
    }
};

// Feature lines in a FEAT reply start with one blank, which tells them from the status lines. Only
// the start of the line is compared, ignoring case, so " MLST type*;size*;" matches "MLST".
bool HasFeature(const std::vector<std::string>& replies, const std::string& name) {
    for (const std::string& line : replies)
        if (line.size() > name.size() && line[0] == ' ' &&
            strncasecmp(line.c_str() + 1, name.c_str(), name.size()) == 0)
            return true;
    return false;
}

} // namespace

// Quoted commands run after the login and before the rest of the request, and an error reply fails
// the whole request. The command goes out as it stands, so callers check the names first.
TNetResult TFtpClient::Command(const std::string& command) {
    curl_slist* list = curl_slist_append(nullptr, command.c_str());
    curl_easy_setopt(FSession.Easy(), CURLOPT_QUOTE, list);
    const TNetResult result = Visit("/");
    // Left in place, the list would be sent again by the next request, and from freed memory.
    curl_easy_setopt(FSession.Easy(), CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(list);
    return result;
}

TNetResult TFtpClient::ReadFeatures() {
    const TNetResult result = Command("FEAT");
    // A server announces MLSD under the name MLST, as FEAT has no separate line for it. After a
    // failed request both flags become false, so List falls back to LIST.
    FHasMlsd = result.Ok() && HasFeature(FSession.Replies(), "MLST");
    FHasMfmt = result.Ok() && HasFeature(FSession.Replies(), "MFMT");
    return result;
}

TNetResult TFtpClient::ChangeFolder(const std::vector<std::string>& folders) {
    CURL* easy = FSession.Easy();
    // Switches folder creation off for this one walk, then back on for the uploads that depend on
    // it.
    curl_easy_setopt(easy, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
    const TNetResult result = EnterFolder(folders);
    curl_easy_setopt(easy, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
    return result;
}

TNetResult TFtpClient::MakeFolder(const std::vector<std::string>& folders) {
    if (TNetResult refused = UnsafeNames(folders, ""); !refused.Ok())
        return refused;
    return Command("MKD " + PlainPath(folders, ""));
}

TNetResult TFtpClient::Delete(const std::vector<std::string>& folders, const std::string& fileName) {
    if (TNetResult refused = UnsafeNames(folders, fileName); !refused.Ok())
        return refused;
    return Command("DELE " + PlainPath(folders, fileName));
}

TNetResult TFtpClient::SetModified(const std::vector<std::string>& folders, const std::string& fileName,
                                   std::int64_t modified) {
    if (TNetResult refused = UnsafeNames(folders, fileName); !refused.Ok())
        return refused;
    const std::time_t time = std::time_t(modified);
    std::tm utc{};
    gmtime_r(&time, &utc);
    // The stamp takes 14 digits and the null: 1700000000 becomes "20231114221320". MFMT expects
    // UTC, hence gmtime_r and not localtime_r.
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &utc);
    return Command(std::string("MFMT ") + stamp + " " + PlainPath(folders, fileName));
}

// A null listCommand fetches the file that the path names; otherwise the command replaces
// libcurl's own listing command and the path should end in "/".
TNetResult TFtpClient::Receive(const std::string& path, const char* listCommand,
                               const std::function<bool(const char*, std::size_t)>& sink) {
    TSink target{sink};
    CURL* easy = FSession.Easy();
    curl_easy_setopt(easy, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, listCommand);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TSink::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &target);
    const TNetResult result = Request(UrlOf(path));
    // `target` lives on this stack frame and the custom command would change the next transfer, so
    // all three options go back to their defaults.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, nullptr);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, nullptr);
    return result;
}

TNetResult TFtpClient::List(const std::vector<std::string>& folders, std::vector<TFtpItem>& items) {
    items.clear();
    if (TNetResult refused = UnsafeNames(folders, ""); !refused.Ok())
        return refused;
    std::string text;
    // The listing is collected whole before parsing, because a chunk can end in the middle of a
    // line. The command and the parser are picked by the same flag and must stay paired.
    const TNetResult result =
        Receive(PathOf(folders, ""), FHasMlsd ? "MLSD" : "LIST", [&](const char* data, std::size_t size) {
            text.append(data, size);
            return true;
        });
    if (result.Ok())
        items = FHasMlsd ? ParseMlsd(text) : ParseList(text, std::time(nullptr));
    return result;
}

TNetResult TFtpClient::Download(const std::vector<std::string>& folders, const std::string& fileName,
                                const std::string& localPath,
                                const std::function<bool(const std::string& file)>& accept, bool* refused) {
    if (TNetResult unsafe = UnsafeNames(folders, fileName); !unsafe.Ok())
        return unsafe;
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system and replaces the old file in one step. For "/d/a.txt" the pattern is
    // "/d/.a.txt.XXXXXX".
    std::string temporary = (std::filesystem::path(localPath).parent_path() /
                             ("." + std::filesystem::path(localPath).filename().string() + ".XXXXXX"))
                                .string();
    // mkstemp writes the chosen letters over the X's in `temporary`, so from here on the string
    // names the real file.
    const int handle = mkstemp(temporary.data());
    if (handle < 0)
        return LocalFailure("Cannot write " + localPath);
    std::unique_ptr<std::FILE, TFileCloser> file(fdopen(handle, "wb"));
    TNetResult result = Receive(PathOf(folders, fileName), nullptr, [&](const char* data, std::size_t size) {
        return std::fwrite(data, 1, size, file.get()) == size;
    });
    // Buffered bytes may fail to reach the disk only at the close, so its result counts. It also
    // has to come before `accept`, which reads the file by name. release() keeps the unique_ptr
    // from closing it twice.
    const bool closed = std::fclose(file.release()) == 0;
    std::error_code error;
    if (result.Ok() && !closed)
        result = LocalFailure("Cannot write " + localPath);
    // `accept` is asked only after a complete transfer. A failed transfer counts as taken, so
    // `refused` reports nothing but a "no" from `accept`; in that case the returned result is
    // still Ok.
    const bool taken = !result.Ok() || !accept || accept(temporary);
    if (refused)
        *refused = !taken;
    if (result.Ok() && taken)
        std::filesystem::rename(temporary, localPath, error);
    if (result.Ok() && error)
        result = LocalFailure("Cannot write " + localPath);
    // Reached after a failed transfer, a failed rename or a refusal; the file at localPath has not
    // been touched in these cases.
    if (!result.Ok() || !taken)
        std::filesystem::remove(temporary, error);
    return result;
}

} // namespace qelm
