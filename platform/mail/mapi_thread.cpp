#include "platform/mail/mapi_thread.h"

#include <thread>

namespace qelm {

void TMapiThread::Start(std::unique_ptr<TMapiControl> control) {
    std::thread([control = std::move(control)] { control->SendMail(); }).detach();
}

void SendMapiMailAsync(const std::string& recipient, const std::string& fromName,
                       const std::string& fromAddress, const std::string& subject, const std::string& body,
                       const std::vector<std::string>& attachments) {
    auto control = std::make_unique<TMapiControl>();
    control->Recipients = {recipient};
    control->FromName = fromName;
    control->FromAdress = fromAddress;
    control->Subject = subject;
    control->Body = body;
    control->AttachedFiles = attachments;
    control->ShowDialog = true;
    TMapiThread::Start(std::move(control));
}

} // namespace qelm
