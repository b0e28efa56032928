#pragma once
// The design both archiving questions share: a Yes/No question with a collapsible advanced part
// holding the always and the never box, which rewrite the question's two settings, and a link
// to the options dialog.
#include "chrome/dialog_form.h"
#include "platform/ui/timer.h"
#include <functional>
#include <string>

namespace qelm {

class TJaqoLabel;
class TZeqBottomPanel;
class TZeqButton;
class TZeqCheckBox;
class TZeqSimpleTitlePanel;

class TAskArchiveForm : public TDialogForm {
public:
    static constexpr int CollapsedHeight = 173;
    static constexpr int ExpandedHeight = 269;

    // Yes: result true, boxes stored; No: result false, boxes stored. Escape, closing and the
    // main window's close-all answer No and leave the settings; Enter presses the focused button.
    void CloseButtonClick();
    void AdvancedLabelLinkClicked();
    void AdvancedTimerTimer();
    void SettingsLabelLinkClicked();
    bool Expanded() const { return FExpanded; }

    // Opens the options dialog on a category; true when the user confirmed it.
    std::function<bool(int category)> OnOpenSettings;

    TZeqSimpleTitlePanel* TitlePanel;
    TJaqoLabel* MessageLabel;
    TJaqoLabel* QuestionLabel;
    TJaqoLabel* AdvancedLabel;
    TZeqCheckBox* AlwaysBox;
    TZeqCheckBox* NeverBox;
    TJaqoLabel* SettingsLabel;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* YesButton;
    TZeqButton* NoButton;
    TTimer AdvancedTimer;

protected:
    TAskArchiveForm(int clientWidth, bool& askSetting, bool& autoSetting);

    bool Run(QWidget* owner);
    virtual std::string MessageText() const = 0;
    virtual std::string QuestionText() const = 0;
    virtual std::string AlwaysText() const = 0;
    virtual std::string NeverText() const = 0;
    bool FormShortCut(QKeyEvent* event) override;

private:
    void Answer(bool yes);
    void BoxesFromSettings();
    void SetTexts();
    void ShowAdvanced(bool visible);

    bool& FAsk;
    bool& FAuto;
    bool FResult = false;
    bool FExpanded = false;
};

} // namespace qelm
