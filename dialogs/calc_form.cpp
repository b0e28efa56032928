/*
 * Shows a frameless calculator drawn from pictures, with the arithmetic left to FCalc. Clicked
 * keys and typed characters both end in RunCommand, which lets FCalc work, decides whether the
 * cursor blinks and redraws. Drawing goes into two off-screen images that paintEvent lays over the
 * body, so a change shows only after update. One timer blinks the cursor and one fades the keys,
 * both running only while the window is shown.
 */
#include "dialogs/calc_form.h"
#include "dialogs/calc_key.h"
#include "dialogs/calc_skin.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <chrono>

namespace qelm {

TCalcForm* CalcForm = nullptr;

namespace {

// Key identifiers count down from here: key 0 is 9999 and key 3 is 9996. ButtonCommand subtracts
// again to get the key back.
constexpr int FirstIdentifier = 9999;

std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so intervals measured with
    // it stay right.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Right-aligned glyph cells, the last character at the right edge, one pitch per character.
void DrawText(QImage& target, const QImage& font, int cellWidth, int cellHeight, int pitch,
              const std::string& text) {
    target.fill(DisplayColor);
    QPainter painter(&target);
    // Each cell starts one pitch left of the previous one: with a pitch of 16 the last character
    // begins 16 pixels from the right edge, the one before it 32. Characters that would lie wholly
    // beyond the left edge are dropped. The strip stacks its glyphs downwards, so cell 2 of a 36
    // pixel font starts at row 72.
    int right = target.width();
    for (auto c = text.rbegin(); c != text.rend() && right > 0; ++c, right -= pitch)
        painter.drawImage(QPoint(right - pitch, 0), font,
                          QRect(0, CalcGlyphCell(*c) * cellHeight, cellWidth, cellHeight));
}

} // namespace

TCalcForm::TCalcForm()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), TickCount(SteadyMilliseconds),
      FBody(CalcBodyPicture()), FResultFont(CalcGlyphStrip(true)), FMemoryFont(CalcGlyphStrip(false)),
      FCursor(CalcCursorPicture()), FSex(CalcSexPicture()), FDec(CalcDecPicture()),
      FResult(ResultBox.size(), QImage::Format_RGB32), FMemory(MemoryBox.size(), QImage::Format_RGB32) {
    setWindowTitle("Calculator");
    // Closing the main window ends the program also while the calculator shows.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(CalcWidth, CalcHeight);
    setMask(QRegion(CalcOutline(), Qt::OddEvenFill));
    setFocusPolicy(Qt::StrongFocus);
    FCursorTimer.setInterval(500);
    FCursorTimer.callOnTimeout(this, [this] { CursorTimerTimer(); });
    FHighlightTimer.setInterval(50);
    FHighlightTimer.callOnTimeout(this, [this] { HighlightTimerTimer(); });
    CreateKeys();
    // The calculator gets a defined state before the first Redraw, which takes its texts from it.
    FCalc.MemoryClear();
    FCalc.ResetAll();
    FCursorOn = true;
    Redraw();
}

void TCalcForm::CreateKeys() {
    for (int key = 0; key < CalcKeyCount; ++key) {
        // The key gets a function that reads TickCount at each call, so replacing TickCount later
        // also reaches keys that already exist.
        auto* button =
            new TCalcKey(this, FirstIdentifier - key, CalcKeyPicture(key), [this] { return TickCount(); });
        button->move(CalcKeyPlace(key).Left, CalcKeyPlace(key).Top);
        button->OnCommand = [this](int identifier) { ButtonCommand(identifier); };
        FKeys[std::size_t(key)] = button;
    }
}

// The close key only hides the window, so the calculation is still there at the next show.
// Identifiers that lead outside the range of keys are ignored.
void TCalcForm::ButtonCommand(int identifier) {
    const int key = FirstIdentifier - identifier;
    if (key == CalcKeyClose)
        hide();
    else if (key > CalcKeyClose && key < CalcKeyCount)
        RunCommand([&] { FCalc.RunKey(key); });
}

void TCalcForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    const char c = KeyChar(*event);
    // Keys without a meaning here go on to Qt's own handling.
    if (c == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    RunCommand([&] {
        // PressKey names the key on screen that belongs to the character, which then flashes as if
        // clicked; a negative number means there is none to flash.
        if (const int flashed = FCalc.PressKey(c); flashed >= 0)
            FlashKey(flashed);
    });
}

void TCalcForm::RunCommand(const std::function<void()>& command) {
    // Both states are read before the command can change them; comparing them afterwards is how a
    // mode switch over an empty entry is noticed.
    const bool emptyEntry = FCalc.InputMode() && FCalc.EntryEmpty();
    const bool decimal = FCalc.DecimalMode();
    command();
    // A mode switch over an empty entry keeps the cursor where the next digit goes.
    SetCursorOn(FCalc.InputMode() || (emptyEntry && decimal != FCalc.DecimalMode()));
    Redraw();
}

// The phase starts afresh, so the cursor shows at once after a key instead of possibly in its dark
// half. While the window is hidden only the wish is noted, and FormActivate starts the timer
// later.
void TCalcForm::SetCursorOn(bool on) {
    FCursorOn = on;
    FCursorPhase = true;
    if (on && isVisible())
        FCursorTimer.start();
    else
        FCursorTimer.stop();
}

// Gives the character PressKey understands, or 0 for none. Tab, comma and period all become the
// separator, and letters come out as capitals whether or not Shift is held.
char TCalcForm::KeyChar(const QKeyEvent& event) {
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return char('0' + key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return '\b';
    case Qt::Key_Tab:
    case Qt::Key_Comma:
    case Qt::Key_Period:
        return ':';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\n';
    case Qt::Key_Plus:
        return '+';
    case Qt::Key_Minus:
        return '-';
    case Qt::Key_Asterisk:
        // Multiply and divide count only from the keypad, while digits, plus and minus are taken
        // from either part of the keyboard.
        return keypad ? '*' : 0;
    case Qt::Key_Slash:
        return keypad ? '/' : 0;
    case Qt::Key_C:
    case Qt::Key_R:
    case Qt::Key_D:
    case Qt::Key_S:
    case Qt::Key_M:
        return char('A' + key - Qt::Key_A);
    default:
        return 0;
    }
}

bool TCalcForm::focusNextPrevChild(bool) {
    // Tab is the separator key.
    return false;
}

void TCalcForm::FlashKey(int key) {
    FKeys[std::size_t(key)]->Flash();
}

void TCalcForm::Redraw() {
    DrawDisplay();
    DrawMemory();
    update();
}

void TCalcForm::DrawDisplay() {
    // Drawing the text fills the whole image and so wipes the cursor, which therefore has to be
    // drawn after it.
    DrawText(FResult, FResultFont, 14, 36, 16, FCalc.DisplayText());
    DrawCursor();
}

void TCalcForm::DrawMemory() {
    DrawText(FMemory, FMemoryFont, 7, 18, 8, FCalc.MemoryText());
}

void TCalcForm::DrawCursor() {
    const bool shown = CursorShown();
    QPainter painter(&FResult);
    // The cursor moves in the same 16 pixel steps as the digits: column 0 is at x 16, column 2 at
    // 48. The picture holds the visible state in rows 0 to 3 and the hidden one from row 4;
    // drawing the hidden one is what erases the cursor.
    painter.drawImage(QRect(16 + 16 * FCalc.CursorColumn(), 38, 13, 5), FCursor,
                      QRect(0, shown ? 0 : 4, 13, 4));
}

void TCalcForm::CursorTimerTimer() {
    FCursorPhase = !FCursorPhase;
    DrawCursor();
    // The blink changes nothing but the cursor in the result image, so repainting that box is
    // enough.
    update(ResultBox);
}

void TCalcForm::HighlightTimerTimer() {
    for (TCalcKey* key : FKeys)
        key->FadeStep();
}

void TCalcForm::paintEvent(QPaintEvent*) {
    // The body goes first because it covers the whole window; the displays and the mode sign lie
    // on top of it.
    QPainter painter(this);
    painter.drawImage(0, 0, FBody);
    painter.drawImage(ResultBox.topLeft(), FResult);
    painter.drawImage(MemoryBox.topLeft(), FMemory);
    if (FCalc.DecimalMode())
        painter.drawImage(DecBox.topLeft(), FDec);
    else
        painter.drawImage(SexBox.topLeft(), FSex);
}

// Activation and showing both lead to FormActivate. Starting a timer that already runs merely
// begins its interval again.
bool TCalcForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TCalcForm::FormActivate() {
    FHighlightTimer.start();
    if (FCursorOn)
        FCursorTimer.start();
}

void TCalcForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window is centred at the first show only, so later it reappears where the user dragged
    // it.
    if (!FPlaced) {
        FPlaced = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    FormActivate();
}

// FCursorOn is left as it is, which is how the next show knows whether the cursor should blink.
void TCalcForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Nothing blinks or fades unseen; the next show starts both again.
    FCursorTimer.stop();
    FHighlightTimer.stop();
}

// Without a frame there is no title bar to drag, so the left button moves the window by its body.
void TCalcForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FDrag.Press(this, event);
}

void TCalcForm::mouseMoveEvent(QMouseEvent* event) {
    FDrag.Move(this, event);
}

void TCalcForm::mouseReleaseEvent(QMouseEvent*) {
    FDrag.Release();
}

// A visible calculator is hidden even when it lies behind other windows. A hidden one is also
// raised and activated, so that it gets the keyboard.
void ToggleCalcForm(TCalcForm& form) {
    if (form.isVisible()) {
        form.hide();
        return;
    }
    form.show();
    form.raise();
    form.activateWindow();
}

} // namespace qelm
