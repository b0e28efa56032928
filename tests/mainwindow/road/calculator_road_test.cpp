// The real program on a screen of its own: F2 shows the time calculator, typed keys reach it, and
// it keeps its result while hidden.
#include "dialogs/calc_form.h"
#include "dialogs/calc_skin.h"
#include "tests/mainwindow/road/road_session.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>

namespace qelm {
namespace {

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
    // The visible window named "Calculator"; empty while none shows.
    QString CalculatorWindow() const {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const QString id = OnScreen("xdotool", {"search", "--onlyvisible", "--name", "^Calculator$"});
            if (!id.isEmpty())
                return id.section('\n', 0, 0);
            QThread::msleep(100);
        }
        return {};
    }
    bool CalculatorGone() const {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (OnScreen("xdotool", {"search", "--onlyvisible", "--name", "^Calculator$"}).isEmpty())
                return true;
            QThread::msleep(100);
        }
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
        FScreen->Click(main->X + main->Width / 2, main->Y + main->Height - 5);
        QThread::msleep(200);
    }
};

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

TEST_F(CalculatorRoad, F2ShowsTheCalculatorWhichKeepsItsResultWhileHidden) {
    WriteSettings();
    QProcess& program = StartProgram();
    ClickMainWindow();
    FScreen->Key("F2");
    const QString window = CalculatorWindow();
    ASSERT_FALSE(window.isEmpty()) << "F2 showed no calculator";
    for (const char* key : {"8", "KP_Multiply", "5", "Return"})
        FScreen->Key(key);
    QThread::msleep(300);
    const QImage expected = ExpectedDisplay();
    EXPECT_EQ(DifferentPixels(Display(window), expected), 0)
        << "the display shows another result than 40:00:00";

    FScreen->Key("Escape");
    EXPECT_TRUE(CalculatorGone()) << "Escape left the calculator on screen";
    ClickMainWindow();
    FScreen->Key("F2");
    const QString again = CalculatorWindow();
    ASSERT_FALSE(again.isEmpty()) << "F2 did not show the calculator again";
    QThread::msleep(300);
    EXPECT_EQ(DifferentPixels(Display(again), expected), 0);

    StopProgram(program);
}

} // namespace
} // namespace qelm
