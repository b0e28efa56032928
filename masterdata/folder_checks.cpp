/*
 * Tests folders by really writing to them and compares them by their resolved paths, so that data
 * and import folders do not end up inside one another. CheckFolders runs the checks in order and
 * stops at the first failure, talking to the user only through the two functions it is given.
 * BrowseFolder picks a single folder and can test it for writing.
 */
#include "masterdata/folder_checks.h"
#include "controls/xelt_question.h"
#include "platform/rtl/strings.h"
#include "platform/shell/folder_dialog.h"
#include "platform/system/special_folders.h"
#include "startup/file_identity.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "ui/xelt_message.h"
#include <filesystem>
#include <fstream>

namespace qelm {
namespace fs = std::filesystem;

namespace {

// The error_code form does not throw for an unreadable path; an error counts as "not there".
bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Success is judged by whether the file is gone, so one that was already missing counts as
// removed.
bool RemoveFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return !Exists(path);
}

// Binary mode keeps the line end at exactly "\r\n", which FolderWritable compares. Closing before
// the test matters, because buffered text may fail to reach the disk only then.
bool WriteTextLine(const std::string& path, const std::string& line) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << line << "\r\n";
    out.close();
    return out.good();
}

bool IsNetworkFolder(const std::string& folder) {
    return folder.starts_with("//");
}

std::string FolderError(const std::string& folder) {
    return LangText(2959) + "|" + LabelLiteral(folder) + "||<b>" + LangText(2960);
}

std::string StartFolder(const std::string& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder, error) ? folder : DocumentsFolder();
}

} // namespace

// The name is appended directly, so `folder` must end with "/": "/data" would test
// "/data__rwtest", next to the folder instead of in it.
bool FolderWritable(const std::string& folder) {
    const std::string path = folder + "__rwtest";
    if (!WriteTextLine(path, "..."))
        return false;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (text != "...\r\n")
        return false;
    return RemoveFile(path);
}

bool FolderUsable(const std::string& folder) {
    if (!ForceDirectories(folder))
        return false;
    const std::string path = IncludeTrailingPathDelimiter(folder) + "test.tmp";
    if (!WriteTextLine(path, "") || !Exists(path))
        return false;
    RemoveFile(path);
    return true;
}

std::string ExpandFolder(const std::string& folder) {
    if (folder.empty())
        return {};
    std::error_code error;
    // The part of the path that exists has its links resolved and the rest is kept, so a folder
    // not yet created can be compared too. If resolving fails, only "." and ".." are worked out
    // from the text.
    fs::path expanded = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (error)
        expanded = fs::absolute(folder, error).lexically_normal();
    return IncludeTrailingPathDelimiter(expanded.string());
}

bool SameDrive(const std::string& folder1, const std::string& folder2) {
    if (folder1.empty() || IsNetworkFolder(folder1) || IsNetworkFolder(folder2))
        return false;
    const std::string drive = DriveOf(folder1);
    return !drive.empty() && drive == DriveOf(folder2);
}

bool SameFolder(const std::string& a, const std::string& b) {
    if (Trim(a).empty() || Trim(b).empty())
        return false;
    return a == b || ExpandFolder(a) == ExpandFolder(b) || SameFileIdentity(a, b);
}

bool FoldersOverlap(const std::string& a, const std::string& b) {
    if (Trim(a).empty() || Trim(b).empty())
        return false;
    if (a == b)
        return true;
    const std::string x = ExpandFolder(a);
    const std::string y = ExpandFolder(b);
    // The final "/" from ExpandFolder makes the prefix test respect folder names: "/data/" holds
    // "/data/in/" but not "/database/".
    return x.starts_with(y) || y.starts_with(x) || FoldersShareFiles(a, b);
}

// Both functions keep the `owner` pointer, so they must not be called after that widget is gone.
TFolderCheckUser DialogUser(QWidget* owner) {
    return {[owner](const std::string& text) { MsgBox.ShowError(text, owner); },
            [owner](const std::string& text) { return AskYesNo(owner, text); }};
}

bool CheckFolders(const TCheckedFolders& folders, const std::string& currentDataFolder1,
                  bool& dataFolderChanged, const TFolderCheckUser& user) {
    dataFolderChanged = false;
    const auto fail = [&](const std::string& text) {
        user.ShowError(text);
        return false;
    };
    if (!FolderUsable(folders.DataFolder1))
        return fail(FolderError(folders.DataFolder1));
    const std::string trimmedImport = Trim(folders.ImportFolder);
    const std::string import = ExpandFolder(trimmedImport);
    // An empty import folder stays empty when expanded and overlaps nothing, so it passes.
    if (FoldersOverlap(import, folders.DataFolder1))
        return fail(LangText(3130));
    if (folders.DoubleSave) {
        if (!FolderUsable(folders.DataFolder2))
            return fail(FolderError(folders.DataFolder2));
        if (FoldersOverlap(folders.DataFolder1, folders.DataFolder2))
            return fail(LangText(3126));
        if (FoldersOverlap(import, folders.DataFolder2))
            return fail(LangText(3130));
        // Two data folders on one drive are allowed if the user agrees. Answering No ends the
        // check without an error box.
        if (SameDrive(folders.DataFolder1, folders.DataFolder2) &&
            !user.Confirm(LangText(2840) + "|" + LangText(2305) + "||<b>" + LangText(2306)))
            return false;
    }
    // Created last, so an import folder that fails an overlap check is not created first.
    if (!import.empty() && !ForceDirectories(import))
        return fail(LangText(3127));
    // Compared as text: "/data" and "/data/" count as a change.
    dataFolderChanged = folders.DataFolder1 != currentDataFolder1;
    return true;
}

bool BrowseFolder(QWidget* owner, std::string& folder, bool writeTest) {
    const TFolderDialogCaptions captions{LangText(1000), LangText(1003), LangText(1376), LangText(1377) + ":",
                                         LangText(1378)};
    std::string chosen;
    if (!ExecuteFolderDialog(owner, StartFolder(folder), captions, chosen))
        return false;
    // The final "/" has to be added before FolderWritable runs, which relies on it.
    folder = IncludeTrailingPathDelimiter(chosen);
    if (writeTest && !FolderWritable(folder))
        MsgBox.ShowError(LangText(3304), owner);
    return true;
}

} // namespace qelm
