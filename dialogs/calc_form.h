#pragma once
// The time calculator's window: a frameless tool window of its own (no owner, own taskbar entry)
// drawn from skin pictures, with the two displays, the mode indicators and 24 keys. The
// arithmetic lives in TTimeCalculator; this window forwards keys and clicks and draws.
#include "controls/title_drag.h"
#include "dialogs/time_calculator.h"
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

namespace qelm {

class TCalcKey;

class TCalcForm : public QWidget {
public:
    TCalcForm();

    // The command of a key by its identifier, 9976 to 9999.
    void ButtonCommand(int identifier);
    void CursorTimerTimer();
    void HighlightTimerTimer();

    TTimeCalculator& Calculator() { return FCalc; }
    TCalcKey* Key(int key) const { return FKeys[std::size_t(key)]; }
    // The main display as drawn now, cursor included, and the memory display.
    const QImage& ResultImage() const { return FResult; }
    const QImage& MemoryImage() const { return FMemory; }
    bool CursorShown() const { return FCursorOn && FCursorPhase; }
    QTimer& CursorTimer() { return FCursorTimer; }
    QTimer& HighlightTimer() { return FHighlightTimer; }
    // Milliseconds of a steady clock; tests put their own clock here before the keys fade.
    std::function<std::int64_t()> TickCount;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateKeys();
    void FormActivate();
    // Runs a key's command, then sets the cursor and redraws.
    void RunCommand(const std::function<void()>& command);
    // The cursor blinks from its shown phase, or is gone.
    void SetCursorOn(bool on);
    // After every command: both displays, the cursor and the mode indicator.
    void Redraw();
    void DrawDisplay();
    void DrawMemory();
    void DrawCursor();
    void FlashKey(int key);
    // The character the arithmetic takes for a typed key; 0 for none.
    static char KeyChar(const QKeyEvent& event);

    TTimeCalculator FCalc;
    QImage FBody, FResultFont, FMemoryFont, FCursor, FSex, FDec;
    QImage FResult, FMemory;
    std::array<TCalcKey*, CalcKeyCount> FKeys{};
    QTimer FCursorTimer, FHighlightTimer;
    bool FCursorOn = false, FCursorPhase = true;
    bool FPlaced = false;
    TTitleDrag FDrag;
};

// The one calculator of the program, made by the program entry after the main window.
extern TCalcForm* CalcForm;

// Shows the calculator when hidden, hides it when shown.
void ToggleCalcForm(TCalcForm& form);

} // namespace qelm
