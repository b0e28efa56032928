#pragma once
// The folder picker: a non-native dialog with the path shown, a new-folder button and the
// program's own captions. Tests answer it through FolderDialogHook instead.
#include <functional>
#include <string>

class QWidget;

namespace qelm {

struct TFolderDialogCaptions {
    std::string Ok;
    std::string Cancel;
    std::string Title;
    std::string FolderLabel; // shown before the path, with its ":"
    std::string NewFolder;
};

// Shows the picker starting in `start`; true with the chosen folder (as the dialog gives it,
// without a final "/") when the user confirmed.
bool ExecuteFolderDialog(QWidget* owner, const std::string& start, const TFolderDialogCaptions& captions,
                         std::string& chosen);

// When set, ExecuteFolderDialog asks it instead of showing a dialog.
extern std::function<bool(const std::string& start, std::string& chosen)> FolderDialogHook;

} // namespace qelm
