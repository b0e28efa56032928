#include "mainwindow/common/test_trace.h"
#include "platform/ui/traced_parts.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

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

bool IsNamed(const QWidget& widget) {
    return !widget.objectName().isEmpty() && !widget.objectName().startsWith("qt_");
}

// The named parts that a widget draws itself, as controls of their own.
std::string PartLines(const QWidget& widget) {
    const auto* traced = dynamic_cast<const TTracedParts*>(&widget);
    if (!traced)
        return {};
    std::string lines;
    for (const TTracedPart& part : traced->TracedParts()) {
        const QPoint topLeft = widget.mapToGlobal(QPoint(part.Rect.Left, part.Rect.Top));
        lines += "\ncontrol " + part.Name + " " + std::to_string(topLeft.x()) + " " +
                 std::to_string(topLeft.y()) + " " + std::to_string(part.Rect.Width()) + " " +
                 std::to_string(part.Rect.Height()) + (part.Text.empty() ? "" : " " + part.Text);
    }
    return lines;
}

// A named control that hides while its window stays: the window's trace does not say so.
void TraceHide(const QWidget& widget) {
    if (widget.isWindow())
        TestTrace("closed " + WindowName(widget));
    else if (IsNamed(widget) && widget.window()->isVisible())
        TestTrace("hide " + WindowName(*widget.window()) + " " + widget.objectName().toStdString());
}

void TraceWindow(const QWidget& window) {
    std::string lines = "window " + WindowName(window) + " " + RectText(window) + PartLines(window);
    // A window disabled under a modal one takes no clicks at all.
    std::string disabled = window.isEnabled() ? "" : "\ndisabled " + WindowName(window);
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (IsNamed(*child) && child->isVisible()) {
            lines += "\ncontrol " + child->objectName().toStdString() + " " + RectText(*child) +
                     (child->accessibleName().isEmpty() ? "" : " " + child->accessibleName().toStdString()) +
                     PartLines(*child);
            if (!child->isEnabledTo(&window))
                disabled += "\ndisabled " + WindowName(window) + " " + child->objectName().toStdString();
        }
    TestTrace(lines + disabled);
}

// The named control nearest to a widget: where a click landed, what has the focus.
std::string NamedAround(const QWidget& widget) {
    const QWidget* named = &widget;
    while (!named->isWindow() && !IsNamed(*named))
        named = named->parentWidget();
    return named->isWindow() ? std::string() : named->objectName().toStdString();
}

// What a test must await before it sends keys: the window that has them, the control they reach.
void TraceActivation(const QWidget& widget, QEvent::Type type) {
    if (type == QEvent::WindowActivate && widget.isWindow())
        TestTrace("active " + WindowName(widget));
    else if (type == QEvent::FocusIn && !widget.isWindow() && !NamedAround(widget).empty())
        TestTrace("focus " + WindowName(*widget.window()) + " " + NamedAround(widget));
}

// A window on the screen, where clicks reach it: its widget's name, once per showing.
void TraceExposed(QWindow& window) {
    if (!window.isExposed() || window.property("qelmTracedExposed").toBool())
        return;
    window.setProperty("qelmTracedExposed", true);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == &window)
            TestTrace("exposed " + WindowName(*widget));
}

class TWindowTrace final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Paint && watched->isWidgetType())
            CheckParts(static_cast<QWidget*>(watched));
        if (type == QEvent::Hide && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            TraceHide(*widget);
            // What stays of the window shows in its trace again (a wizard's next page).
            if (!widget->isWindow() && IsNamed(*widget) && widget->window()->isVisible())
                Schedule(widget->window());
        }
        if ((type == QEvent::WindowActivate || type == QEvent::FocusIn) && watched->isWidgetType())
            TraceActivation(*static_cast<QWidget*>(watched), type);
        if (type == QEvent::Expose && watched->isWindowType())
            TraceExposed(*static_cast<QWindow*>(watched));
        if (type == QEvent::Hide && watched->isWindowType())
            watched->setProperty("qelmTracedExposed", false);
        if (type == QEvent::MouseButtonRelease && watched->isWidgetType())
            TraceClick(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
        if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize &&
             type != QEvent::EnabledChange) ||
            !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A named control that shows, moves or changes its enabled state after its window showed
        // (a wizard page, a caption that changed its width, a button enabled once its work is
        // through) traces the window again.
        if (type == QEvent::EnabledChange && !widget->isWindow() && !widget->window()->isEnabled())
            return false; // the window's own change traces it
        if (widget->isWindow() || (IsNamed(*widget) && widget->window()->isVisible()))
            Schedule(widget->window());
        return false;
    }

private:
    // A click the program took, once, though it reaches the parents of its widget too. Its line
    // follows what its handler changed, so that a test sees the state the click left.
    void TraceClick(const QWidget& widget, const QMouseEvent& release) {
        if (!release.spontaneous() || release.timestamp() == FLastClick)
            return;
        FLastClick = release.timestamp();
        QTimer::singleShot(
            0, this, [this, line = "click " + WindowName(*widget.window()) + " " + NamedAround(widget)] {
                TracePending();
                TestTrace(line);
            });
    }

    // Parts are laid out as they are painted: the window is traced again once a paint has moved
    // them.
    void CheckParts(QWidget* widget) {
        if (!dynamic_cast<const TTracedParts*>(widget) || !widget->window()->isVisible())
            return;
        QTimer::singleShot(0, this, [this, widget = QPointer<QWidget>(widget)] {
            if (!widget || !widget->isVisible())
                return;
            std::string lines = PartLines(*widget);
            std::string& last = FLastParts[widget.data()];
            if (lines == last)
                return;
            last = std::move(lines);
            Schedule(widget->window());
        });
    }

    // Traced once the window has laid out its children, once for all changes of that pass.
    void Schedule(QWidget* window) {
        for (const QPointer<QWidget>& pending : FPending)
            if (pending == window)
                return;
        FPending.push_back(window);
        if (FPending.size() > 1)
            return;
        QTimer::singleShot(0, this, [this] { TracePending(); });
    }
    void TracePending() {
        const std::vector<QPointer<QWidget>> windows = std::move(FPending);
        FPending.clear();
        for (const QPointer<QWidget>& window : windows)
            if (window && window->isVisible())
                TraceWindow(*window);
    }

    std::vector<QPointer<QWidget>> FPending;
    quint64 FLastClick = 0;
    std::map<const QWidget*, std::string> FLastParts;
};

} // namespace

void TestTrace(const std::string& line) {
    const char* file = std::getenv("QELM_TEST_TRACE");
    if (!file || !*file)
        return;
    std::ofstream(file, std::ios::app) << line << '\n';
}

std::function<void(TEntryS*)> TracedClick(const std::string& entryName, std::function<void()> run) {
    return [trace = "entry " + entryName, run = std::move(run)](TEntryS*) {
        TestTrace(trace);
        run();
    };
}

void InstallWindowTrace() {
    const char* file = std::getenv("QELM_TEST_TRACE");
    if (file && *file && qApp)
        qApp->installEventFilter(new TWindowTrace(qApp));
}

} // namespace qelm
