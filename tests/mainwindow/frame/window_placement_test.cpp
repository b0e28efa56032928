/*
 * Covers the window's placement at three levels: fitting a stored normal rectangle to the desktop,
 * telling a maximized state from the show command and the flags, and the main form's round trip
 * from the registry through StartUp to close. The form writes its placement when it is closed, so
 * the stored values are compared only after that.
 */
#include "mainwindow/frame/window_placement.h"
#include "startup/registry_store.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"

#include <QGuiApplication>
#include <QScreen>

namespace qelm {
namespace {

TEST(WindowPlacement, NormalRectangleIsFittedToTheDesktop) {
    // The minimum is 950 by 580. The corner 100, 50 grows to 100 + 950 = 1050 and 50 + 580 = 630;
    // the corner 1500, 700 moves back to 1500 - 950 = 550 and 700 - 580 = 120; the corner 5000,
    // 3000 ends at 1920 - 950 = 970 and 1080 - 580 = 500.
    struct TCase {
        const char* What;
        TRect Stored;
        TRect Expected;
    } const cases[] = {
        {"fits as it is", {10, 20, 1010, 700}, {10, 20, 1010, 700}},
        {"negative corner moves to 0", {-30, -5, 1000, 650}, {0, 0, 1000, 650}},
        {"smaller than the minimum grows", {100, 50, 200, 100}, {100, 50, 1050, 630}},
        {"wider than the desktop is cut", {0, 0, 2500, 1500}, {0, 0, 1920, 1080}},
        {"too far right moves left by the minimum", {1500, 700, 1900, 1000}, {550, 120, 1920, 1080}},
        {"on a screen that is gone comes to the edge", {5000, 3000, 5400, 3300}, {970, 500, 1920, 1080}},
        {"far right only", {3000, 100, 3400, 800}, {970, 100, 1920, 800}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FitNormalPosition(c.Stored, 950, 580, 1920, 1080), c.Expected) << c.What;
}

TEST(WindowPlacement, MaximizedByShowCommandOrByFlag) {
    TWindowPlacement placement;
    EXPECT_TRUE(placement.Maximized()) << "nothing stored";
    placement.Flags = 0;
    placement.ShowCmd = SW_SHOWNORMAL;
    EXPECT_FALSE(placement.Maximized());
    placement.Flags = WPF_RESTORETOMAXIMIZED;
    EXPECT_TRUE(placement.Maximized()) << "minimized from maximized";
}

class MainFormPlacement : public test::TMainFormSandbox {};

TEST_F(MainFormPlacement, WithNothingStoredTheWindowComesUpMaximized) {
    THobixMainForm_2934& form = Form();
    form.StartUp();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.windowTitle(), "Qelm 3");
    EXPECT_TRUE(form.WindowReady());
}

TEST_F(MainFormPlacement, StoredNormalPlacementIsRestoredAndSavedBackAtClosing) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const TRect stored{10, 20, 970, 620};
    RegWriteInteger("wpf", 0);
    RegWriteInteger("wps", SW_SHOWNORMAL);
    RegWriteInteger("wpnl", stored.Left);
    RegWriteInteger("wpnt", stored.Top);
    RegWriteInteger("wpnr", stored.Right);
    RegWriteInteger("wpnb", stored.Bottom);
    // Computed and not written out, because the desktop's size depends on where the test runs.
    const TRect expected = FitNormalPosition(stored, 950, 580, desktop.width(), desktop.height());
    THobixMainForm_2934& form = Form();
    form.StartUp();
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(TRect::FromQRect(form.geometry()), expected);
    // The shift by 5 shows that closing stores the current place and not the values read at the
    // start.
    form.move(form.x() + 5, form.y());
    form.close();
    EXPECT_EQ(RegReadInteger("wps", 0), SW_SHOWNORMAL);
    EXPECT_EQ(RegReadInteger("wpf", -1), 0);
    EXPECT_EQ(RegReadInteger("wpnl", 0), expected.Left + 5);
    EXPECT_EQ(RegReadInteger("wpnr", 0), expected.Right + 5);
    EXPECT_EQ(RegReadInteger("wpnb", 0), expected.Bottom);
}

TEST_F(MainFormPlacement, MaximizedWindowIsStoredMaximized) {
    Form().StartUp();
    Form().close();
    EXPECT_EQ(RegReadInteger("wps", 0), SW_SHOWMAXIMIZED);
    THobixMainForm_2934& again = Reopen();
    again.StartUp();
    EXPECT_TRUE(again.windowState() & Qt::WindowMaximized);
}

} // namespace
} // namespace qelm
