#pragma once

// The prompt for the text of a comment on one activity: one line of at most 60 characters, empty to
// add a comment or holding the current text to change it.

#include "chrome/dialog_form.h"

#include <string>

namespace qelm {

class TJaqoEdit;
class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqSimpleTitlePanel;

class TCommentForm : public TDialogForm {
public:
    static constexpr const char* ClassName = "TCommentForm";

    TCommentForm();
    ~TCommentForm() override;

    // True after OK with a text that differs from the one passed in, byte for byte; the text is
    // then the new one, untrimmed. Otherwise the text stays.
    bool Execute(QWidget* owner, std::string& text);
    void CommentEditChange();
    void OKKnopfClick();
    void AbbruchKnopfClick();

    TZeqSimpleTitlePanel* TitleBar;
    TZeqLabel* CommentLabel;
    TJaqoEdit* CommentEdit;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKKnopf;
    TZeqButton* AbbruchKnopf;
    bool Accepted = false;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyLanguage();
};

// The dialog for one call, nothing while one is open; WM_ACTIVATE is posted to the owner after it.
bool ExecuteCommentForm(QWidget* owner, std::string& text);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteCommentForm)> ExecuteCommentFormRunner;

} // namespace qelm
