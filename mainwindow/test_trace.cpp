#include "mainwindow/test_trace.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>

namespace qelm {
namespace {

std::string RectText(const QWidget& widget) {
    const QPoint topLeft = widget.mapToGlobal(QPoint(0, 0));
    return std::to_string(topLeft.x()) + " " + std::to_string(topLeft.y()) + " " +
           std::to_string(widget.width()) + " " + std::to_string(widget.height());
}

std::string WindowName(const QWidget& window) {
    const QString name = window.objectName();
    return (name.isEmpty() ? QString(window.metaObject()->className()) : name).toStdString();
}

void TraceWindow(const QWidget& window) {
    std::string lines = "window " + WindowName(window) + " " + RectText(window);
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
            lines += "\ncontrol " + child->objectName().toStdString() + " " + RectText(*child);
    TestTrace(lines);
}

class TWindowTrace final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // Traced once the window has laid out its children.
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [window] {
                if (window && window->isVisible())
                    TraceWindow(*window);
            });
        }
        return false;
    }
};

} // namespace

void TestTrace(const std::string& line) {
    const char* file = std::getenv("QELM_TEST_TRACE");
    if (!file || !*file)
        return;
    std::ofstream(file, std::ios::app) << line << '\n';
}

void InstallWindowTrace() {
    const char* file = std::getenv("QELM_TEST_TRACE");
    if (file && *file && qApp)
        qApp->installEventFilter(new TWindowTrace(qApp));
}

} // namespace qelm
