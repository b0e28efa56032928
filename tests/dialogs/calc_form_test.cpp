/*
 * Drives the calculator window through synthetic key presses and mouse clicks, then checks its
 * text, its drawn pixels and its window behaviour. Most checks type a blank-separated key script
 * into a fresh form and compare the calculator's display and memory texts or the form's images
 * with expected values. Time is under the tests' control: the blink and highlight timers are fired
 * by calling their handlers, and the fade tests replace the form's clock. The last test runs the
 * real event loop to see that an open calculator does not keep the program alive.
 */
#include "dialogs/calc_form.h"
#include "dialogs/calc_key.h"
#include "dialogs/calc_skin.h"
#include "tests/controls/render.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>
#include <sstream>

namespace qelm {
namespace {

using test::Click;

// Blank-separated key names as the keyboard sends them: digits, "Tab", "Return", "KP*", "KP/",
// "+", "-", "BS" and the letters.
void TypeKeys(TCalcForm& form, const std::string& keys) {
    std::istringstream in(keys);
    for (std::string name; in >> name;) {
        // Qt's codes for digits, capital letters and these signs equal their ASCII values, so a
        // one-character name is its own key code. For "KP*" the third character, '*', becomes the
        // key, and the keypad modifier sets it apart from a plain '*'.
        int key = name.size() == 1 ? name[0] : 0;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (name == "Tab")
            key = Qt::Key_Tab;
        else if (name == "Return")
            key = Qt::Key_Return;
        else if (name == "BS")
            key = Qt::Key_Backspace;
        else if (name.starts_with("KP"))
            key = name[2], modifiers = Qt::KeypadModifier;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString::fromStdString(name));
        // sendEvent delivers before it returns, so callers can check the form right after typing,
        // and the event may live on the stack.
        QApplication::sendEvent(&form, &press);
    }
}

// The strip stacks its glyphs vertically, so the cell number times the cell height gives the top
// row of the glyph for `c`.
QImage Cell(const QImage& strip, char c, int width, int height) {
    return strip.copy(0, CalcGlyphCell(c) * height, width, height);
}

// The pixels of the cursor's rows that differ from the display colour.
QRect CursorBounds(const TCalcForm& form) {
    return test::BoundsOfOther(form.ResultImage(), FromQRgb(DisplayColor), QRect(0, 37, 224, 6));
}

// Digits are right-aligned at a fixed pitch of 16 pixels in the 224-pixel result and 8 pixels in
// the 112-pixel memory display, each glyph leaving part of its pitch blank.
TEST(CalcForm, DisplaysDrawGlyphCellsFromTheRight) {
    TCalcForm form;
    TypeKeys(form, "8 KP* 5 Return");
    const QImage& result = form.ResultImage();
    EXPECT_EQ(result.pixel(0, 0), DisplayColor);
    EXPECT_EQ(result.pixel(223, 42), DisplayColor);
    const QImage large = CalcGlyphStrip(true);
    const std::string text = "40:00:00";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For the eight characters of "40:00:00" the first cell starts at 224 - 16 * 8 = 96 and
        // the last at 208.
        const int left = 224 - 16 * int(text.size() - i);
        EXPECT_EQ(result.copy(left, 0, 14, 36), Cell(large, text[i], 14, 36)) << i;
    }
    // The last glyph covers columns 208 to 221, so the two columns to its right must keep the
    // display colour.
    EXPECT_EQ(test::BoundsOfOther(result, FromQRgb(DisplayColor), QRect(0, 0, 224, 43)).right(), 221);

    const QImage small = CalcGlyphStrip(false);
    // Typing after Return starts a new number. "M" followed by "-" subtracts 1:30:00 from the
    // empty memory, which leaves a negative value whose sign takes a cell too.
    TypeKeys(form, "1 Tab 3 0 M -");
    const std::string memory = "-1:30:00";
    for (std::size_t i = 0; i < memory.size(); ++i)
        EXPECT_EQ(form.MemoryImage().copy(112 - 8 * int(memory.size() - i), 0, 7, 18),
                  Cell(small, memory[i], 7, 18))
            << i;
}

// The cursor sits under the last digit of the active field. In "8:00:00" the hour is seven cells
// from the right, 224 - 16 * 7 = 112; the minutes end four cells from the right, at 160, and the
// seconds at 208. Decimal "0" has one cell, also at 208. After a result or an operator no cursor
// is expected.
TEST(CalcForm, CursorStandsUnderTheFieldThatTakesDigits) {
    struct TCase {
        const char* Keys;
        int Left; // -1: no cursor
    } cases[] = {
        {"", 112},   {"8", 112}, {"8 Tab", 160}, {"8 Tab 3 Tab", 208}, {"D", 208}, {"8 KP* 5 Return", -1},
        {"8 +", -1},
    };
    for (const TCase& c : cases) {
        TCalcForm form;
        TypeKeys(form, c.Keys);
        const QRect bounds = CursorBounds(form);
        if (c.Left < 0) {
            EXPECT_TRUE(bounds.isNull()) << c.Keys;
            continue;
        }
        EXPECT_EQ(bounds.left(), c.Left) << c.Keys;
        EXPECT_EQ(bounds.width(), 13) << c.Keys;
        EXPECT_GE(bounds.top(), 38) << c.Keys;
        EXPECT_LE(bounds.bottom(), 42) << c.Keys;
        // Calling the timer handler directly performs one blink step without waiting for real
        // time.
        form.CursorTimerTimer();
        EXPECT_TRUE(CursorBounds(form).isNull()) << c.Keys << ": blinks off";
    }
}

TEST(CalcForm, ModeIndicatorShowsTheEntryMode) {
    TCalcForm form;
    // Both passes share one form, so the order matters: the initial sexagesimal mode is checked
    // first, then "D" switches to decimal.
    for (const bool decimal : {false, true}) {
        if (decimal)
            TypeKeys(form, "D");
        const QImage shown = test::Render(form);
        // QImage equality also compares the pixel format, hence the conversion. Comparing with the
        // flag also proves that the picture of the inactive mode is absent.
        EXPECT_EQ(shown.copy(SexBox) == CalcSexPicture().convertToFormat(shown.format()), !decimal);
        EXPECT_EQ(shown.copy(DecBox) == CalcDecPicture().convertToFormat(shown.format()), decimal);
    }
}

// Each case types Before, clicks one key and types After, so that an operator's effect shows up in
// a finished calculation: "2", a click on CalcKeyAdd + 1, then "3 Return" gives -1:00:00. The
// close key is tested after the loop because it hides the form.
TEST(CalcForm, ClickOnEachKeyRunsItsCommand) {
    struct TCase {
        int Key;
        const char* Before;
        const char* After;
        std::string Display, Memory;
    } cases[] = {
        {CalcKeyClear, "5", "", "0:00:00", "0:00:00"},
        {CalcKeyDel, "1 2", "", "1:00:00", "0:00:00"},
        {CalcKeyDigit0, "4", "", "40:00:00", "0:00:00"},
        {CalcKeyDigit0 + 1, "", "", "1:00:00", "0:00:00"},
        {CalcKeyDigit0 + 2, "", "", "2:00:00", "0:00:00"},
        {CalcKeyDigit0 + 3, "", "", "3:00:00", "0:00:00"},
        {CalcKeyDigit0 + 4, "", "", "4:00:00", "0:00:00"},
        {CalcKeyDigit0 + 5, "", "", "5:00:00", "0:00:00"},
        {CalcKeyDigit0 + 6, "", "", "6:00:00", "0:00:00"},
        {CalcKeyDigit0 + 7, "", "", "7:00:00", "0:00:00"},
        {CalcKeyDigit0 + 8, "", "", "8:00:00", "0:00:00"},
        {CalcKeyDigit0 + 9, "", "", "9:00:00", "0:00:00"},
        {CalcKeySeparator, "1", "3", "1:03:00", "0:00:00"},
        {CalcKeyAdd, "2", "3 Return", "5:00:00", "0:00:00"},
        {CalcKeyAdd + 1, "2", "3 Return", "-1:00:00", "0:00:00"},
        {CalcKeyAdd + 2, "2", "3 Return", "6:00:00", "0:00:00"},
        {CalcKeyAdd + 3, "6", "2 Return", "3:00:00", "0:00:00"},
        {CalcKeyEquals, "2 + 3", "", "5:00:00", "0:00:00"},
        {CalcKeyMemoryAdd, "2", "", "2:00:00", "2:00:00"},
        {CalcKeyMemorySubtract, "2", "", "2:00:00", "-2:00:00"},
        {CalcKeyMemoryClear, "2 M +", "", "2:00:00", "0:00:00"},
        {CalcKeyMemoryRecall, "2 M + C", "", "2:00:00", "2:00:00"},
        {CalcKeyMode, "1 Tab 3 0", "", "1.5", "0"},
    };
    for (const TCase& c : cases) {
        TCalcForm form;
        TypeKeys(form, c.Before);
        const TCalcKeyPlace& place = CalcKeyPlace(c.Key);
        // A key picture holds two states one above the other and the key shows one half, so a
        // quarter of the picture height is the vertical middle of the key.
        const QPoint centre(place.Left + place.Width / 2, place.Top + place.PictureHeight / 4);
        QWidget* target = form.childAt(centre);
        ASSERT_NE(target, nullptr) << c.Key;
        // The click goes to the child widget found at that point, in the child's own coordinates,
        // so a key that is misplaced or covered fails its case.
        Click(target, target->mapFrom(&form, centre));
        TypeKeys(form, c.After);
        EXPECT_EQ(form.Calculator().DisplayText(), c.Display) << c.Key;
        EXPECT_EQ(form.Calculator().MemoryText(), c.Memory) << c.Key;
    }
    TCalcForm form;
    form.show();
    const TCalcKeyPlace& close = CalcKeyPlace(CalcKeyClose);
    const QPoint centre(close.Left + close.Width / 2, close.Top + close.PictureHeight / 4);
    Click(form.childAt(centre), {close.Width / 2, close.PictureHeight / 4});
    EXPECT_FALSE(form.isVisible());
}

TEST(CalcForm, KeyboardHidesAndTabStaysASeparator) {
    TCalcForm form;
    form.show();
    TypeKeys(form, "1 Tab 3 0 KP/ 2 Return");
    EXPECT_EQ(form.Calculator().DisplayText(), "0:45:00");
    // A '*' without the keypad modifier is not taken as multiplication here: it is skipped and 8
    // and 2 join to 82.
    TypeKeys(form, "C 8 * 2");
    EXPECT_EQ(form.Calculator().DisplayText(), "82:00:00");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form, &escape);
    EXPECT_FALSE(form.isVisible());
    // Hiding keeps the calculator's state, so the display must still read 82:00:00 when the form
    // is shown again.
    ToggleCalcForm(form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Calculator().DisplayText(), "82:00:00");
    ToggleCalcForm(form);
    EXPECT_FALSE(form.isVisible());
}

TEST(CalcForm, KeyHighlightFadesInFiveSteps) {
    // The expected values fit from + (to - from) * step / 5 with the quotient cut towards zero: 13
    // + (-6 / 5) = 12 and 10 + 6 / 5 = 11. Step 5 reaches the target exactly.
    EXPECT_EQ(CalcBlend(13, 10, 2), 12);
    EXPECT_EQ(CalcBlend(10, 13, 2), 11);
    EXPECT_EQ(CalcBlend(250, 255, 5), 255);
    std::int64_t now = 1000;
    TCalcForm form;
    // The clock is replaced before the key press, so that the fade starts at 1000. The lambda
    // captures `now` by reference, and changing it moves the clock.
    form.TickCount = [&] { return now; };
    TypeKeys(form, "7");
    TCalcKey* key = form.Key(CalcKeyDigit0 + 7);
    const QImage picture = CalcKeyPicture(CalcKeyDigit0 + 7);
    const int half = picture.height() / 2;
    // Right after the press the key shows the lower, highlighted half of its picture; at counter 0
    // it is back to the upper half.
    EXPECT_EQ(key->Shown(), picture.copy(0, half, picture.width(), half));
    struct TStep {
        int Elapsed, Counter;
    } steps[] = {{40, 5}, {120, 3}, {249, 1}, {260, 0}};
    for (const TStep& step : steps) {
        now = 1000 + step.Elapsed;
        form.HighlightTimerTimer();
        EXPECT_EQ(key->FadeCounter(), step.Counter) << step.Elapsed;
    }
    EXPECT_EQ(key->Shown(), picture.copy(0, 0, picture.width(), half));
}

TEST(CalcForm, FadingKeyBlendsItsHalves) {
    std::int64_t now = 0;
    TCalcForm form;
    form.TickCount = [&] { return now; };
    TypeKeys(form, "Return");
    TCalcKey* key = form.Key(CalcKeyEquals);
    // 120 ms after the press the counter is 3, so each colour channel lies three fifths of the way
    // from normal to highlighted.
    now = 120;
    form.HighlightTimerTimer();
    const QImage picture = CalcKeyPicture(CalcKeyEquals).convertToFormat(QImage::Format_RGB32);
    const int half = picture.height() / 2;
    const QImage shown = key->Shown();
    for (const QPoint p : {QPoint(5, 5), QPoint(26, 18), QPoint(40, 30)}) {
        const QRgb normal = picture.pixel(p), high = picture.pixel(p.x(), p.y() + half);
        EXPECT_EQ(qRed(shown.pixel(p)), CalcBlend(qRed(normal), qRed(high), 3));
        EXPECT_EQ(qBlue(shown.pixel(p)), CalcBlend(qBlue(normal), qBlue(high), 3));
    }
}

TEST(CalcForm, WindowIsAFramelessToolOfItsOwn) {
    TCalcForm form;
    EXPECT_EQ(form.windowTitle(), "Calculator");
    EXPECT_EQ(form.size(), QSize(286, 475));
    EXPECT_EQ(form.parentWidget(), nullptr);
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    const QRegion mask = form.mask();
    EXPECT_TRUE(mask.contains(QPoint(2, 10)));
    EXPECT_TRUE(mask.contains(QPoint(143, 237)));
    // Two opposite corner pixels must lie outside the mask, while points near the left edge and in
    // the middle lie inside.
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(285, 474)));
    for (int key = 0; key < CalcKeyCount; ++key) {
        EXPECT_EQ(form.Key(key)->Identifier(), 9999 - key);
        EXPECT_EQ(form.Key(key)->geometry(),
                  QRect(CalcKeyPlace(key).Left, CalcKeyPlace(key).Top, CalcKeyPlace(key).Width,
                        CalcKeyPlace(key).PictureHeight / 2));
    }
}

TEST(CalcForm, ShowsCentredOnceAndFollowsADragOutsideTheKeys) {
    TCalcForm form;
    form.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of tolerance allows for rounding when the sizes do not halve evenly.
    EXPECT_LE((form.frameGeometry().center() - screen.center()).manhattanLength(), 1);
    const QPoint placed = form.pos();
    test::SendMouse(&form, QEvent::MouseButtonPress, {140, 120});
    // The move is built by hand because it needs the left button held while no button changes
    // state. Going from (140, 120) to (170, 130) must shift the window by (30, 10).
    QMouseEvent move(QEvent::MouseMove, QPointF(170, 130), QPointF(form.mapToGlobal(QPoint(170, 130))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &move);
    test::SendMouse(&form, QEvent::MouseButtonRelease, {170, 130});
    EXPECT_EQ(form.pos(), placed + QPoint(30, 10));
    form.hide();
    form.show();
    EXPECT_EQ(form.pos(), placed + QPoint(30, 10)) << "centred at the first show only";
}

TEST(CalcForm, ShownCalculatorLetsTheLastOtherWindowEndTheProgram) {
    TCalcForm form;
    form.show();
    QWidget main;
    main.show();
    bool ended = true;
    QTimer close, stuck;
    close.setSingleShot(true);
    stuck.setSingleShot(true);
    QObject::connect(&close, &QTimer::timeout, [&] { main.close(); });
    // Fallback for a loop that does not end by itself: after two seconds it records the failure
    // and quits, so the test cannot hang.
    QObject::connect(&stuck, &QTimer::timeout, [&] {
        ended = false;
        QApplication::quit();
    });
    close.start(0);
    stuck.start(2000);
    QApplication::exec();
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace qelm
