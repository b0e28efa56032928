#pragma once
// The hand-over to the mail program on a thread of its own, so that the caller does not wait
// while the mail program's compose window is open. The thread owns its mail and ends by itself;
// its outcome reaches no one.

#include "platform/mail/mapi_control.h"

#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TMapiThread {
public:
    // Starts the thread at once; it sends the mail and frees everything.
    static void Start(std::unique_ptr<TMapiControl> control);
};

// One recipient line, the texts and the attachments, handed over with the compose window shown.
void SendMapiMailAsync(const std::string& recipient, const std::string& fromName,
                       const std::string& fromAddress, const std::string& subject, const std::string& body,
                       const std::vector<std::string>& attachments);

} // namespace qelm
