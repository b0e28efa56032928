#pragma once
// The one question dialog of the program: up to three buttons (Yes, No,
// Cancel), an icon, up to 15 lines of text and an optional box against being
// asked again. Only one question is open at a time.
#include "platform/ui/form.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

class TImage;
class TZeqBottomPanel;
class TZeqButton;
class TZeqCheckBox;
class TZeqLabel;
class TZeqSimpleTitlePanel;

enum TQuestionButton : std::uint8_t { qbYes = 1, qbNo = 2, qbCancel = 4 };

class TXELTQuestionForm : public TForm {
public:
    explicit TXELTQuestionForm(QWidget* owner = nullptr);

    std::uint8_t ShowQuestion(const std::string& title, const std::string& text, std::uint8_t icon, QWidget* owner,
                              std::uint8_t focusedButton, std::uint8_t buttons,
                              const std::vector<std::string>* captions, bool showCheckBox);
    // As the Cancel button: answer 2, the dialog closes.
    void CancelNow();

    std::array<TImage*, 4> Images{}; // warning, information, error, confirmation
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* JaKnopf;
    TZeqButton* NeinKnopf;
    TZeqButton* AbbruchKnopf;
    TZeqCheckBox* NichtNochMalCB;
    TZeqSimpleTitlePanel* TitleBar;
    std::array<TZeqLabel*, 15> LineLabels{};
    int LinePitch() const { return FLinePitch; }

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    TZeqButton* MakeButton(std::uint8_t answer);
    void Answer(std::uint8_t answer);
    struct TShownLines {
        int Widest;
        int Count;
    };
    TShownLines ShowLines(const std::string& text);
    // Yes, No, Cancel and the check box; the language's texts where captions has no text.
    void SetCaptions(const std::vector<std::string>* captions);
    void PlaceButtons(std::uint8_t buttons, int clientWidth);
    std::uint8_t FFocusedButton = 0;
    std::uint8_t FAnswer = 2;
    int FLinePitch = 16;
};

class TXELTQuestion {
public:
    explicit TXELTQuestion(std::string title) : Title(std::move(title)) {}

    // 0 Yes, 1 No, 2 Cancel; 2 at once, showing nothing, while another question is open.
    std::uint8_t Ask(const std::string& text, std::uint8_t icon, QWidget* owner, std::uint8_t focusedButton,
                     std::uint8_t buttons, const std::vector<std::string>* captions = nullptr,
                     bool showCheckBox = false);
    bool IsShowing() const { return Form != nullptr; }
    void CancelCurrent();

    TXELTQuestionForm* Form = nullptr;
    bool AskAgain = true;
    std::string Title;
};

// The program's question dialog, titled "Qelm 3".
extern TXELTQuestion QuestionBox;
// Yes/No with No focused; true for Yes.
bool AskYesNo(QWidget* owner, const std::string& text);
// Waits the milliseconds while window messages, timers and paints go on.
void Delay(int milliseconds);

} // namespace qelm
