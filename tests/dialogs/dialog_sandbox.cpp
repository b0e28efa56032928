#include "tests/dialogs/dialog_sandbox.h"
#include "startup/settings.h"
#include <QApplication>
#include <QKeyEvent>

namespace qelm::test {

void TDialogSandbox::SetUp() {
    FSandbox.emplace(Folders.Root / "sandbox");
    Settings = std::make_unique<TZeqAppSettings>();
    Settings->DataFolder1 = (Folders.Root / "d1/").string();
    Settings->DataFolder2 = (Folders.Root / "d2/").string();
    Settings->DoubleSave = false;
}

void TDialogSandbox::TearDown() {
    Settings.reset();
    FSandbox.reset();
}

void WhenReady(std::function<bool()> ready, std::function<void()> look) {
    auto* timer = new QTimer;
    timer->setInterval(1);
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
