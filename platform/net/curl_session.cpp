/*
 * Runs curl requests one at a time while a caller's pump keeps getting its turn, and gathers the
 * server's replies on the way. Perform clears the previous request's state, drives the multi
 * handle until the transfer ends and lets ResultOf build the outcome. Meanwhile the debug callback
 * feeds incoming header bytes to ReplyBytes, which splits them into the lines that ReplyOf later
 * searches.
 */
#include "platform/net/curl_session.h"

#include <curl/curl.h>
#include <mutex>

namespace qelm {

namespace {

constexpr long PollMs = 20;

void InitCurl() {
    // The global set-up must come before other libcurl use, and several threads may make their
    // first session at once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

TNetError ErrorOf(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return TNetError::None;
    case CURLE_COULDNT_RESOLVE_HOST:
        return TNetError::HostNotFound;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
        return TNetError::Socket;
    case CURLE_LOGIN_DENIED:
        return TNetError::LoginDenied;
    default:
        return TNetError::Other;
    }
}

// The last reply line of that code: the closing QUIT's reply must not hide the refusal.
std::string ReplyOf(long code, const std::vector<std::string>& replies) {
    const std::string prefix = std::to_string(code);
    // With code 550 and the replies "550 unknown user" and "221 bye", the backward walk passes 221
    // and returns the 550 line.
    for (auto line = replies.rbegin(); line != replies.rend(); ++line)
        if (line->starts_with(prefix))
            return *line;
    return replies.empty() ? std::string() : replies.back();
}

} // namespace

struct TCurlCallbacks {
    static int Debug(CURL*, curl_infotype type, char* data, std::size_t size, void* self) {
        if (type == CURLINFO_HEADER_IN)
            static_cast<TCurlSession*>(self)->ReplyBytes(data, size);
        return 0;
    }
};

TCurlSession::TCurlSession(std::function<void()> pump) : FPump(std::move(pump)) {
    InitCurl();
    FMulti = curl_multi_init();
    FEasy = curl_easy_init();
    // libcurl keeps this pointer and the one to the session set below, so the object must stay at
    // its address.
    curl_easy_setopt(FEasy, CURLOPT_ERRORBUFFER, FErrorBuffer);
    curl_easy_setopt(FEasy, CURLOPT_NOSIGNAL, 1L);
    // Verbose only feeds the debug function, which keeps the server's replies.
    curl_easy_setopt(FEasy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(FEasy, CURLOPT_DEBUGFUNCTION, &TCurlCallbacks::Debug);
    curl_easy_setopt(FEasy, CURLOPT_DEBUGDATA, this);
}

TCurlSession::~TCurlSession() {
    curl_easy_cleanup(FEasy);
    curl_multi_cleanup(FMulti);
}

void TCurlSession::RequireVerifiedTlsWhenOffered(const std::string& caFile) {
    curl_easy_setopt(FEasy, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(FEasy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(FEasy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty())
        curl_easy_setopt(FEasy, CURLOPT_CAINFO, caFile.c_str());
}

void TCurlSession::ReplyBytes(const char* data, std::size_t size) {
    // Bytes can arrive split anywhere: "250 O" and then "K" with CRLF still give the one line "250
    // OK", as the rest waits in FReplyLine.
    FReplyLine.append(data, size);
    for (std::size_t end; (end = FReplyLine.find('\n')) != std::string::npos;) {
        std::string line = FReplyLine.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        FReplyLine.erase(0, end + 1);
        if (!line.empty())
            FReplies.push_back(line);
    }
}

TNetResult TCurlSession::Perform() {
    FErrorBuffer[0] = 0;
    FReplyLine.clear();
    FReplies.clear();
    curl_multi_add_handle(FMulti, FEasy);
    // Stays the result when the loop breaks before the transfer reports its own.
    CURLcode code = CURLE_FAILED_INIT;
    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(FMulti, &running) != CURLM_OK)
            break;
        // Returns early on socket activity, otherwise after 20 ms, so a silent server does not
        // hold up the pump.
        if (running > 0)
            curl_multi_poll(FMulti, nullptr, 0, PollMs, nullptr);
        if (FPump)
            FPump();
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(FMulti, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == FEasy)
            code = message->data.result;
    // Taken out so that the next Perform can add it again; the connection stays with the multi
    // handle for reuse.
    curl_multi_remove_handle(FMulti, FEasy);
    return ResultOf(code);
}

TNetResult TCurlSession::ResultOf(int code) const {
    TNetResult result;
    result.Error = ErrorOf(CURLcode(code));
    long reply = 0;
    curl_easy_getinfo(FEasy, CURLINFO_RESPONSE_CODE, &reply);
    result.ReplyCode = reply;
    result.LastReply = ReplyOf(reply, FReplies);
    // The buffer may stay empty on failure, and the general text for the code then serves.
    if (!result.Ok())
        result.Text = FErrorBuffer[0] ? FErrorBuffer : curl_easy_strerror(CURLcode(code));
    return result;
}

} // namespace qelm
