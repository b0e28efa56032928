#pragma once
// HTTP and HTTPS requests on the pumped curl session: a form posted for its answer, a file
// downloaded with progress and cancel. Redirects stay on http and https (at most 10), TLS is
// verified, and a status of 400 or more fails the request.
#include "platform/net/net_result.h"
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qelm {

class TCurlSession;

class THttpClient {
public:
    // `pump` runs between the transfer's steps, so the window stays responsive.
    explicit THttpClient(std::function<void()> pump = {});

    // The fields URL-encoded, joined with "&", in their order.
    static std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields);
    // Posts the fields as a form; `body` gets the answer's text.
    TNetResult PostForm(const std::string& url,
                        const std::vector<std::pair<std::string, std::string>>& fields, std::string& body);
    // Received and total bytes (total 0 while unknown); false cancels the download.
    using TProgress = std::function<bool(std::int64_t received, std::int64_t total)>;
    // Writes the answer into `file`; on failure the file may hold a part.
    TNetResult Download(const std::string& url, const std::string& file, const TProgress& progress);

    // The CA file that verifies the servers; empty for the system's store.
    std::string CaFile;
    long ConnectTimeoutMs = 10000;
    // The whole form request.
    long PostTimeoutMs = 15000;
    // A download ends after this long without a byte.
    long StallSeconds = 30;
    // The largest answer of a form and the largest download; a longer one fails the request.
    std::int64_t MaxAnswerBytes = 64 * 1024;
    std::int64_t MaxDownloadBytes = std::int64_t(1) << 30;

private:
    void SetCommonOptions(TCurlSession& session, const std::string& url) const;

    std::function<void()> FPump;
};

} // namespace qelm
