#include "platform/shell/open_file_dialog.h"
#include <QFileDialog>

namespace qelm {

std::function<bool(const TOpenFileRequest& request, std::string& chosen)> OpenFileDialogHook;

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// "*.PKR" also matches "key.pkr": Qt's filters are case-sensitive on Linux.
std::string AnyCase(const std::string& pattern) {
    std::string result;
    for (char c : pattern) {
        const char lower = char(std::tolower(static_cast<unsigned char>(c)));
        const char upper = char(std::toupper(static_cast<unsigned char>(c)));
        result += lower == upper ? std::string(1, c) : std::string("[") + lower + upper + "]";
    }
    return result;
}

} // namespace

std::vector<std::string> NameFilters(const std::string& filter) {
    const std::vector<std::string> parts = Split(filter, '|');
    std::vector<std::string> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (const std::string& pattern : Split(parts[i + 1], ';'))
            patterns += (patterns.empty() ? "" : " ") + AnyCase(pattern);
        filters.push_back(parts[i] + " (" + patterns + ")");
    }
    return filters;
}

std::function<bool(const TOpenFileRequest& request, std::vector<std::string>& chosen)> OpenFilesDialogHook;

namespace {

std::vector<std::string> RunDialog(QWidget* owner, const TOpenFileRequest& request,
                                   QFileDialog::FileMode mode) {
    QFileDialog dialog(owner, QString::fromStdString(request.Title),
                       QString::fromStdString(request.StartFolder));
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(mode);
    QStringList filters;
    for (const std::string& f : NameFilters(request.Filter))
        filters << QString::fromStdString(f);
    dialog.setNameFilters(filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.FilterIndex - 1]);
    std::vector<std::string> chosen;
    if (dialog.exec() == QDialog::Accepted)
        for (const QString& file : dialog.selectedFiles())
            chosen.push_back(file.toStdString());
    return chosen;
}

} // namespace

bool ExecuteOpenFileDialog(QWidget* owner, const TOpenFileRequest& request, std::string& chosen) {
    if (OpenFileDialogHook)
        return OpenFileDialogHook(request, chosen);
    const std::vector<std::string> files = RunDialog(owner, request, QFileDialog::ExistingFile);
    if (files.empty())
        return false;
    chosen = files.front();
    return true;
}

bool ExecuteOpenFilesDialog(QWidget* owner, const TOpenFileRequest& request,
                            std::vector<std::string>& chosen) {
    if (OpenFilesDialogHook)
        return OpenFilesDialogHook(request, chosen);
    chosen = RunDialog(owner, request, QFileDialog::ExistingFiles);
    return !chosen.empty();
}

} // namespace qelm
