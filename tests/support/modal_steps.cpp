#include "tests/support/modal_steps.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace qelm::test {

void WhenReady(std::function<bool()> ready, std::function<void()> look, bool everyPass) {
    // A test that ends inside a modal loop never returns to the loop that would delete it later:
    // the application takes what is left.
    auto* timer = new QTimer(QCoreApplication::instance());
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
