/*
 * Performs form posts and file downloads over HTTP, each on a TCurlSession of its own, so no
 * option carries over from one request to the next. SetCommonOptions applies the rules both share,
 * then each method adds its time limits and a sink that libcurl's write callback fills. The sinks
 * enforce the size limits by accepting fewer bytes than offered, which makes libcurl fail the
 * transfer. They live on the stack of the method that waits in Perform, so they last as long as
 * the callbacks need them.
 */
#include "platform/net/http_client.h"
#include "platform/net/curl_session.h"
#include <cstdio>
#include <curl/curl.h>

namespace qelm {

namespace {

// Where the bytes of an answer go, up to a limit; a short count from a callback ends the transfer.
struct TTextSink {
    std::string& Text;
    std::int64_t Limit;
};

struct TFileSink {
    std::FILE* File;
    std::int64_t Limit;
    std::int64_t Written = 0;
};

std::size_t AppendText(char* data, std::size_t size, std::size_t count, void* target) {
    auto& sink = *static_cast<TTextSink*>(target);
    // The size is checked before appending, so an answer of exactly Limit bytes passes, and the
    // chunk that would go over adds nothing.
    if (std::int64_t(sink.Text.size() + size * count) > sink.Limit)
        return 0;
    sink.Text.append(data, size * count);
    return size * count;
}

std::size_t WriteFile(char* data, std::size_t size, std::size_t count, void* target) {
    auto& sink = *static_cast<TFileSink*>(target);
    // Counts the chunk before writing it, so a chunk that crosses the limit never reaches the
    // file.
    sink.Written += std::int64_t(size * count);
    if (sink.Written > sink.Limit)
        return 0;
    // fwrite returns items, libcurl wants bytes, hence the factor. A short write on a full disk
    // gives a smaller number and ends the transfer.
    return std::fwrite(data, size, count, sink.File) * size;
}

// libcurl passes the total first, TProgress takes the received bytes first. A nonzero return
// aborts the transfer; an empty function lets it run on.
int Progress(void* callback, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& progress = *static_cast<const THttpClient::TProgress*>(callback);
    return progress && !progress(received, total) ? 1 : 0;
}

std::string Escaped(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), int(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

} // namespace

THttpClient::THttpClient(std::function<void()> pump) : FPump(std::move(pump)) {}

// Fields {"a", "1 2"} and {"b", "x&y"} give "a=1%202&b=x%26y"; without the escaping, the "&" in
// the second value would start a new field.
std::string THttpClient::FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + name + "=" + Escaped(value);
    return body;
}

void THttpClient::SetCommonOptions(TCurlSession& session, const std::string& url) const {
    CURL* easy = session.Easy();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Without this, libcurl would treat an error page as a successful answer and hand its text to
    // the caller.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 asks that the certificate names the host in the URL, on top of the chain check above.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!CaFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, CaFile.c_str());
}

TNetResult THttpClient::PostForm(const std::string& url,
                                 const std::vector<std::pair<std::string, std::string>>& fields,
                                 std::string& body) {
    body.clear();
    TCurlSession session(FPump);
    SetCommonOptions(session, url);
    CURL* easy = session.Easy();
    const std::string sent = FormBody(fields);
    // Makes the request a POST and has libcurl keep its own copy of the body.
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, sent.c_str());
    // A redirect after a POST asks again with the same form.
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, long(CURL_REDIR_POST_ALL));
    // Covers the request from connecting to the last byte, so the connect timeout counts within
    // it.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, PostTimeoutMs);
    TTextSink sink{body, MaxAnswerBytes};
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendText);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    TNetResult result = session.Perform();
    // Bytes that arrived before a failure are thrown away, so `body` holds either a whole answer
    // or nothing.
    if (!result.Ok())
        body.clear();
    return result;
}

TNetResult THttpClient::Download(const std::string& url, const std::string& file, const TProgress& progress) {
    // Opened before the session, so an unwritable path fails without network traffic. "wb" empties
    // an existing file at once, even if the download fails later.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        TNetResult result;
        result.Error = TNetError::Other;
        result.Text = "cannot write " + file;
        return result;
    }
    TCurlSession session(FPump);
    SetCommonOptions(session, url);
    CURL* easy = session.Easy();
    // Less than one byte a second for StallSeconds ends the download. There is no limit on the
    // whole time, so a slow but steady transfer can finish.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    TFileSink sink{out, MaxDownloadBytes};
    // Refuses a file whose announced size is too large before its bytes are fetched; the count in
    // WriteFile covers answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxDownloadBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteFile);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // libcurl calls the progress function only when NOPROGRESS is off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &progress);
    TNetResult result = session.Perform();
    // fclose stands first in the condition so that it runs after a failed transfer too. Its error
    // is reported only when the transfer succeeded, which keeps the earlier cause.
    if (std::fclose(out) != 0 && result.Ok()) {
        result.Error = TNetError::Other;
        result.Text = "cannot write " + file;
    }
    return result;
}

} // namespace qelm
