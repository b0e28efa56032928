// The real program on a screen of its own: F2 shows the time calculator, typed keys reach it, and
// it keeps its result while hidden.
#include "dialogs/calc_form.h"
#include "dialogs/calc_skin.h"
#include "tests/mainwindow/road/road_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>

namespace qelm {
namespace {

// What the calculator draws offscreen after the same keys.
QImage ExpectedDisplay() {
    TCalcForm form;
    for (const int key : {int(Qt::Key_8), int(Qt::Key_Asterisk), int(Qt::Key_5), int(Qt::Key_Return)}) {
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Asterisk ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::sendEvent(&form, &press);
    }
    return form.ResultImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels whose colours differ; all of them when the sizes differ.
int DifferentPixels(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size())
        return expected.width() * expected.height();
    int count = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            count += (shown.pixel(x, y) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK);
    return count;
}

class CalculatorRoad : public test::TRoadSession {
protected:
    // The standard output of a command run on the test's screen.
    QString OnScreen(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(FEnvironment);
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    // The visible window named "Calculator", waiting up to 20 seconds for it; empty while none shows.
    QString CalculatorWindow() const {
        QElapsedTimer clock;
        clock.start();
        do {
            const QString id = OnScreen("xdotool", {"search", "--onlyvisible", "--name", "^Calculator$"});
            if (!id.isEmpty())
                return id.section('\n', 0, 0);
            QThread::msleep(100);
        } while (clock.elapsed() < 20000);
        return {};
    }
    bool CalculatorGone() const {
        QElapsedTimer clock;
        clock.start();
        do {
            if (OnScreen("xdotool", {"search", "--onlyvisible", "--name", "^Calculator$"}).isEmpty())
                return true;
            QThread::msleep(100);
        } while (clock.elapsed() < 20000);
        return false;
    }
    // The main display as the screen shows it.
    QImage Display(const QString& window) const {
        const QString file = Path("display.png");
        const QString box = QString("%1x%2+%3+%4")
                                .arg(ResultBox.width())
                                .arg(ResultBox.height())
                                .arg(ResultBox.x())
                                .arg(ResultBox.y());
        OnScreen("import", {"-window", window, "-crop", box, "+repage", file});
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    void ClickMainWindow() const {
        const auto main = test::TracedWindow(TracePath(), "THobixMainForm_2934");
        ASSERT_TRUE(main);
        ASSERT_TRUE(ClickTaken("THobixMainForm_2934", main->X + main->Width / 2, main->Y + main->Height - 5));
    }
    // F2 over the main window: the calculator's window once it shows and has the keys (the
    // calculator is a plain window without a name of its own).
    QString ShowCalculator() const {
        const std::size_t mark = Mark();
        FScreen->Key("F2");
        const QString window = CalculatorWindow();
        return !window.isEmpty() && Active("QWidget", mark) ? window : QString();
    }
    // The pixels in which the calculator's display differs from the expected one, once it shows
    // it or after 20 seconds: the keys take a while to reach it on a busy machine.
    int DisplayDifference(const QString& window, const QImage& expected) const {
        QElapsedTimer clock;
        clock.start();
        int different = 0;
        do {
            different = DifferentPixels(Display(window), expected);
        } while (different != 0 && clock.elapsed() < 20000);
        return different;
    }
};

TEST_F(CalculatorRoad, F2ShowsTheCalculatorWhichKeepsItsResultWhileHidden) {
    WriteSettings();
    QProcess& program = StartProgram();
    ClickMainWindow();
    const QString window = ShowCalculator();
    ASSERT_FALSE(window.isEmpty()) << "F2 showed no calculator:\n" << TraceWithoutControls();
    for (const char* key : {"8", "KP_Multiply", "5", "Return"})
        FScreen->Key(key);
    const QImage expected = ExpectedDisplay();
    EXPECT_EQ(DisplayDifference(window, expected), 0) << "the display shows another result than 40:00:00";
    FScreen->Key("Escape");
    EXPECT_TRUE(CalculatorGone()) << "Escape left the calculator on screen";
    ClickMainWindow();
    const QString again = ShowCalculator();
    ASSERT_FALSE(again.isEmpty()) << "F2 did not show the calculator again";
    EXPECT_EQ(DisplayDifference(again, expected), 0);
    StopProgram(program);
}

} // namespace
} // namespace qelm
