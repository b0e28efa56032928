#include "tests/support/modal_steps.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace qelm::test {

void WhenReady(std::function<bool()> ready, std::function<void()> look, bool everyPass) {
    auto* timer = new QTimer;
    timer->setInterval(everyPass ? 0 : 1);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, look] {
        if (!ready())
            return;
        timer->stop();
        timer->deleteLater();
        look();
    });
    timer->start();
}

void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget->focusWidget() ? widget->focusWidget() : widget, &event);
}

} // namespace qelm::test
