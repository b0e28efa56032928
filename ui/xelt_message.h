#pragma once
// The program's message box: errors, warnings and information, lines split at
// "|", at most ten, one box at a time; an open box can be closed from outside.
#include "platform/ui/form.h"
#include <array>
#include <string>

namespace qelm {

class TImage;
class TZeqBottomPanel;
class TZeqButton;
class TZeqCheckBox;
class TZeqLabel;
class TZeqSimpleTitlePanel;

enum TMessageKind { mkWarning, mkInformation, mkError };

class TXELTMessageForm : public TForm {
public:
    explicit TXELTMessageForm(QWidget* owner = nullptr);
    // Fills and places the box; ShowModal shows it.
    void Prepare(const std::string& title, const std::string& text, TMessageKind kind, QWidget* owner,
                 bool showCheckBox);
    bool ClosedFromOutside() const { return FClosedFromOutside; }
    void CloseFromOutside();

    TZeqSimpleTitlePanel* TitleBar;
    std::array<TImage*, 3> Images{}; // warning, information, error
    std::array<TZeqLabel*, 10> Labels{};
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKKnopf;
    TZeqCheckBox* NichtNochMalCB;
    int LineHeight() const { return FLineHeight; }

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    int FLineHeight = 16;
    bool FClosedFromOutside = false;
};

class TXELTMessage {
public:
    explicit TXELTMessage(std::string title) : Title(std::move(title)) {}

    // True when the box was closed from outside or by its title bar; false after
    // OK, Enter or Esc, and when it was not shown because another box was open.
    bool ShowError(const std::string& text, QWidget* owner);
    bool ShowWarning(const std::string& text, QWidget* owner);
    bool ShowInfo(const std::string& text, QWidget* owner, bool showCheckBox = false);
    bool IsShowing() const { return Form != nullptr; }
    void CloseCurrent();

    std::string Title;
    TXELTMessageForm* Form = nullptr;
    bool ShowAgain = true;

private:
    bool Show(const std::string& text, TMessageKind kind, QWidget* owner, bool showCheckBox);
};

// Lines of a message: the whole text trimmed, then cut at every "|".
std::vector<std::string> SplitLines(const std::string& text);

// The program's message box, titled "Qelm 3".
extern TXELTMessage MsgBox;

} // namespace qelm
