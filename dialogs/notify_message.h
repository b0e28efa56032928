#pragma once
// The program's one corner notice; its window is made with the first message.
#include <memory>
#include <string>

class QWidget;

namespace qelm {

class TNotifyMessageForm;

class TNotifyMessage {
public:
    TNotifyMessage();
    ~TNotifyMessage();

    // The text is UTF-8 markup, lines separated by "<br>".
    void ShowText(const std::string& text, QWidget* owner);
    TNotifyMessageForm* Form() const { return FForm.get(); }

private:
    std::unique_ptr<TNotifyMessageForm> FForm;
};

extern TNotifyMessage NotifyBox;

} // namespace qelm
