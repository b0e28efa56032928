#pragma once
// What the card-file and signature-error windows share: a tool bar over a multi-selection list of
// archive files, whose entries follow the selection, the copy and e-mail commands, the wait and
// progress panels and the FTP upload of the selected files.
#include "chrome/sizable_dialog.h"
#include "dialogs/ftp_upload.h"
#include "platform/ui/traced_parts.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TEntryS;
class TKuvoListView;
class TToolBarS;
class TZeqBluePanel;
class TZeqButton;
class TZeqLabel;
class TZeqProgressBar;

class TFileListForm : public TSizableDialog, public TTracedParts {
public:
    ~TFileListForm() override;

    // Sets the result and closes; Enter and Escape do the same.
    void CloseButtonClick();
    bool Result() const { return FResult; }
    // The full paths of the selected rows, each once, in row order.
    virtual std::vector<std::string> SelectedPaths() const = 0;
    void CopyFilesClick();
    void MailFilesClick();
    // The list's rows in view, "ListView.0" on, with their texts.
    std::vector<TTracedPart> TracedParts() const override;

    std::function<void(const std::vector<std::string>& paths)> OnSendMail;

    TToolBarS* ToolBar;
    TKuvoListView* ListView;
    TZeqButton* CloseButton;
    TEntryS* CopyEntry;
    TEntryS* MailEntry;
    TEntryS* FtpEntry;
    TZeqBluePanel* WaitPanel;
    TZeqLabel* WaitLabel1;
    TZeqLabel* WaitLabel2;
    TZeqBluePanel* ProgressPanel;
    TZeqLabel* ProgressCaption;
    TZeqProgressBar* ProgressBar;
    TZeqLabel* ProgressLabel;

protected:
    TFileListForm();
    TEntryS* AddEntry(const char* name, int image, std::function<void()> click);
    void SetCommonTexts();
    // Enables the tool bar's entries when a row is selected.
    void EnableEntries();
    // The wait panel over `text` and "Please wait." while `run` runs, the window disabled.
    void WhileWaiting(int text, const std::function<void()>& run);
    // The upload with the window disabled; every outcome but success ends in a box.
    using TUploadRun = int (*)(const std::vector<TUploadEntry>&, const TFtpUploadSettings&,
                               const TFtpUploadHooks&);
    void UploadFiles(const std::vector<TUploadEntry>& entries, const TFtpUploadSettings& settings,
                     TUploadRun run);
    // The selected paths that the copy and e-mail commands take; a window may leave some out.
    virtual std::vector<std::string> PathsToSend() { return SelectedPaths(); }
    bool FormShortCut(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    bool FResult = false;

private:
    void Center(QWidget* panel);
    void ShowProgress(const std::string& caption, int maximum);

    std::vector<std::unique_ptr<TEntryS>> FEntries;
};

} // namespace qelm
