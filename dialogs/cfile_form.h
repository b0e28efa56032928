#pragma once
// The card-file window: one driver's archived card files, copied, mailed, uploaded or checked.
#include "dialogs/file_list_form.h"

namespace qelm {

class TDriverData;

class TCFileForm : public TFileListForm {
public:
    TCFileForm();

    // True when closed by the Close button.
    bool Execute(QWidget* owner, const TDriverData& driver);
    void FtpClick();
    void VerifyClick();
    std::vector<std::string> SelectedPaths() const override;

    // The file names of the selected rows, without folder.
    std::function<void(const std::vector<std::string>& names)> OnCheckSignatures;

    TEntryS* VerifyEntry;
    TZeqLabel* DriverLabel;
    TZeqLabel* DriverName;
    TZeqLabel* FilesLabel;
    TZeqLabel* FilesCount;

private:
    void SetTexts(const TDriverData& driver);
    void Fill(const TDriverData& driver);
    void LoadSizes();
    void SaveSizes();
    std::vector<std::string> SelectedNames() const;

    std::string FFolder;
};

// The window once at a time; nothing while one is open.
void ShowCardFileWindow(QWidget* owner, const TDriverData& driver,
                        const std::function<void(const std::vector<std::string>& paths)>& sendMail,
                        const std::function<void(const std::vector<std::string>& names)>& checkSignatures);

} // namespace qelm
