/*
 * Keeps the list of open dialogs, at most one entry for each class name, with the handler that
 * closes each. RunDialogOnce registers a dialog, runs it and takes it off the list again, while
 * CloseListed calls the handlers from outside that run. A handler does not remove its entry; that
 * happens when RunDialogOnce unwinds. The list is one shared instance without locking.
 */
#include "platform/ui/open_dialogs.h"

#include "platform/ui/window_messages.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qelm {

namespace {

// The order in which the main window closes its dialogs.
constexpr std::array<std::string_view, 41> CloseOrder = {
    "TAskAssignForm",
    "TAskDelForm",
    "TAskSaveForm",
    "TAssignDriverForm",
    "TAssignVehicleForm",
    "TAttestListForm",
    "TCFileForm",
    "TImportForm",
    "TCommentForm",
    "TConfigForm",
    "TCreateMessageForm",
    "TCreateTokenForm",
    "TDownloadForm",
    "TEditDriverForm",
    "TEditCompanyForm",
    "TEditVehicleForm",
    "TExportForm",
    "TAskDeactivateForm",
    "TFindDriversForm",
    "TFindVehiclesForm",
    "TLicenseChecksForm",
    "TIntervalForm",
    "TJubelDriverForm",
    "TMFileForm",
    "TVehicleLocksForm",
    "TOptionenForm",
    "TOutdatedForm",
    "TReportForm",
    "TStatisticsForm",
    "TSelBaseFolderForm",
    "TSelectDrvPictureForm",
    "TSelectVehPictureForm",
    "TCapturePictureForm",
    "TSigErrorForm",
    "TSyncEditDirForm",
    "TSyncEditFtpForm",
    "TSynchronizeForm",
    "TTerminListForm",
    "TWarnCForm",
    "TWarnLForm",
    "TWarnMForm",
};

// A class that is not in the table gets the table's size, 41, and so sorts after the known ones,
// which have 0 to 40.
std::size_t Rank(const std::string& className) {
    return std::find(CloseOrder.begin(), CloseOrder.end(), className) - CloseOrder.begin();
}

} // namespace

TOpenDialogs& TOpenDialogs::Instance() {
    static TOpenDialogs dialogs;
    return dialogs;
}

bool TOpenDialogs::Register(const std::string& className, std::function<void()> closingHandler) {
    // A second registration leaves the first entry and its handler untouched.
    if (IsOpen(className))
        return false;
    FOpen.push_back({className, std::move(closingHandler)});
    return true;
}

void TOpenDialogs::Unregister(const std::string& className) {
    std::erase_if(FOpen, [&](const TEntry& entry) { return entry.ClassName == className; });
}

bool TOpenDialogs::IsOpen(const std::string& className) const {
    return std::any_of(FOpen.begin(), FOpen.end(),
                       [&](const TEntry& entry) { return entry.ClassName == className; });
}

std::vector<std::string> TOpenDialogs::OpenNames() const {
    std::vector<TEntry> sorted = FOpen;
    // The sort is stable because all unknown classes share one rank and must stay in the order
    // they opened. It works on a copy, so FOpen keeps its opening order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TEntry& a, const TEntry& b) { return Rank(a.ClassName) < Rank(b.ClassName); });
    std::vector<std::string> names;
    for (const TEntry& entry : sorted)
        names.push_back(entry.ClassName);
    return names;
}

void TOpenDialogs::Close(const std::string& className) {
    // A copy: a closing handler may end a nested dialog that unregisters at once.
    for (const TEntry& entry : std::vector<TEntry>(FOpen))
        if (entry.ClassName == className && entry.Close)
            entry.Close();
}

void TOpenDialogs::CloseListed() {
    // OpenNames returns a separate list, so handlers may change FOpen during the loop; a name
    // unregistered meanwhile finds no entry in Close and is passed over.
    for (const std::string& name : OpenNames())
        if (name != AboutFormClass)
            Close(name);
}

bool RunDialogOnce(const std::string& className, QObject* owner, std::function<void()> closingHandler,
                   const std::function<void()>& run) {
    TOpenDialogs& dialogs = TOpenDialogs::Instance();
    // Registering before run() is what makes a second command for the same class, given while the
    // dialog is open, return false here.
    if (!dialogs.Register(className, std::move(closingHandler)))
        return false;
    // Unregisters on each way out, also when run() throws; otherwise the class would count as open
    // and could not be shown again. It holds className by reference, so the caller's string must
    // last until the return.
    struct TUnregister {
        TOpenDialogs& Dialogs;
        const std::string& Name;
        ~TUnregister() { Dialogs.Unregister(Name); }
    } unregister{dialogs, className};
    run();
    // Skipped when run() throws. The class is still registered here, since the guard is destroyed
    // only on return.
    PostMessage(owner, WM_ACTIVATE, WA_ACTIVE, 0);
    return true;
}

} // namespace qelm
