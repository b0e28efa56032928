// The press that closes an open drop-down stays with it under a real X server: xdotool clicks a
// button of the window while a date field's calendar, a week select's calendar or the language
// list is open, and the button must not be pressed. Run under xvfb-run (see CMakeLists.txt).
#include "controls/calendar_form_base.h"
#include "controls/zeq_button.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_drop_down_form.h"
#include "controls/zeq_lang_combo.h"
#include "controls/zeq_week_select.h"
#include "platform/ui/app_fonts.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/color.h"
#include "startup/languages.h"
#include "tests/controls/render.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Dispatches events until the condition holds or twenty seconds have passed, which a loaded
// machine may need.
bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Lets what the X server still sends arrive.
void Settle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A real press and release of the left button at the widget's centre.
void XClick(QWidget* widget) {
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    ASSERT_EQ(QProcess::execute(
                  "xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}),
              0);
}

struct TWindow {
    QWidget Window;
    TZeqButton* Button = new TZeqButton(&Window);
    int Pressed = 0;
    TWindow() {
        Window.setGeometry(100, 100, 600, 450);
        Button->setGeometry(420, 380, 120, 30);
        Button->OnClick = [this] { ++Pressed; };
    }
    void Show() {
        Window.show();
        ASSERT_TRUE(WaitFor([this] { return Window.windowHandle() && Window.windowHandle()->isExposed(); }));
        Settle();
    }
};

// Opens the drop-down with `open`, clicks the button beside it, and checks that the press only
// closed the drop-down; then that the same click without a drop-down does press the button.
void ExpectPressSwallowed(TWindow& w, const std::function<void()>& open,
                          const std::function<QWidget*()>& dropDown) {
    open();
    ASSERT_TRUE(WaitFor([&] {
        QWidget* shown = dropDown();
        return shown && shown->windowHandle() && shown->windowHandle()->isExposed();
    }));
    Settle();
    XClick(w.Button);
    EXPECT_TRUE(WaitFor([&] { return !dropDown() || !dropDown()->isVisible(); })) << "the press closes it";
    Settle();
    EXPECT_EQ(w.Pressed, 0) << "the press that closed the drop-down reached the button";
    XClick(w.Button);
    EXPECT_TRUE(WaitFor([&] { return w.Pressed == 1; })) << "a click without a drop-down presses the button";
}

TEST(DropDownPress, TheDateFieldsCalendarKeepsThePressThatClosesIt) {
    TWindow w;
    auto* field = new TZeqDateEdit(&w.Window);
    field->setGeometry(10, 10, 240, 21);
    w.Show();
    ExpectPressSwallowed(
        w,
        [&] {
            test::Click(field, {field->width() - 10, 10});
        },
        [&]() -> QWidget* { return field->DropDown(); });
}

TEST(DropDownPress, TheWeekSelectsCalendarKeepsThePressThatClosesIt) {
    TWindow w;
    auto* field = new TZeqWeekSelect(&w.Window);
    field->setGeometry(10, 10, 240, 21);
    w.Show();
    ExpectPressSwallowed(
        w,
        [&] {
            test::Click(field, {field->width() - 10, 10});
        },
        [&]() -> QWidget* { return field->DropDown(); });
}

TEST(DropDownPress, TheLanguageListKeepsThePressThatClosesIt) {
    TLibLanguages libraries(QELM_BIN_DIR, 9);
    TWindow w;
    auto* combo = new TZeqLangCombo(&w.Window);
    combo->move(10, 10);
    libraries.OnLanguage = [combo](TLibLanguage* language) {
        combo->Entries.AddObject(language->Name, language);
        TBitmap flag;
        BitmapFromPixels(flag, language->Flag.Pixels, language->Flag.Width, language->Flag.Height);
        combo->Images.AddMasked(flag, clFuchsia);
    };
    libraries.EnumLanguages();
    ASSERT_GT(combo->Entries.Count(), 0);
    w.Show();
    ExpectPressSwallowed(
        w,
        [&] {
            test::Click(combo, {60, 10});
        },
        [&]() -> QWidget* { return combo->DropDown(); });
}

} // namespace
} // namespace qelm

int main(int argc, char** argv) {
    qelm::SetUpApplicationFonts();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
