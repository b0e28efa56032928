/*
 * Turns the program's filter text into Qt name filters and runs a non-native dialog for existing
 * files. NameFilters splits the text at the bars into pairs of caption and patterns, NameFilter
 * makes one Qt entry of a pair, and SetProgramFilters puts the entries on a dialog. Both Execute
 * functions ask their hook first and otherwise share RunDialog, whose empty list stands for a
 * cancelled dialog.
 */
#include "platform/shell/open_file_dialog.h"
#include <QFileDialog>
#include <algorithm>

namespace qelm {

std::function<bool(const TOpenFileRequest& request, std::string& chosen)> OpenFileDialogHook;

namespace {

// Empty parts are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty part. For
// the last part `end` is npos, so the count is larger than the rest and substr stops at the end of
// the text.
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

std::string Lower(std::string text) {
    // The cast keeps bytes above 127 from reaching tolower as negative numbers, for which its
    // behaviour is undefined.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The patterns a caption names in its closing parentheses, "Zip file (*.zip)" gives "*.zip".
std::vector<std::string> CaptionPatterns(const std::string& caption) {
    const auto open = caption.rfind('(');
    if (caption.empty() || caption.back() != ')' || open == std::string::npos)
        return {};
    std::vector<std::string> patterns;
    std::string pattern;
    // The added space ends the last pattern as well, so "(*.htm; *.html)" gives both without a
    // special step after the loop. The count leaves out the two parentheses.
    for (char c : caption.substr(open + 1, caption.size() - open - 2) + " ") {
        if (c != ' ' && c != ',' && c != ';') {
            pattern += c;
        } else if (!pattern.empty()) {
            patterns.push_back(pattern);
            pattern.clear();
        }
    }
    return patterns;
}

bool SameIgnoringCase(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const std::string& x, const std::string& y) { return Lower(x) == Lower(y); });
}

std::string Joined(const std::vector<std::string>& patterns) {
    std::string joined;
    for (const std::string& pattern : patterns)
        joined += (joined.empty() ? "" : " ") + pattern;
    return joined;
}

// The caption as the user reads it, ending in the patterns Qt takes from its last parentheses.
std::string NameFilter(const std::string& caption, const std::vector<std::string>& patterns) {
    const std::vector<std::string> named = CaptionPatterns(caption);
    // When the caption already names the same patterns, they are not shown twice: "Text (*.txt)"
    // with "*.TXT" stays "Text (*.txt)". With "*.TXT;*.LOG" the lists differ, and the result is
    // "Text (*.txt) (*.TXT *.LOG)".
    if (!named.empty() && SameIgnoringCase(named, patterns)) {
        std::string words = caption.substr(0, caption.rfind('('));
        while (!words.empty() && words.back() == ' ')
            words.pop_back();
        return words + " (" + Joined(named) + ")";
    }
    return caption + " (" + Joined(patterns) + ")";
}

} // namespace

std::vector<std::string> NameFilters(const std::string& filter) {
    const std::vector<std::string> parts = Split(filter, '|');
    std::vector<std::string> filters;
    // A caption without patterns after it is left out: "A|*.a|B" has three parts and gives one
    // filter. An empty filter text gives none.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        filters.push_back(NameFilter(parts[i], Split(parts[i + 1], ';')));
    return filters;
}

QStringList SetProgramFilters(QFileDialog& dialog, const std::string& filter) {
    QStringList filters;
    for (const std::string& f : NameFilters(filter))
        filters << QString::fromStdString(f);
    dialog.setNameFilters(filters);
    // "*.zip" also lists "EXPORT.ZIP", as on the file system the program was made for.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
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
    const QStringList filters = SetProgramFilters(dialog, request.Filter);
    // An index outside 1 to the number of filters is ignored, and the dialog keeps its own
    // preselection.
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
    // A cancel empties `chosen` here, while the function for one file leaves it unchanged.
    chosen = RunDialog(owner, request, QFileDialog::ExistingFiles);
    return !chosen.empty();
}

} // namespace qelm
