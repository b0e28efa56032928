#pragma once
// The save-file dialog: non-native, with the program's own captions. The caller's close check
// decides whether a name may be taken (the overwrite question included), so the dialog stays
// open on a refusal. Tests answer it through SaveFileDialogHook.
#include <functional>
#include <string>

class QWidget;

namespace qelm {

struct TSaveFileRequest {
    std::string Title;
    std::string Filter; // as the open dialogs take it: "Zip file (*.zip)|*.zip"
    std::string StartFolder;
    std::string FileName;
    std::string DefaultExtension; // without the dot
    std::string SaveCaption;
    std::string CancelCaption;
    std::string TypeLabel;
    std::string NameLabel;
    std::string FolderLabel;
};

// `canClose` gets the chosen name and may replace it; false keeps the dialog open. True with
// the name that passed when the user confirmed.
bool ExecuteSaveFileDialog(QWidget* owner, const TSaveFileRequest& request,
                           const std::function<bool(std::string& fileName)>& canClose, std::string& chosen);

// When set, ExecuteSaveFileDialog asks it for the typed name instead of showing a dialog; the
// close check still runs on it.
extern std::function<bool(const TSaveFileRequest& request, std::string& typed)> SaveFileDialogHook;

} // namespace qelm
