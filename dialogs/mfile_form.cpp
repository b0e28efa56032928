/*
 * Shows the archived unit files of one vehicle as rows in a list window. ShowVuFileWindow hands
 * the work to RunDialogOnce, whose callbacks create the form, close it and run it. Execute
 * prepares the base window, fills the list from the vehicle's file names and the shared
 * MFileTable, and then runs it until the user closes it.
 */
#include "dialogs/mfile_form.h"
#include "archive/mfile_table.h"
#include "archive/vehicle_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "platform/ui/open_dialogs.h"
#include "startup/look_values.h"
#include "startup/settings.h"

namespace qelm {

TMFileForm::TMFileForm() : TArchiveFileForm({"MF", 2, 2806, 140}) {
    // One day's downloads compare equal, so they keep the order of the file names.
    ListView->GetSection(3)->SortData = true;
}

bool TMFileForm::Execute(QWidget* owner, const TVehicleData& vehicle) {
    Prepare(owner, 1207, vehicle.DisplayName(), int(vehicle.VehicleUnitFiles.size()), Settings->MFilesPath());
    Fill(vehicle);
    return Run();
}

// Filled outside an update, whose end sorts a list without a chosen order: the rows keep the
// order of the vehicle's file list.
void TMFileForm::Fill(const TVehicleData& vehicle) {
    ListView->Clear();
    for (const TArchivedFile& file : vehicle.VehicleUnitFiles) {
        const TMFileData* entry = MFileTable ? MFileTable->Find(file.FileName) : nullptr;
        // Names the table does not find get no row, and without a table the list stays empty.
        if (!entry)
            continue;
        TListViewItem* item = AddFileRow(MFileTable->DiskName(entry->FileName), entry->FirstRecord,
                                         entry->LastRecord, const_cast<TMFileData*>(entry));
        AddDayCell(*item, entry->DownloadTime, DateTimeSecFormat);
    }
}

std::function<decltype(ShowVuFileWindow)> ShowVuFileWindowRunner;

void ShowVuFileWindow(QWidget* owner, const TVehicleData& vehicle,
                      const std::function<void(const std::vector<std::string>& paths)>& sendMail,
                      const std::function<void(const std::vector<std::string>& names)>& checkSignatures) {
    // A runner that is set takes the whole call, and no form is made.
    if (ShowVuFileWindowRunner) {
        ShowVuFileWindowRunner(owner, vehicle, sendMail, checkSignatures);
        return;
    }
    RunDialogOnce<TMFileForm>(
        "TMFileForm", owner, [] { return std::make_unique<TMFileForm>(); },
        [](TMFileForm& form) { form.CloseButtonClick(); },
        [&](TMFileForm& form) {
            // Execute returns only after the window is closed, so both callbacks must be in place
            // before it starts.
            form.OnSendMail = sendMail;
            form.OnCheckSignatures = checkSignatures;
            form.Execute(owner, vehicle);
        });
}

} // namespace qelm
