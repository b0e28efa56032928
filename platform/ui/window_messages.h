#pragma once
// The program's window messages: a number with two parameters, posted to a
// window object from any thread and handled on the main thread in the order
// they were posted.
#include <QCoreApplication>
#include <QEvent>
#include <cstdint>
#include <utility>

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

// A message that carries one value of its own type, for a worker's report that two parameters
// cannot hold; it keeps its place in the order of the posted messages.
template <class TValue> class TValueMessage : public QEvent {
public:
    explicit TValueMessage(TValue value) : QEvent(EventType()), Value(std::move(value)) {}
    static QEvent::Type EventType() {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    TValue Value;
};

// Safe from any thread; the target must live on the main thread. A target that goes away drops
// what was posted to it.
template <class TValue> void PostValue(QObject* target, TValue value) {
    if (target)
        QCoreApplication::postEvent(target, new TValueMessage<TValue>(std::move(value)));
}

// The value an event carries, or nullptr when it carries none of that type.
template <class TValue> const TValue* PostedValueOf(QEvent* event) {
    if (!event || event->type() != TValueMessage<TValue>::EventType())
        return nullptr;
    return &static_cast<TValueMessage<TValue>*>(event)->Value;
}

} // namespace qelm
