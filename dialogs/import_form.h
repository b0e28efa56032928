#pragma once
// The import window: takes files that reached the program from outside, checks and archives
// them one by one, lists each with its outcome and ends with a summary.
#include "dialogs/file_import.h"
#include "chrome/sizable_dialog.h"
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QStackedWidget;

namespace qelm {

class TJaqoLabel;
class TJaqoProgressBar;
class TKuvoListView;
class TZeqBevel;
class TZeqButton;
class TZeqLabel;

class TImportForm : public TSizableDialog {
public:
    TImportForm();
    ~TImportForm() override;

    // Runs the import of the files modally; true when the run went through every file, false
    // when it was cancelled.
    bool Execute(QWidget* owner, const std::vector<std::string>& files);
    // During a run only asks the run to stop after the current file.
    void CloseButtonClick();
    void ApplyLanguage();
    void ShowResult();

    std::function<void(TImportForm* sender, int cardCount, int vehicleUnitCount)> OnImportDone;
    // The root key the signatures are checked under.
    std::vector<std::uint8_t> RootKey;
    // Milliseconds that the files of a run gather before their copies are written and their rows
    // shown; 0 shows each file at once.
    int RowInterval = 40;
    // After Execute: the archive files made, and their sources.
    const std::vector<TArchivedImport>& ArchivedFiles() const;
    const std::vector<std::string>& CopiedSources() const;
    bool Busy() const { return FBusy; }

    QStackedWidget* Notebook;
    TZeqLabel* ExplanationLabel;
    TZeqLabel* ProgressLabel;
    TZeqLabel* CurrentFileLabel;
    TJaqoProgressBar* ProgressBar;
    TZeqLabel* FileNameLabel;
    TJaqoLabel* ResultLabel;
    TZeqBevel* Bevel;
    TKuvoListView* FImportListView;
    TZeqButton* CloseButton;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool FormShortCut(QKeyEvent* event) override;

private:
    void Timer1Timer();
    void ShowRows();
    // The column widens to show the text whole, as far as its stored width may go.
    void FitColumn(int column, const std::string& text);
    void SetTitleHeight(int height);
    void LayOut();
    void LoadSizes();
    void SaveSizes();

    std::vector<std::string> FFiles;
    std::unique_ptr<TFileImport> FImport;
    bool FStartPending = false;
    bool FBusy = false;
    bool FCancelRequested = false;
    bool FCloseAfterRun = false;
    bool FResult = false;
};

} // namespace qelm
