#pragma once
// What the two target editors share: the frame, the three mode buttons, the C/M check box, the
// OK/Cancel pair and the keys. An editor changes its entry only when the user confirmed.
#include "chrome/dialog_form.h"
#include "dialogs/optionen_form.h"
#include "dialogs/sync_targets.h"
#include <cstdint>

namespace qelm {

class TJaqoEdit;
class TZeqBottomPanel;
class TZeqButton;
class TZeqCheckBox;
class TZeqGroupBox;
class TZeqLabel;
class TZeqRadioButton;
class TZeqSimpleTitlePanel;

inline constexpr const char* SyncHelpTopic = "67_usage_sync.htm";

class TSyncEditForm : public TDialogForm {
public:
    void OKKnopfClick();
    void AbbruchKnopfClick();

    TZeqSimpleTitlePanel* TitleBar;
    TZeqGroupBox* GroupBox;
    TZeqRadioButton* rbSync;
    TZeqRadioButton* rbBackup;
    TZeqRadioButton* rbDownload;
    TZeqCheckBox* CMFilesOnlyCheckbox;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKKnopf;
    TZeqButton* AbbruchKnopf;

protected:
    // Without a user the boxes and questions are the program's, owned by the editor. The group box spans the
    // height between title and buttons; the mode buttons start at modeTop.
    TSyncEditForm(TOptionsUser user, int clientHeight, int modeTop);
    // A caption at the left of the group and its edit.
    TZeqLabel* NewFieldLabel(int top);
    TJaqoEdit* NewEdit(int left, int top, int width, int maxLength);

    void SetMode(std::uint8_t mode);
    std::uint8_t Mode() const;
    // Captions of the frame: the group's text and the three mode buttons' texts.
    void ApplyFrameTexts(int groupText, const int (&modeTexts)[3]);
    // Runs modally; true when OK accepted the input.
    bool RunModal(QWidget* owner);
    // The checks of OK: false after telling the user, with the focus on the field.
    virtual bool Accepts() = 0;
    // False with the box shown and the focus on the edit.
    bool Refuse(int text, TJaqoEdit* edit);
    bool FormShortCut(QKeyEvent* event) override;

    TOptionsUser User;

private:
    bool FConfirmed = false;
};

} // namespace qelm
