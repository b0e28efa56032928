// The borderless window's placement on a bare widget: what the store holds on the way in, what it
// holds on the way out, and the window's own maximizing.
#include "mainwindow/frame/form_placement.h"

#include "mainwindow/frame/window_placement.h"
#include "startup/registry_store.h"
#include "tests/support/config_sandbox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qelm {
namespace {

// Checks how a window's place travels from the store to the screen and back, with a plain
// frameless widget standing for the main window. A test seeds the store or leaves it empty,
// Restore shows the window from it, the test may then move, maximize or minimize the window, and
// Save writes the result for reading back. LaidOut counts the runs of the layout callback, which
// tells a switch to or from maximized from a plain showing. Placement comes last among the members
// because it is built on Window and on a callback that uses LaidOut.
class FormPlacement : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Window.setWindowFlag(Qt::FramelessWindowHint);
        Window.setMinimumSize(950, 580);
        // The minimum width wins over the 942 asked for, so the window starts 950 by 653.
        Window.resize(942, 653);
    }

    // Stores edges rather than a size: {10, 20, 970, 620} is a window 960 wide and 600 high with
    // its corner at 10, 20.
    void StoreNormal(const TRect& normal) {
        RegWriteInteger("wpf", 0);
        RegWriteInteger("wps", SW_SHOWNORMAL);
        RegWriteInteger("wpnl", normal.Left);
        RegWriteInteger("wpnt", normal.Top);
        RegWriteInteger("wpnr", normal.Right);
        RegWriteInteger("wpnb", normal.Bottom);
    }

    static QRect Desktop() { return QGuiApplication::primaryScreen()->virtualGeometry(); }

    QWidget Window;
    int LaidOut = 0;
    // The callback names Placement itself, so it must not run before the constructor is done.
    TFormPlacement Placement{Window, [this] {
                                 ++LaidOut;
                                 Placement.KeepMaximizedBounds();
                             }};
};

TEST_F(FormPlacement, WithNothingStoredTheWindowComesUpMaximizedOverItsScreen) {
    Placement.Restore();
    EXPECT_TRUE(Window.isVisible());
    EXPECT_TRUE(Placement.ShownMaximized());
    EXPECT_EQ(LaidOut, 1);
    EXPECT_EQ(Window.geometry(), Placement.MaximizedBounds());
    Placement.Save();
    EXPECT_EQ(RegReadInteger("wps", 0), SW_SHOWMAXIMIZED);
    EXPECT_EQ(RegReadInteger("wpf", -1), 0) << "only a minimized window remembers its maximizing";
    // The fallback of 0 differs from the -1 expected, so a value missing from the store fails
    // here.
    EXPECT_EQ(RegReadInteger("wpminx", 0), -1);
    EXPECT_EQ(RegReadInteger("wpmaxy", 0), -1);
}

// Just beyond the right and bottom edges: moved back by the minimum size onto the desktop.
TEST_F(FormPlacement, StoredPlaceOffEveryScreenIsFittedBackOntoTheDesktop) {
    const QRect desktop = Desktop();
    const TRect stored{desktop.width() + 200, desktop.height() + 100, desktop.width() + 1160,
                       desktop.height() + 700};
    StoreNormal(stored);
    Placement.Restore();
    EXPECT_FALSE(Placement.ShownMaximized());
    EXPECT_EQ(LaidOut, 0);
    const TRect fitted = FitNormalPosition(stored, 950, 580, desktop.width(), desktop.height());
    EXPECT_EQ(Window.pos(), QPoint(fitted.Left, fitted.Top));
    EXPECT_TRUE(Window.geometry().intersects(desktop));
}

TEST_F(FormPlacement, NormalPlaceGoesBackToTheStoreAsItStands) {
    const TRect stored{10, 20, 970, 620};
    StoreNormal(stored);
    Placement.Restore();
    // The move makes the place differ from the seeded one, so a Save that wrote nothing would be
    // caught.
    Window.move(Window.x() + 5, Window.y() + 7);
    Placement.Save();
    EXPECT_EQ(RegReadInteger("wps", 0), SW_SHOWNORMAL);
    EXPECT_EQ(RegReadInteger("wpf", -1), 0);
    const TRect saved{RegReadInteger("wpnl", 0), RegReadInteger("wpnt", 0), RegReadInteger("wpnr", 0),
                      RegReadInteger("wpnb", 0)};
    EXPECT_EQ(saved, TRect::FromQRect(Window.normalGeometry()));
    EXPECT_EQ(saved.Left, Window.x());
    EXPECT_EQ(saved.Top, Window.y());
}

TEST_F(FormPlacement, WindowMaximizedAfterANormalStartIsStoredMaximized) {
    StoreNormal({10, 20, 970, 620});
    Placement.Restore();
    Placement.Maximize();
    EXPECT_TRUE(Placement.ShownMaximized());
    EXPECT_EQ(Window.pos(), Placement.MaximizedBounds().topLeft()) << "the minimum size may overhang";
    Placement.Save();
    EXPECT_EQ(RegReadInteger("wps", 0), SW_SHOWMAXIMIZED);
    EXPECT_TRUE(ReadWindowPlacement(0, 0).Maximized()) << "the next start comes up maximized";
}

TEST_F(FormPlacement, TitleBarDoubleClickTogglesAndLeavesAMinimizedWindowAlone) {
    StoreNormal({10, 20, 970, 620});
    Placement.Restore();
    Placement.ToggleMaximized();
    EXPECT_TRUE(Placement.ShownMaximized());
    Placement.ToggleMaximized();
    EXPECT_FALSE(Placement.ShownMaximized());
    // One run for maximizing and one for going back; the toggle on the minimized window below must
    // leave the count at 2.
    EXPECT_EQ(LaidOut, 2);
    Window.showMinimized();
    Placement.ToggleMaximized();
    EXPECT_EQ(LaidOut, 2);
    EXPECT_TRUE(Window.isMinimized());
}

TEST_F(FormPlacement, NormalWindowIsNotPulledOntoTheMaximizedBounds) {
    StoreNormal({10, 20, 970, 620});
    Placement.Restore();
    Placement.Maximize();
    Placement.RestoreNormal();
    const QRect normal = Window.geometry();
    Placement.KeepMaximizedBounds();
    EXPECT_EQ(Window.geometry(), normal);
    // Without this the check above would prove little: a normal place equal to the maximized
    // bounds would pass it either way.
    EXPECT_NE(Window.geometry(), Placement.MaximizedBounds());
}

} // namespace
} // namespace qelm
