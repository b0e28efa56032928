/*
 * Runs forms, posted window messages, timers and font controls on a real Qt event loop. Modal
 * tests queue their steps with a zero timer before ShowModal, because that call blocks until the
 * form gets a result. Message tests post from a worker thread and then let the main thread process
 * its events. The last part, with its own include, checks that a charset reaches nested controls.
 */
#include "platform/ui/form.h"
#include "platform/ui/timer.h"
#include "platform/ui/window_messages.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace qelm {
namespace {

TEST(Form, CentresOverTheOwnerAndStaysOnTheDesktop) {
    const TRect desktop{0, 0, 1000, 800};
    struct Case {
        TRect Owner;
        int W, H;
        TPoint Expected;
    } cases[] = {
        {{100, 100, 501, 401}, 200, 100, {200, 200}},   // 100.5 rounds to even
        {{100, 100, 503, 403}, 200, 100, {202, 202}},   // 101.5 rounds to even
        {{-300, -200, 100, 100}, 300, 200, {0, 0}},
        {{800, 700, 1200, 1000}, 300, 200, {700, 600}},
        {{0, 0, 100, 100}, 1200, 900, {-200, -100}},    // too large: the right edge wins
    };
    for (const Case& k : cases) {
        // The margin is halved, rounded and then added to the owner's edge: (401 - 200) / 2 =
        // 100.5 becomes 100, giving 200. The result is then moved onto the desktop: the fourth
        // case centres at 850, but 1000 - 300 = 700 is the limit.
        TPoint p = CentreOverOwner(k.Owner, k.W, k.H, desktop);
        EXPECT_EQ(p, k.Expected) << k.Owner.Left << "," << k.Owner.Top;
    }
}

// Records the keys the form previews and handles Return itself, so a test can tell consumed keys
// from those passed on.
class KeyForm : public TForm {
public:
    KeyForm() {
        Edit = new QLineEdit(this);
        SetKeyPreview(true);
    }
    QLineEdit* Edit;
    std::vector<int> Seen;

protected:
    bool FormShortCut(QKeyEvent* e) override {
        Seen.push_back(e->key());
        return e->key() == Qt::Key_Return;
    }
};

// Delivers the key press synchronously to the given widget. The text "a" matters because a line
// edit inserts the event's text, not its key code.
void SendKey(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_A ? "a" : QString());
    QApplication::sendEvent(to, &press);
}

TEST(Form, ShowModalReturnsTheModalResult) {
    KeyForm form;
    QTimer::singleShot(0, [&] { form.SetModalResult(mrYes); });
    EXPECT_EQ(form.ShowModal(), mrYes);
    // The same form is shown again, so the mrYes of the first run must not carry over.
    QTimer::singleShot(0, [&] { SendKey(&form, Qt::Key_Escape); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    QTimer::singleShot(0, [&] { form.Close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(Form, KeyPreviewSeesKeysBeforeTheFocusedControl) {
    KeyForm form;
    QTimer::singleShot(0, [&] {
        form.Edit->setFocus();
        SendKey(form.Edit, Qt::Key_A);
        SendKey(form.Edit, Qt::Key_Return);
        form.SetModalResult(mrOk);
    });
    form.ShowModal();
    EXPECT_EQ(form.Seen, (std::vector<int>{Qt::Key_A, Qt::Key_Return}));
    EXPECT_EQ(form.Edit->text(), "a"); // unhandled keys go on to the control
}

// Keeps the window messages it gets and notes whether each arrived on the application's main
// thread.
class Receiver : public QObject {
public:
    std::vector<TMessage> Got;
    std::vector<bool> OnMainThread;

protected:
    bool event(QEvent* e) override {
        if (TMessage* m = WindowMessageOf(e)) {
            // The message is copied because the event is gone after delivery.
            Got.push_back(*m);
            OnMainThread.push_back(QThread::currentThread() == qApp->thread());
            return true;
        }
        return QObject::event(e);
    }
};

TEST(WindowMessages, PostedFromAThreadArriveInOrderOnTheMainThread) {
    // Qt delivers posted events on the thread the receiver belongs to, here the one running the
    // test.
    Receiver r;
    std::thread worker([&] {
        // The second value counts down from 100 and differs from i for all i below 50, so swapped
        // parameters would show.
        for (int i = 0; i < 50; ++i)
            PostMessage(&r, WM_USER + 13, i, 100 - i);
    });
    worker.join();
    EXPECT_TRUE(r.Got.empty()); // nothing is handled before the main loop runs
    QCoreApplication::processEvents();
    ASSERT_EQ(r.Got.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(r.Got[i].Msg, WM_USER + 13);
        EXPECT_EQ(r.Got[i].WParam, i);
        EXPECT_EQ(r.Got[i].LParam, 100 - i);
        EXPECT_TRUE(r.OnMainThread[i]);
    }
}

TEST(Timer, CallsItsHandlerWhileEnabled) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(5);
    QElapsedTimer clock;
    clock.start();
    // Waits up to 50 ms at a time for events and gives up after five seconds, so a dead timer
    // fails the test instead of hanging it.
    while (ticks < 2 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(ticks, 2);
    timer.SetEnabled(false);
    int stopped = ticks;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
    EXPECT_EQ(ticks, stopped);
}

} // namespace
} // namespace qelm

#include "platform/ui/font_control.h"

namespace qelm {
namespace {

// A widget with a font of its own that counts how often it is told of a change.
class FontedWidget : public QWidget, public TFontControl {
public:
    using QWidget::QWidget;
    TFont Font;
    int Changes = 0;
    TFont& ControlFont() override { return Font; }
    void FontChanged() override { ++Changes; }
};

TEST(ApplyCharset, ReachesEveryFontedControlBelow) {
    FontedWidget top;
    // A plain widget without a font sits between the two, so the walk has to continue through it.
    // The children are declared after their parent and so are destroyed before it.
    QWidget plain(&top);
    FontedWidget inner(&plain);
    ApplyCharset(&top, 238);
    EXPECT_EQ(top.Font.Charset, 238);
    EXPECT_EQ(inner.Font.Charset, 238);
    EXPECT_EQ(inner.Changes, 1);
}

} // namespace
} // namespace qelm
