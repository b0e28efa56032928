#include "dialogs/archive_dialogs.h"
#include "dialogs/ask_deactivate_form.h"
#include "dialogs/ask_del_form.h"
#include "dialogs/ask_save_form.h"
#include "dialogs/import_form.h"
#include "dialogs/outdated_form.h"
#include "dialogs/sel_base_folder_form.h"
#include "platform/ui/window_messages.h"
#include "startup/settings.h"
#include <QPointer>
#include <memory>

namespace qelm {

TImportForm* ImportForm = nullptr;
TOutdatedForm* OutdatedForm = nullptr;
TAskSaveForm* AskSaveForm = nullptr;
TAskDelForm* AskDelForm = nullptr;
TAskDeactivateForm* AskDeactivateForm = nullptr;
TSelBaseFolderForm* SelBaseFolderForm = nullptr;

std::function<bool(int category)> ShowOptions = [](int) { return false; };

namespace {

// Creates the form in its reference, runs it, and frees it and re-activates the main window
// however the run ends.
template <class TFormClass, class TRun>
auto RunOnce(TFormClass*& reference, QWidget* mainWindow, bool whenOpen, TRun run) {
    if (reference)
        return whenOpen;
    auto form = std::make_unique<TFormClass>();
    reference = form.get();
    QPointer<QWidget> owner(mainWindow);
    struct TCleanup {
        TFormClass*& Reference;
        QPointer<QWidget>& Owner;
        ~TCleanup() {
            Reference = nullptr;
            if (Owner)
                PostMessage(Owner, WM_ACTIVATE, WA_ACTIVE, 0);
        }
    } cleanup{reference, owner};
    return run(*form);
}

} // namespace

bool RunImportWindow(QWidget* mainWindow, const std::vector<std::string>& files,
                     const std::function<void(int cardCount, int vehicleUnitCount)>& onImportDone,
                     std::vector<TArchivedImport>& archived, std::vector<std::string>& copied) {
    if (files.empty())
        return false;
    return RunOnce(ImportForm, mainWindow, false, [&](TImportForm& form) {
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
    return RunOnce(AskDeactivateForm, mainWindow, false,
                   [&](TAskDeactivateForm& form) { return form.Execute(mainWindow, days); });
}

bool AskSaveCard(QWidget* mainWindow, int days) {
    return RunOnce(AskSaveForm, mainWindow, false, [&](TAskSaveForm& form) {
        form.OnOpenSettings = ShowOptions;
        const bool confirmed = form.Execute(mainWindow, days);
        if (confirmed)
            Settings->Save();
        return confirmed;
    });
}

bool AskDeleteKeyFiles(QWidget* mainWindow, int value) {
    return RunOnce(AskDelForm, mainWindow, false, [&](TAskDelForm& form) {
        form.OnOpenSettings = ShowOptions;
        const bool confirmed = form.Execute(mainWindow, value != 0);
        if (confirmed)
            Settings->Save();
        return confirmed;
    });
}

bool ShowOutdatedFiles(QWidget* mainWindow, const std::vector<TOutdatedEntry>& entries) {
    return RunOnce(OutdatedForm, mainWindow, false,
                   [&](TOutdatedForm& form) { return form.Execute(mainWindow, entries); });
}

bool SelectOtherDataFolder(QWidget* mainWindow, std::string& folder) {
    return RunOnce(SelBaseFolderForm, mainWindow, true,
                   [&](TSelBaseFolderForm& form) { return form.Execute(mainWindow, folder); });
}

void CloseArchiveDialogs() {
    if (ImportForm)
        ImportForm->CloseButtonClick();
    if (OutdatedForm)
        OutdatedForm->CloseButtonClick();
    if (AskSaveForm)
        AskSaveForm->CloseButtonClick();
    if (AskDelForm)
        AskDelForm->CloseButtonClick();
    if (AskDeactivateForm)
        AskDeactivateForm->CancelButtonClick();
    if (SelBaseFolderForm)
        SelBaseFolderForm->AbbruchKnopfClick();
}

} // namespace qelm
