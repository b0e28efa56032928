#pragma once
// The synchronisation dialog: the folder targets and the FTP targets, their editors, and a run
// with the selected target under a progress panel that only its Cancel button passes.
#include "chrome/dialog_form.h"
#include "dialogs/optionen_form.h"
#include "dialogs/sync_run.h"
#include "dialogs/sync_targets.h"
#include <vector>

namespace qelm {

class TSyncTargetList;
class TZeqBluePanel;
class TZeqBottomPanel;
class TZeqButton;
class TZeqGroupBox;
class TZeqLabel;
class TZeqProgressBar;
class TZeqSimpleTitlePanel;

class TSynchronizeForm : public TDialogForm, private TSyncRunView {
public:
    // Without a user the boxes and questions are the program's, owned by the dialog.
    explicit TSynchronizeForm(TOptionsUser user = {});
    ~TSynchronizeForm() override;

    // Loads both lists from their files and runs modally; true when a run wrote into Data.
    bool Execute(QWidget* owner);
    // Execute's steps before the modal run: captions, both lists, no run.
    void Prepare();

    void CloseButtonClick();
    void ProgressCancelButtonClick();
    void DirAddButtonClick();
    void DirEditButtonClick();
    void DirDelButtonClick();
    void DirSyncButtonClick();
    void FtpAddButtonClick();
    void FtpEditButtonClick();
    void FtpDelButtonClick();
    void FtpSyncButtonClick();
    void UpdateDirButtons();
    void UpdateFtpButtons();
    bool Running() const;

    // The target files; the user's by default.
    std::string DirFile;
    std::string FtpFile;
    // The archive's folders of a run; the settings' by default.
    TSyncFolders Archive;
    std::vector<TDirEntry> DirTargets;
    std::vector<TFtpEntry> FtpTargets;

    TZeqSimpleTitlePanel* TitleBar;
    TZeqGroupBox* FtpGroupBox;
    TSyncTargetList* FtpListBox;
    TZeqButton* FtpAddButton;
    TZeqButton* FtpEditButton;
    TZeqButton* FtpDelButton;
    TZeqButton* FtpSyncButton;
    TZeqGroupBox* DirGroupBox;
    TSyncTargetList* DirListBox;
    TZeqButton* DirAddButton;
    TZeqButton* DirEditButton;
    TZeqButton* DirDelButton;
    TZeqButton* DirSyncButton;
    TZeqBluePanel* ProgressPanel;
    TZeqProgressBar* ProgressBar;
    TZeqLabel* ProgressLabel1;
    TZeqLabel* ProgressLabel2;
    TZeqButton* ProgressCancelButton;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* CloseButton;

    // Fills the lists from DirTargets and FtpTargets, no selection.
    void ShowTargets();
    void BeginRun();
    void EndRun();

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void reject() override;

private:
    // Names for the traces of test runs.
    void NameControls();
    // A group box with its list and the four buttons Add, Edit, Delete, Synchronise.
    TSyncTargetList* CreateGroup(TZeqGroupBox*& box, int top, TZeqButton** buttons,
                                 const std::function<void()> (&clicks)[4]);
    void ApplyLanguage();
    void DisableButtons();
    void RunWith(const std::function<TSyncOutcome()>& run);
    template <class TEntry> void DeleteSelected(TSyncTargetList* list, std::vector<TEntry>& targets);
    // Write the list's file; a failed write is told.
    void SaveDirList();
    void SaveFtpList();
    void TellUnsaved(bool saved, const std::string& fileName);

    void SetLabel1(const std::string& text) override;
    void SetLabel2(const std::string& text) override;
    void SetProgress(int maximum, int position) override;
    void Advance() override;
    bool CancelRequested() const override { return FCancelRequested; }
    void ShowError(const std::string& text) override { User.ShowError(text); }
    void ShowInfo(const std::string& text) override { User.ShowInfo(text); }

    // Given to the editors: empty, so each owns its own boxes, unless a test gave one.
    TOptionsUser FEditorUser;
    TOptionsUser User;
    bool FCancelRequested = false;
    bool FDataChanged = false;
};

// The synchronisation command: the dialog, once at a time; true when a run copied a file into the
// archive's Data folder, so the master data in memory must be read again.
bool ExecuteSynchronisation(QWidget* owner);

} // namespace qelm
