#pragma once
// The outdated-files window: lists the archive files past their retention and deletes them or
// moves them into a backup folder, or does neither; its box makes the choice standing.
#include "dialogs/outdated_run.h"
#include "chrome/sizable_dialog.h"
#include <vector>

namespace qelm {

class TImage;
class TJaqoLabel;
class TKuvoListView;
class TZeqButton;
class TZeqCheckBox;
class TZeqLabel;

enum TOutdatedAction { oaNone, oaDelete, oaMove };

class TOutdatedForm : public TSizableDialog {
public:
    TOutdatedForm();

    // True when files were deleted or moved. Sets "HandleOutdatedFiles" by the action and the
    // box, and "DataBackupFolder" after an action, both written to the registry.
    bool Execute(QWidget* owner, const std::vector<TOutdatedEntry>& entries);
    void CloseButtonClick();
    void DeleteButtonClick();
    void MoveButtonClick();
    TOutdatedAction Action() const { return FAction; }

    TZeqLabel* WarningLabel;
    TZeqLabel* WarningText;
    TKuvoListView* ListView;
    TImage* InfoImage;
    TJaqoLabel* InfoLabel;
    TZeqCheckBox* AutoBox;
    TZeqButton* CloseButton;
    TZeqButton* DeleteButton;
    TZeqButton* MoveButton;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool FormShortCut(QKeyEvent* event) override;

private:
    void Fill();
    void SetTexts();
    void LayOutBottom();
    void EnableActions(bool enabled);
    // Walks the rows; a row whose step succeeded leaves the list.
    void Walk(const std::function<bool(const TOutdatedEntry&)>& step);
    void LoadSizes();
    void SaveSizes();

    std::vector<TOutdatedEntry> FEntries;
    TArchiveFolders FFolders;
    std::string FBackupFolder;
    TOutdatedAction FAction = oaNone;
};

} // namespace qelm
