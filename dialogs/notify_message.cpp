#include "dialogs/notify_message.h"
#include "dialogs/notify_message_form.h"
#include <QCoreApplication>

namespace qelm {

TNotifyMessage NotifyBox;

TNotifyMessage::TNotifyMessage() = default;

TNotifyMessage::~TNotifyMessage() {
    // A window cannot outlive the application; after it ended the process frees everything.
    if (!QCoreApplication::instance())
        static_cast<void>(FForm.release());
}

void TNotifyMessage::ShowText(const std::string& text, QWidget* owner) {
    if (!FForm)
        FForm = std::make_unique<TNotifyMessageForm>();
    FForm->ShowNotice(text, owner);
}

} // namespace qelm
