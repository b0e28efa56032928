#pragma once
// The hand-over to the mail program on a thread of its own, so that the caller does not wait
// while the mail program's compose window is open. The thread owns its mail and ends by itself;
// its outcome reaches the mail's callbacks, on that thread.

#include "platform/mail/mapi_control.h"

#include <memory>

namespace qelm {

class TMapiThread {
public:
    // Starts the thread at once; it sends the mail and frees everything.
    static void Start(std::unique_ptr<TMapiControl> control);
};

} // namespace qelm
