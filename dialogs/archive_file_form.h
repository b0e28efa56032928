#pragma once
// What the card-file and vehicle-unit-file windows share: the owner and file-count labels, the
// four columns of catalogued files, the stored sizes, and the FTP and signature commands.
#include "dialogs/file_list_form.h"

namespace qelm {

class TListViewItem;

class TArchiveFileForm : public TFileListForm {
public:
    void FtpClick();
    void VerifyClick();
    std::vector<std::string> SelectedPaths() const override;

    // The file names of the selected rows, without folder.
    std::function<void(const std::vector<std::string>& names)> OnCheckSignatures;

    TEntryS* VerifyEntry;
    TZeqLabel* OwnerLabel;
    TZeqLabel* OwnerName;
    TZeqLabel* FilesLabel;
    TZeqLabel* FilesCount;

protected:
    // What tells the windows apart: "CF"/"MF" before the stored sizes' names, the upload kind and
    // the caption of the fourth column.
    struct TKind {
        const char* SettingsPrefix;
        int UploadKind;
        int LastColumnText;
        int LastColumnWidth;
    };
    explicit TArchiveFileForm(const TKind& kind);
    // Texts, stored sizes and the folder before the rows are filled.
    void Prepare(QWidget* owner, int ownerText, const std::string& ownerName, int fileCount,
                 const std::string& folder);
    // Shows the filled window modally and stores its sizes; true when closed by the Close button.
    bool Run();
    // A row with the file name and the two activity days; the caller adds the fourth cell.
    TListViewItem* AddFileRow(const std::string& name, double firstDay, double lastDay, void* data);
    // The day (or date-time) as `format` writes it, with its day number as the sort key; "---"
    // and 0 without a day.
    static void AddDayCell(TListViewItem& item, double date, const std::string& format);

private:
    void LoadSizes();
    void SaveSizes();
    std::vector<std::string> SelectedNames() const;
    std::string SizeName(const char* suffix) const;

    TKind FKind;
    std::string FFolder;
};

} // namespace qelm
