/*
 * Lists one driver's card files in the archive window inherited from TArchiveFileForm. Execute()
 * prepares the window, fills the list and runs it; Fill() looks up each of the driver's file names
 * in the shared CFileTable, which supplies the dates and card number. ShowCardFileWindow() is the
 * way in and connects the mail and signature callbacks.
 */
#include "dialogs/cfile_form.h"
#include "archive/cfile_table.h"
#include "archive/driver_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "platform/ui/open_dialogs.h"
#include "startup/settings.h"

namespace qelm {

TCFileForm::TCFileForm() : TArchiveFileForm({"CF", 1, 1070, 120}) {
    ListView->SetSort(1);
}

bool TCFileForm::Execute(QWidget* owner, const TDriverData& driver) {
    Prepare(owner, 1067, driver.FirstNames + " " + driver.Surname, int(driver.CardFiles.size()),
            Settings->CFilesPath());
    Fill(driver);
    return Run();
}

void TCFileForm::Fill(const TDriverData& driver) {
    ListView->BeginUpdate();
    ListView->Clear();
    for (const TArchivedFile& file : driver.CardFiles) {
        // Without a table no file gets a row, and a file the table does not know is left out.
        const TCFileData* entry = CFileTable ? CFileTable->Find(file.FileName) : nullptr;
        if (!entry)
            continue;
        // The row is given the table's own entry, not a copy, which is why the const is cast away.
        AddFileRow(CFileTable->DiskName(entry->FileName), entry->FirstActivity, entry->LastActivity,
                   const_cast<TCFileData*>(entry))
            ->GetTexts()
            .Add(entry->CardNumber);
    }
    ListView->EndUpdate();
}

std::function<decltype(ShowCardFileWindow)> ShowCardFileWindowRunner;

void ShowCardFileWindow(QWidget* owner, const TDriverData& driver,
                        const std::function<void(const std::vector<std::string>& paths)>& sendMail,
                        const std::function<void(const std::vector<std::string>& names)>& checkSignatures) {
    if (ShowCardFileWindowRunner) {
        ShowCardFileWindowRunner(owner, driver, sendMail, checkSignatures);
        return;
    }
    RunDialogOnce<TCFileForm>(
        "TCFileForm", owner, [] { return std::make_unique<TCFileForm>(); },
        [](TCFileForm& form) { form.CloseButtonClick(); },
        [&](TCFileForm& form) {
            // Set before Execute(), which returns only once the window has closed.
            form.OnSendMail = sendMail;
            form.OnCheckSignatures = checkSignatures;
            form.Execute(owner, driver);
        });
}

} // namespace qelm
