#pragma once
// Sending one prepared message over SMTP with libcurl: TLS (STARTTLS) whenever the server offers
// it, checked against the CA file or the system's store, never plain after a failed set-up; the
// login only when a user name is given.

#include "platform/net/net_result.h"

#include <functional>
#include <string>
#include <vector>

namespace qelm {

struct TSmtpConnection {
    std::string Host;
    int Port = 25;
    int ConnectTimeoutMs = 10000;
    // Empty: no authentication.
    std::string UserName;
    std::string Password;
    // Tests only: the CA that signed the server's certificate.
    std::string CaFile;
};

// Sends the RFC 5322 message from the sender's address to each recipient address (one RCPT TO
// each); the pump runs between short polls.
TNetResult SendSmtpMessage(const TSmtpConnection& connection, const std::string& senderAddress,
                           const std::vector<std::string>& recipientAddresses, const std::string& message,
                           const std::function<void()>& pump);

} // namespace qelm
