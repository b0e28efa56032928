#pragma once
// The one error box of a failed mail send, built from how the SMTP client ended.

#include "platform/net/net_result.h"

#include <string>

namespace qelm {

// Every CR becomes the message box's line break "|", every LF a blank.
std::string FlattenLineBreaks(const std::string& text);

// A reply code of 400 or more is the server's refusal, told with a hint by code and the reply
// line; an unknown host and other socket failures are told as such; anything else (TLS) with
// the client's text.
std::string MailErrorText(const TNetResult& result);

} // namespace qelm
