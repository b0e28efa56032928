#pragma once
// The open-file dialogs for one or several existing files. Tests answer them through the hooks.
#include <QtCore/qcontainerfwd.h>
#include <functional>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace qelm {

struct TOpenFileRequest {
    std::string Title;
    // Pairs of a caption and patterns as the program writes them: "Text (*.txt)|*.TXT;*.LOG".
    std::string Filter;
    int FilterIndex = 1; // 1-based
    std::string StartFolder;
};

// True with the chosen file when the user confirmed.
bool ExecuteOpenFileDialog(QWidget* owner, const TOpenFileRequest& request, std::string& chosen);

// The same for one or more existing files.
bool ExecuteOpenFilesDialog(QWidget* owner, const TOpenFileRequest& request,
                            std::vector<std::string>& chosen);

// Qt's name filters of a program filter: each caption with the plain patterns it names.
std::vector<std::string> NameFilters(const std::string& filter);
// Sets the name filters on the dialog, matching in any letter case; returns them.
QStringList SetProgramFilters(QFileDialog& dialog, const std::string& filter);

// When set, ExecuteOpenFileDialog asks it instead of showing a dialog.
extern std::function<bool(const TOpenFileRequest& request, std::string& chosen)> OpenFileDialogHook;
// When set, ExecuteOpenFilesDialog asks it instead of showing a dialog.
extern std::function<bool(const TOpenFileRequest& request, std::vector<std::string>& chosen)>
    OpenFilesDialogHook;

} // namespace qelm
