/*
 * Moves the mail into a detached thread, which frees it after SendMail.
 */
#include "platform/mail/mapi_thread.h"

#include <thread>

namespace qelm {

void TMapiThread::Start(std::unique_ptr<TMapiControl> control) {
    std::thread([control = std::move(control)] { control->SendMail(); }).detach();
}

} // namespace qelm
