#pragma once
// One libcurl easy handle driven through its own multi handle on the calling thread: the caller
// keeps its window alive through a pump called between short polls, and requests made one after
// the other reuse the multi handle's connection, so a login happens once per session.

#include "platform/net/net_result.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

typedef void CURL;
typedef void CURLM;

namespace qelm {

class TCurlSession {
public:
    explicit TCurlSession(std::function<void()> pump);
    ~TCurlSession();
    TCurlSession(const TCurlSession&) = delete;
    TCurlSession& operator=(const TCurlSession&) = delete;

    // The easy handle to set options on before Perform; options stay set between requests.
    CURL* Easy() const { return FEasy; }
    // Runs the request set on Easy() to its end.
    TNetResult Perform();
    // The server's reply lines of the last request, in order.
    const std::vector<std::string>& Replies() const { return FReplies; }
    // TLS whenever the server offers it, with peer and host checked; never plain after a failed
    // TLS set-up. An empty CA file means the system's store.
    void RequireVerifiedTlsWhenOffered(const std::string& caFile);

private:
    friend struct TCurlCallbacks;
    // Bytes the server sent on the control connection; its reply lines end in CRLF.
    void ReplyBytes(const char* data, std::size_t size);
    TNetResult ResultOf(int code) const;

    std::function<void()> FPump;
    CURLM* FMulti = nullptr;
    CURL* FEasy = nullptr;
    char FErrorBuffer[256] = {};
    std::string FReplyLine;
    std::vector<std::string> FReplies;
};

} // namespace qelm
