#pragma once
// Uploading the waiting archive files to the FTP server: card files into the target folder (or
// its C_Files), vehicle unit files into the target folder (or its M_Files), each folder walked
// from the server's root and made where missing. The stage reached decides the message.

#include <functional>
#include <string>
#include <vector>

namespace qelm {

struct TFtpUploadSettings {
    std::string Server;
    int Port = 21;
    std::string Folder;
    std::string UserName;
    std::string Password;
    bool ToSubFolders = false;
    // Tests only: the CA of the server's certificate.
    std::string CaFile;
};

struct TUploadEntry {
    std::string Path;
    // 1 card file from a reader, 2 vehicle unit file, 3 card file from an import.
    int Kind = 0;
};

struct TFtpUploadHooks {
    std::function<void(const std::string& text)> SetLabel;
    std::function<void(int position)> SetPosition;
    // Lets window messages run.
    std::function<void()> Pump;
    std::function<void(const std::string& text)> ShowError;
};

enum TFtpStage {
    fsConnecting = 0,
    fsChangingFolder = 1,
    fsCopying = 2,
    fsDone = 3,
    fsSocket = 4,
    fsLogin = 5
};

// The FTP values of the program's settings.
TFtpUploadSettings FtpSettingsFromOptions();

// Whether all four of server, folder, user name and password are given.
bool FtpSettingsComplete(const TFtpUploadSettings& settings);

// The folder as the user reads it, with the sub-folder joined by the folder's own separator
// ("\" when it has one, else "/"), and the pieces to walk: trimmed, empty ones left out.
struct TFtpTarget {
    std::string Shown;
    std::vector<std::string> Pieces;
};
TFtpTarget FtpTarget(const std::string& folder, bool toSubFolders, const std::string& subFolder);

// The message of the stage an upload ended in; empty when it went through.
std::string FtpStageText(int stage);

// Uploads the entries and returns the stage it ended in; a folder that cannot be entered shows
// its own message first. Missing local files are counted and skipped; once logged in, the end
// names every file that did not reach the server.
int UploadFilesByFtp(const std::vector<TUploadEntry>& entries, const TFtpUploadSettings& settings,
                     const TFtpUploadHooks& hooks);

// Uploads every entry into the settings' folder entered as one path, which must exist; returns the
// stage it ended in.
int UploadFilesIntoFolder(const std::vector<TUploadEntry>& entries, const TFtpUploadSettings& settings,
                          const TFtpUploadHooks& hooks);

} // namespace qelm
