/*
 * Sends one prepared message through a curl session. SendSmtpMessage checks the host, sets the
 * transfer's options on the session's handle and lets Perform run it, while TMessageReader feeds
 * the message text to libcurl piece by piece. The recipient list and the reader are handed over as
 * bare pointers, so both must live until Perform returns.
 */
#include "platform/net/smtp_client.h"

#include "platform/net/curl_session.h"

#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <memory>

namespace qelm {

namespace {

struct TListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct TMessageReader {
    // Refers to the caller's string, which must not change during the transfer.
    const std::string& Message;
    std::size_t Sent = 0;

    // libcurl calls this until it returns 0, which ends the message. With 16384-byte buffers a
    // message of 40000 bytes goes out as 16384, 16384 and 7232 bytes, then 0.
    static std::size_t Read(char* buffer, std::size_t size, std::size_t count, void* self) {
        auto& reader = *static_cast<TMessageReader*>(self);
        const std::size_t part = std::min(size * count, reader.Message.size() - reader.Sent);
        std::memcpy(buffer, reader.Message.data() + reader.Sent, part);
        reader.Sent += part;
        return part;
    }
};

std::string Bracketed(const std::string& address) {
    return "<" + address + ">";
}

} // namespace

TNetResult SendSmtpMessage(const TSmtpConnection& connection, const std::string& senderAddress,
                           const std::vector<std::string>& recipientAddresses, const std::string& message,
                           const std::function<void()>& pump) {
    TCurlSession session(pump);
    CURL* easy = session.Easy();
    const std::string url = "smtp://" + connection.Host + ":" + std::to_string(connection.Port);
    // This handle serves only to check the host; the transfer itself uses the `url` string.
    std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // The server name must be a host and nothing more: no user, path or second URL in it.
    if (connection.Host.empty() ||
        curl_url_set(parsed.get(), CURLUPART_HOST, connection.Host.c_str(), 0) != CURLUE_OK) {
        TNetResult result;
        result.Error = TNetError::HostNotFound;
        result.Text = "Bad server name: " + connection.Host;
        return result;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(connection.ConnectTimeoutMs));
    session.RequireVerifiedTlsWhenOffered(connection.CaFile);
    if (!connection.UserName.empty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, connection.UserName.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, connection.Password.c_str());
    }
    const std::string sender = Bracketed(senderAddress);
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, sender.c_str());
    curl_slist* raw = nullptr;
    // curl_slist_append copies the text, so the bracketed temporary may vanish after each round.
    for (const std::string& address : recipientAddresses)
        raw = curl_slist_append(raw, Bracketed(address).c_str());
    std::unique_ptr<curl_slist, TListDeleter> recipients(raw);
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients.get());
    TMessageReader reader{message};
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &TMessageReader::Read);
    curl_easy_setopt(easy, CURLOPT_READDATA, &reader);
    // Upload mode makes libcurl send the mail and call Read; with recipients alone it would issue
    // a VRFY command instead.
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    return session.Perform();
}

} // namespace qelm
