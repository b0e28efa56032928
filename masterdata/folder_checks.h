#pragma once
// The checks that a chosen data or import folder must pass before the program takes it over,
// and the browse rule of every folder button. Folder texts end with "/" once chosen by browsing;
// a typed one may not.
#include <functional>
#include <string>

class QWidget;

namespace qelm {

// Writes "__rwtest" with the line "..." into the folder and reads it back; true when it
// matched and the probe is gone again.
bool FolderWritable(const std::string& folder);
// Creates the folder with its parents when missing, then writes and removes "test.tmp".
bool FolderUsable(const std::string& folder);
// True when the two folders, made absolute with links resolved, are one or hold each other, also
// through a bind mount (FoldersShareFiles). An empty folder overlaps nothing; names differing in
// case are two folders.
bool FoldersOverlap(const std::string& a, const std::string& b);
// True when both name one folder: equal as typed, equal once made absolute with links resolved,
// or one folder by identity (a bind mount). Empty names nothing; names differing in case are two
// folders.
bool SameFolder(const std::string& a, const std::string& b);
// True when two data folders lie on one drive (DriveOf); a network folder is on no drive.
bool SameDrive(const std::string& folder1, const std::string& folder2);
// The folder made absolute with links resolved and a final "/"; empty stays empty.
std::string ExpandFolder(const std::string& folder);

struct TCheckedFolders {
    std::string DataFolder1;
    std::string DataFolder2;
    std::string ImportFolder;
    bool DoubleSave = false;
};

// How the checks talk to the user: an error box and a Yes/No question (true for Yes).
struct TFolderCheckUser {
    std::function<void(const std::string& text)> ShowError;
    std::function<bool(const std::string& text)> Confirm;
};

// The error box and the question dialog, owned by `owner`.
TFolderCheckUser DialogUser(QWidget* owner);

// The first failing check shows its message and gives false; missing data folders and the
// import folder are created on the way. `currentDataFolder1` is the setting the first folder
// is compared with for `dataFolderChanged`.
bool CheckFolders(const TCheckedFolders& folders, const std::string& currentDataFolder1,
                  bool& dataFolderChanged, const TFolderCheckUser& user);

// A folder button: the picker starts in `folder` when it exists, else in the documents folder;
// the chosen folder, with a final "/", replaces `folder`. With `writeTest` a folder that
// FolderWritable refuses shows 3304 and stays chosen. False when the user cancelled.
bool BrowseFolder(QWidget* owner, std::string& folder, bool writeTest);

} // namespace qelm
