// The branch page's workbook exports: the save dialog with the program's captions, the remembered
// folder and the workbook writer.
#include "archive/company_table.h"
#include "export/branch_workbook.h"
#include "mainwindow/lists/branch_page.h"
#include "platform/rtl/paths.h"
#include "platform/shell/save_file_dialog.h"
#include "platform/system/special_folders.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/registry_store.h"
#include "ui/save_requests.h"

#include <filesystem>

namespace qelm {

namespace {

// Exports the selected branch's employees or vehicles to a workbook, from the choice of folder
// through the save dialog to the result message. Both public commands run through Export, which
// differs only in the flag it hands to the dialog request and the writer. The dialog calls
// ExportDialogCanClose with the name before it closes, and the folder of the chosen file is stored
// as the start of the next export.
std::string WithoutAmpersands(std::string text) {
    std::erase(text, '&');
    return text;
}

TSaveFileRequest ExportRequest(bool drivers, const std::string& folder) {
    return ProgramSaveRequest(WithoutAmpersands(LangText(1005)), WorkbookFilter(), folder,
                              LangText(2690) + " - " + LangText(drivers ? 1067 : 1208), "xlsx");
}

} // namespace

std::string ExcelExportFolder(const std::string& stored, const std::string& documents) {
    if (!stored.empty() && DriveExists(stored)) {
        std::error_code ignored;
        // The error code keeps a failed creation from throwing; the check below decides whether
        // the folder can be used, else documents is taken.
        std::filesystem::create_directories(stored, ignored);
        if (DirectoryExists(stored))
            return IncludeTrailingPathDelimiter(stored);
    }
    return IncludeTrailingPathDelimiter(documents);
}

bool TBranchPage::ExportDialogCanClose(std::string& fileName) {
    // An extension already typed is replaced, so "list.xls" becomes "list.xlsx"; this comes first
    // so that the existence check sees the final name.
    fileName = std::filesystem::path(fileName).replace_extension(".xlsx").string();
    std::error_code ignored;
    if (!std::filesystem::exists(fileName, ignored))
        return true;
    std::string question = LangText(1130);
    // Only the first placeholder is filled; a text without one is asked as it stands.
    if (auto at = question.find("%s"); at != std::string::npos)
        question.replace(at, 2, LabelLiteral(fileName));
    return FUi.AskYesNo(question, true);
}

void TBranchPage::ExportDrivers() {
    Export(true);
}

void TBranchPage::ExportVehicles() {
    Export(false);
}

void TBranchPage::Export(bool drivers) {
    const TCompanyData* branch = SelectedBranch();
    if (!FUi.WindowEnabled() || !branch)
        return;
    // Copied before the modal dialog, so the export after it does not rely on the branch pointer.
    const std::string id = branch->Id;
    const std::string folder = ExcelExportFolder(RegReadString("ExcelExportFolder", ""), DocumentsFolder());
    std::string chosen;
    if (!ExecuteSaveFileDialog(
            FUi.Owner(), ExportRequest(drivers, folder),
            [this](std::string& name) { return ExportDialogCanClose(name); }, chosen))
        return;
    if (ExportBranchMasterData(id, drivers, chosen))
        FUi.ShowInfo(LangText(2693));
    else
        FUi.ShowError(LangText(2692));
    // Also after a failed write: the user chose that folder.
    RegWriteString("ExcelExportFolder",
                   IncludeTrailingPathDelimiter(std::filesystem::path(chosen).parent_path().string()));
}

} // namespace qelm
