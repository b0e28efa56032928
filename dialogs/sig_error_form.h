#pragma once
// The signature-error window: the problems a signature check found, one row each, with the
// affected files copied, mailed or uploaded and the list printed.
#include "acquisition/signature_check.h"
#include "dialogs/file_list_form.h"

namespace qelm {

class TPrintPreview;

// "The digital signature of one file was checked. 3 problems were found." and its variants.
std::string SignatureResultLine(int fileCount, int problemCount);
// Where the problem's file lies: the card folder for a card problem, else the vehicle unit folder,
// under the spelling the folder has the name in.
std::string ProblemPath(const TError& problem, const std::string& cardFolder, const std::string& vuFolder);

class TSigErrorForm : public TFileListForm {
public:
    TSigErrorForm();

    // Shows the problems of `fileCount` checked files; true when closed by the Close button.
    bool Execute(QWidget* owner, const TErrorList& problems, int fileCount);
    void PrintButtonClick();
    void FtpClick();
    std::vector<std::string> SelectedPaths() const override;
    // The printed list, page by page.
    void BuildPages(TPrintPreview& preview) const;

    TZeqLabel* HeaderLine1;
    TZeqLabel* HeaderLine2;
    TZeqButton* PrintButton;

protected:
    // The selected files that are in the archive; when none is left the user is told once.
    std::vector<std::string> PathsToSend() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();
    void LoadSizes();
    void SaveSizes();
    void FitDescriptionColumn();
    std::vector<const TError*> SelectedProblems() const;

    TErrorList FProblems;
    std::string FCardFolder;
    std::string FVuFolder;
};

// The window once at a time; nothing while one is open.
void ShowSignatureErrors(QWidget* owner, const TErrorList& problems, int fileCount,
                         const std::function<void(const std::vector<std::string>& paths)>& sendMail);
// Tests answer the window in its place while set.
extern std::function<decltype(ShowSignatureErrors)> ShowSignatureErrorsRunner;

} // namespace qelm
