#pragma once
// The mail the program sends itself, built with GMime in UTF-8: sender, recipients, subject,
// body lines and file attachments.

#include <string>
#include <vector>

namespace qelm {

struct TMailContent {
    // One address, possibly with a display name.
    std::string Sender;
    // An address list as RFC 5322 writes it: "a@x.example, Office <b@y.example>".
    std::string Recipients;
    std::string Subject;
    std::vector<std::string> BodyLines;
    // Full paths; each attached under its own file name.
    std::vector<std::string> Attachments;
};

// The bare addresses (addr-specs) of an address list, groups opened, in order.
std::vector<std::string> ParseAddressList(const std::string& text);

struct TBuiltMail {
    // The message with CRLF line ends; empty when it could not be built.
    std::string Message;
    // Why not, when not.
    std::string Error;
};
TBuiltMail BuildMailMessage(const TMailContent& content);

} // namespace qelm
