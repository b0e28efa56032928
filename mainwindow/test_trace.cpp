/*
 * Appends lines for the tests to a file, among them the place and size of windows and their named
 * controls. An event filter on the application notices widgets being shown, moved or resized and
 * marks their window as pending. A zero timer then writes one block per pending window, after the
 * events at hand have been handled.
 */
#include "mainwindow/test_trace.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <set>

namespace qelm {
namespace {

std::string RectText(const QWidget& widget) {
    // Screen coordinates make windows and nested controls comparable: a widget at 100, 50 sized
    // 300 by 20 gives "100 50 300 20".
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
    // The search covers nested children as well. Names starting with qt_ belong to Qt's own inner
    // widgets.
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
        if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) ||
            !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A named control laid out anew (captions of another language) makes the window's last
        // trace stale.
        if (widget->isWindow() || (!widget->objectName().isEmpty() && widget->isVisible()))
            Schedule(widget->window());
        // False lets the event go on to its widget; the filter just watches.
        return false;
    }

private:
    // Traced once the window has laid out its children, once for all events until then.
    void Schedule(QWidget* window) {
        // A failed insert means that a timer for this window is already under way.
        if (!FPending.insert(window).second)
            return;
        QTimer::singleShot(0, this, [this, window, guard = QPointer<QWidget>(window)] {
            // The raw pointer serves as a key and is removed even if the window is gone, since a
            // later window may get the same address. The guard tells whether it still lives.
            FPending.erase(window);
            if (guard && guard->isVisible())
                TraceWindow(*guard);
        });
    }

    std::set<QWidget*> FPending;
};

} // namespace

void TestTrace(const std::string& line) {
    const char* file = std::getenv("QELM_TEST_TRACE");
    if (!file || !*file)
        return;
    // The stream closes with the statement, so the line is in the file before the program goes on.
    std::ofstream(file, std::ios::app) << line << '\n';
}

void InstallWindowTrace() {
    const char* file = std::getenv("QELM_TEST_TRACE");
    if (file && *file && qApp)
        qApp->installEventFilter(new TWindowTrace(qApp));
}

} // namespace qelm
