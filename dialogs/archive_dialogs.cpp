#include "dialogs/archive_dialogs.h"
#include "dialogs/ask_deactivate_form.h"
#include "dialogs/ask_del_form.h"
#include "dialogs/ask_save_form.h"
#include "dialogs/import_form.h"
#include "dialogs/outdated_form.h"
#include "dialogs/sel_base_folder_form.h"
#include "platform/ui/open_dialogs.h"
#include "startup/settings.h"
#include <memory>

namespace qelm {

std::function<bool(int category)> ShowOptions = [](int) { return false; };

namespace {

// Runs the dialog once; `whenOpen` is the answer while one of its class is open.
template <class TDialog, class TRun>
bool RunOnce(const char* className, QWidget* mainWindow, std::function<void(TDialog&)> closingHandler,
             bool whenOpen, TRun run) {
    bool result = whenOpen;
    RunDialogOnce<TDialog>(
        className, mainWindow, [] { return std::make_unique<TDialog>(); }, closingHandler,
        [&](TDialog& dialog) { result = run(dialog); });
    return result;
}

// A confirmed question keeps what its boxes stored at once.
bool SavedWhenConfirmed(bool confirmed) {
    if (confirmed)
        Settings->Save();
    return confirmed;
}

} // namespace

bool RunImportWindow(QWidget* mainWindow, const std::vector<std::string>& files,
                     const std::function<void(int cardCount, int vehicleUnitCount)>& onImportDone,
                     std::vector<TArchivedImport>& archived, std::vector<std::string>& copied) {
    if (files.empty())
        return false;
    return RunOnce<TImportForm>("TImportForm", mainWindow, &TImportForm::CloseButtonClick, false,
                                [&](TImportForm& form) {
                                    form.OnImportDone = [&](TImportForm*, int cards, int units) {
                                        if (onImportDone)
                                            onImportDone(cards, units);
                                    };
                                    const bool result = form.Execute(mainWindow, files);
                                    archived = form.ArchivedFiles();
                                    copied = form.CopiedSources();
                                    return result;
                                });
}

bool AskDeactivateDays(QWidget* mainWindow, int& days) {
    return RunOnce<TAskDeactivateForm>(
        "TAskDeactivateForm", mainWindow, &TAskDeactivateForm::CancelButtonClick, false,
        [&](TAskDeactivateForm& form) { return form.Execute(mainWindow, days); });
}

bool AskSaveCard(QWidget* mainWindow, int days) {
    return RunOnce<TAskSaveForm>("TAskSaveForm", mainWindow, &TAskSaveForm::CloseButtonClick, false,
                                 [&](TAskSaveForm& form) {
                                     form.OnOpenSettings = ShowOptions;
                                     return SavedWhenConfirmed(form.Execute(mainWindow, days));
                                 });
}

bool AskDeleteKeyFiles(QWidget* mainWindow, int value) {
    return RunOnce<TAskDelForm>("TAskDelForm", mainWindow, &TAskDelForm::CloseButtonClick, false,
                                [&](TAskDelForm& form) {
                                    form.OnOpenSettings = ShowOptions;
                                    return SavedWhenConfirmed(form.Execute(mainWindow, value != 0));
                                });
}

bool ShowOutdatedFiles(QWidget* mainWindow, const std::vector<TOutdatedEntry>& entries) {
    return RunOnce<TOutdatedForm>("TOutdatedForm", mainWindow, &TOutdatedForm::CloseButtonClick, false,
                                  [&](TOutdatedForm& form) { return form.Execute(mainWindow, entries); });
}

bool SelectOtherDataFolder(QWidget* mainWindow, std::string& folder) {
    return RunOnce<TSelBaseFolderForm>(
        "TSelBaseFolderForm", mainWindow, &TSelBaseFolderForm::AbbruchKnopfClick, true,
        [&](TSelBaseFolderForm& form) { return form.Execute(mainWindow, folder); });
}

} // namespace qelm
