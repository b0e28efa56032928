/*
 * Gives callers one plain function per archive dialog and hides the creation, running and closing
 * of the forms. Each call goes through RunOnce, which returns the form's answer or a fixed one
 * while such a dialog is open. Four of the functions first look for a runner that replaces the
 * window altogether. The two questions about saving and deleting also let the user open the
 * settings and save them after a confirmation.
 */
#include "dialogs/archive_dialogs.h"
#include "dialogs/ask_deactivate_form.h"
#include "dialogs/ask_del_form.h"
#include "dialogs/ask_save_form.h"
#include "dialogs/import_form.h"
#include "dialogs/options_opener.h"
#include "dialogs/outdated_form.h"
#include "dialogs/sel_base_folder_form.h"
#include "platform/ui/open_dialogs.h"
#include "startup/settings.h"
#include <memory>

namespace qelm {

// While one of these is set, its function passes the arguments on and returns the runner's answer
// without creating a form; empty ones leave the real dialog in use.
std::function<decltype(RunImportWindow)> RunImportWindowRunner;
std::function<decltype(AskSaveCard)> AskSaveCardRunner;
std::function<decltype(AskDeleteKeyFiles)> AskDeleteKeyFilesRunner;
std::function<decltype(SelectOtherDataFolder)> SelectOtherDataFolderRunner;

namespace {

// Not owned. While it is null, OpenSettings answers false.
TOptionsOpener* Opener = nullptr;

bool OpenSettings(int category) {
    return Opener && Opener->ShowOptions(category);
}

// Runs the dialog once; `whenOpen` is the answer while one of its class is open.
template <class TDialog, class TRun>
bool RunOnce(const char* className, QWidget* mainWindow, std::function<void(TDialog&)> closingHandler,
             bool whenOpen, TRun run) {
    // Stays at whenOpen unless the run callback below is called and replaces it with the form's
    // answer.
    bool result = whenOpen;
    RunDialogOnce<TDialog>(
        className, mainWindow, [] { return std::make_unique<TDialog>(); }, closingHandler,
        [&](TDialog& dialog) { result = run(dialog); });
    return result;
}

// A confirmed question keeps what its boxes stored at once.
bool SavedWhenConfirmed(bool confirmed) {
    // A declined question does not trigger a save here.
    if (confirmed)
        Settings->Save();
    return confirmed;
}

} // namespace

// Only the pointer is kept, so the opener must outlive its use here or be replaced by null first.
void SetOptionsOpener(TOptionsOpener* opener) {
    Opener = opener;
}

bool RunImportWindow(QWidget* mainWindow, const std::vector<std::string>& files,
                     const std::function<void(int cardCount, int vehicleUnitCount)>& onImportDone,
                     std::vector<TArchivedImport>& archived, std::vector<std::string>& copied) {
    if (RunImportWindowRunner)
        return RunImportWindowRunner(mainWindow, files, onImportDone, archived, copied);
    // Comes after the runner check, so a runner also receives empty lists. Without a runner the
    // call ends here with both result lists untouched.
    if (files.empty())
        return false;
    return RunOnce<TImportForm>("TImportForm", mainWindow, &TImportForm::CloseButtonClick, false,
                                [&](TImportForm& form) {
                                    // The callback refers to this call's onImportDone, which may
                                    // be empty, and is needed only while the form runs.
                                    form.OnImportDone = [&](TImportForm*, int cards, int units) {
                                        if (onImportDone)
                                            onImportDone(cards, units);
                                    };
                                    const bool result = form.Execute(mainWindow, files);
                                    // Read after Execute and while the form still exists. Both
                                    // lists are replaced whatever the result, so a false answer
                                    // can still come with entries.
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

// False means declined or that the question is already open; the caller cannot tell which.
bool AskSaveCard(QWidget* mainWindow, int days) {
    if (AskSaveCardRunner)
        return AskSaveCardRunner(mainWindow, days);
    return RunOnce<TAskSaveForm>("TAskSaveForm", mainWindow, &TAskSaveForm::CloseButtonClick, false,
                                 [&](TAskSaveForm& form) {
                                     // Lets the form open a settings category through the
                                     // registered opener.
                                     form.OnOpenSettings = OpenSettings;
                                     return SavedWhenConfirmed(form.Execute(mainWindow, days));
                                 });
}

bool AskDeleteKeyFiles(QWidget* mainWindow, int value) {
    if (AskDeleteKeyFilesRunner)
        return AskDeleteKeyFilesRunner(mainWindow, value);
    return RunOnce<TAskDelForm>("TAskDelForm", mainWindow, &TAskDelForm::CloseButtonClick, false,
                                [&](TAskDelForm& form) {
                                    form.OnOpenSettings = OpenSettings;
                                    // The form learns only whether value is zero, whereas a runner
                                    // gets the number itself.
                                    return SavedWhenConfirmed(form.Execute(mainWindow, value != 0));
                                });
}

// Has no runner, so a call goes to the window.
bool ShowOutdatedFiles(QWidget* mainWindow, const std::vector<TOutdatedEntry>& entries) {
    return RunOnce<TOutdatedForm>("TOutdatedForm", mainWindow, &TOutdatedForm::CloseButtonClick, false,
                                  [&](TOutdatedForm& form) { return form.Execute(mainWindow, entries); });
}

bool SelectOtherDataFolder(QWidget* mainWindow, std::string& folder) {
    if (SelectOtherDataFolderRunner)
        return SelectOtherDataFolderRunner(mainWindow, folder);
    // Unlike the other dialogs here, this one answers true while one of its class is already open.
    // The folder is then left as the caller passed it, so true alone does not mean that a new one
    // was chosen.
    return RunOnce<TSelBaseFolderForm>(
        "TSelBaseFolderForm", mainWindow, &TSelBaseFolderForm::AbbruchKnopfClick, true,
        [&](TSelBaseFolderForm& form) { return form.Execute(mainWindow, folder); });
}

} // namespace qelm
