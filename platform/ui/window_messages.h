#pragma once
// The program's window messages: a number with two parameters, posted to a
// window object from any thread and handled on the main thread in the order
// they were posted.
#include <QEvent>
#include <cstdint>

class QObject;

namespace qelm {

inline constexpr unsigned WM_ACTIVATE = 0x0006;
inline constexpr unsigned WM_USER = 0x0400;
inline constexpr std::intptr_t WA_ACTIVE = 1;

struct TMessage {
    unsigned Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

class TMessageEvent : public QEvent {
public:
    explicit TMessageEvent(const TMessage& message) : QEvent(EventType()), Message(message) {}
    static QEvent::Type EventType();
    TMessage Message;
};

// Safe from any thread; the target must live on the main thread.
void PostMessage(QObject* target, unsigned msg, std::intptr_t wParam, std::intptr_t lParam);
// The message an event carries, or nullptr when it is no window message.
TMessage* WindowMessageOf(QEvent* event);

} // namespace qelm
