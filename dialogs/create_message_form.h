#pragma once

// The composer of a short message for one driver: a topic of at most 80 characters and a text of at
// most 5000. Empty to write a new message, or holding a message's topic and text to change it.

#include "chrome/dialog_form.h"

#include <functional>
#include <string>

namespace qelm {

class TJaqoEdit;
class TJaqoLabel;
class TZeqBevel;
class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqSimpleTitlePanel;
class TZeqTntMemo;

class TCreateMessageForm : public TDialogForm {
public:
    static constexpr const char* ClassName = "TCreateMessageForm";

    TCreateMessageForm();
    ~TCreateMessageForm() override;

    // True after OK; topic and text (UTF-8) are then the confirmed ones, untrimmed, else they stay.
    bool Execute(QWidget* owner, const std::string& recipientName, std::string& topic, std::string& text);
    void OKKnopfClick();
    void AbbruchKnopfClick();

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqLabel* CaptionLabel;
    TZeqBevel* CaptionBevel;
    TZeqLabel* RecCapLabel;
    TJaqoLabel* RecipientLabel;
    TZeqLabel* TopicCapLabel;
    TJaqoEdit* TopicEdit;
    TZeqLabel* MsgCapLabel;
    TZeqTntMemo* MsgMemo;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKKnopf;
    TZeqButton* AbbruchKnopf;
    // F1 asks for this page of the help.
    std::function<void(const std::string& page)> OnHelp;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyLanguage();

    bool FAccepted = false;
    bool FEditing = false;
};

// The composer for one call, nothing while one is open; WM_ACTIVATE is posted to the owner after it.
bool ExecuteCreateMessageForm(QWidget* owner, const std::string& recipientName, std::string& topic,
                              std::string& text);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteCreateMessageForm)> ExecuteCreateMessageFormRunner;

} // namespace qelm
