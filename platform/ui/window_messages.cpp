/*
 * Gives the program's messages a Qt event type of their own, registered on first use, and gets the
 * message back out of a received event; Qt's queue owns each posted event.
 */
#include "platform/ui/window_messages.h"
#include <QCoreApplication>

namespace qelm {

QEvent::Type TMessageEvent::EventType() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void PostMessage(QObject* target, unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
    if (target)
        QCoreApplication::postEvent(target, new TMessageEvent({msg, wParam, lParam, 0}));
}

TMessage* WindowMessageOf(QEvent* event) {
    if (!event || event->type() != TMessageEvent::EventType())
        return nullptr;
    return &static_cast<TMessageEvent*>(event)->Message;
}

} // namespace qelm
