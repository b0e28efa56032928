#pragma once

// Reading one driver message file with GMime; GMime stays inside the .cpp.

#include "archive/driver_messages.h"

#include <memory>
#include <string>

namespace qelm {

// The message of the file when it parses and has exactly one recipient whose address is
// `recipient`; nullptr otherwise. Sets every field but the read time, the flags and the name.
std::unique_ptr<TDriverMessage> ReadMessageFile(const std::string& file, const std::string& recipient);

// The body's lines with runs of blank lines reduced to one, each ended by CR LF, the whole trimmed.
std::string MessageBodyText(const std::string& text);

// The MIME text of a message for a driver, addressed to the driver key, sent by this program in
// the name of the user at this computer; `dateTime` is local time. Texts are UTF-8.
std::string BuildDriverMessageMime(const std::string& recipientName, const std::string& driverKey,
                                   const std::string& topic, double dateTime, const std::string& text);

} // namespace qelm
