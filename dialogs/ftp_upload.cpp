/*
 * Sends a list of archive files to an FTP server over one connection and returns the stage it
 * ended in, which FtpStageText turns into a message. The two exported upload functions differ in
 * the folder: one sorts the files by kind into folders that FtpTarget splits into pieces, the
 * other puts them all into one existing folder. Both build a TFtpUpload for a single run, which
 * keeps the current stage, a counter over the list and the set of paths sent. Files not in that
 * set are named in one box at the end, whether or not the run went through.
 */
#include "dialogs/ftp_upload.h"

#include "platform/net/ftp_client.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/names_message.h"
#include "startup/settings.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace qelm {

namespace {

// A failure on the socket ends the upload as a connection failure, whatever stage it was in.
int StageAfter(const TNetResult& result, int stage) {
    if (result.Error == TNetError::Socket || result.Error == TNetError::HostNotFound)
        return fsSocket;
    // A denial counts as a login failure only while connecting; later the stage stays what it was.
    if (result.Error == TNetError::LoginDenied && stage == fsConnecting)
        return fsLogin;
    return stage;
}

// Good for one run, as the counter and the set of sent files are never reset. Entries, settings
// and hooks are held by reference and must live until it ends.
class TFtpUpload {
public:
    TFtpUpload(const std::vector<TUploadEntry>& entries, const TFtpUploadSettings& settings,
               const TFtpUploadHooks& hooks)
        : FEntries(entries), FSettings(settings), FHooks(hooks),
          FClient({settings.Server, settings.Port, settings.UserName, settings.Password, settings.CaFile},
                  hooks.Pump) {}

    int Run() {
        TNetResult result = FClient.Connect();
        if (!result.Ok())
            return StageAfter(result, fsConnecting);
        // If the card files fail, the vehicle unit files are not tried; TellUnsent then names them
        // too.
        const bool done = UploadKind("C_Files", {1, 3}) && UploadKind("M_Files", {2});
        // Needed after a success as well, since missing files and names that cannot be sent do not
        // make the upload fail.
        TellUnsent();
        return done ? fsDone : FStage;
    }

    // Into the settings' folder as one path, made nowhere; every file goes there.
    int RunIntoFolder() {
        TNetResult result = FClient.Connect();
        if (!result.Ok())
            return StageAfter(result, fsConnecting);
        const bool done = UploadIntoFolder();
        TellUnsent();
        return done ? fsDone : FStage;
    }

private:
    bool UploadIntoFolder() {
        std::vector<std::string> pieces;
        // The folder stays in one piece: "a/b" is sent as it stands, where FtpTarget would make
        // "a" and "b" of it. A blank folder leaves the pieces empty and changes no folder.
        if (std::string folder = Trim(FSettings.Folder); !folder.empty()) {
            pieces.push_back(folder);
            const TNetResult result = FClient.ChangeFolder(pieces);
            if (!result.Ok()) {
                FStage = StageAfter(result, fsChangingFolder);
                return false;
            }
        }
        for (const TUploadEntry& entry : FEntries)
            if (!UploadEntry(entry, pieces))
                return false;
        return true;
    }

    // After the login: every file that did not reach the server, gone here or not sent.
    void TellUnsent() const {
        std::vector<std::string> unsent;
        // Compared by path, so a file listed twice is sent once either copy went through.
        for (const TUploadEntry& entry : FEntries)
            if (!FSent.contains(entry.Path))
                unsent.push_back(entry.Path);
        if (!unsent.empty())
            FHooks.ShowError(NamesMessage(LangText(3084), unsent));
    }

    // False when the upload ends here; the stage tells why.
    bool UploadKind(const std::string& subFolder, std::initializer_list<int> kinds) {
        const auto ofKind = [&](const TUploadEntry& entry) {
            return std::find(kinds.begin(), kinds.end(), entry.Kind) != kinds.end();
        };
        // No folder is walked, nor made, for a kind without files.
        if (std::none_of(FEntries.begin(), FEntries.end(), ofKind))
            return true;
        const TFtpTarget target = FtpTarget(FSettings.Folder, FSettings.ToSubFolders, subFolder);
        FStage = fsChangingFolder;
        const TNetResult walk = FClient.EnterFolder(target.Pieces);
        if (!walk.Ok()) {
            FStage = StageAfter(walk, FStage);
            // The box with the server's reply is for a folder that is itself the trouble; a lost
            // connection has its own stage and text.
            if (FStage == fsChangingFolder)
                FHooks.ShowError(LangText(3091) + "|" + LabelLiteral(target.Shown) + "|" +
                                 LabelLiteral(walk.LastReply));
            return false;
        }
        for (const TUploadEntry& entry : FEntries)
            if (ofKind(entry) && !UploadEntry(entry, target.Pieces))
                return false;
        return true;
    }

    // Returns true for a file that is passed over, so the rest still go, and false only for an
    // error that ends the upload.
    bool UploadEntry(const TUploadEntry& entry, const std::vector<std::string>& pieces) {
        // Counted before the check for the file, so the label keeps to the length of the list:
        // with a missing second file out of three, the third still shows as 3 of 3.
        ++FCounter;
        std::error_code error;
        if (!std::filesystem::exists(entry.Path, error))
            return true;
        FStage = fsCopying;
        FHooks.SetLabel(Format(LangText(3008), FCounter, int(FEntries.size())));
        const TNetResult result = FClient.Upload(pieces, entry.Path);
        // A name that cannot be sent stays unsent, named at the end; the others still go.
        if (result.Error == TNetError::UnsafeName)
            return true;
        if (!result.Ok()) {
            // Stays at fsCopying unless the connection was lost.
            FStage = StageAfter(result, FStage);
            return false;
        }
        FSent.insert(entry.Path);
        FHooks.SetPosition(FCounter);
        FHooks.Pump();
        return true;
    }

    const std::vector<TUploadEntry>& FEntries;
    const TFtpUploadSettings& FSettings;
    const TFtpUploadHooks& FHooks;
    TFtpClient FClient;
    int FStage = fsConnecting;
    // Runs on across both kinds and does not start again for the vehicle unit files.
    int FCounter = 0;
    std::set<std::string> FSent;
};

} // namespace

// The values are given by position and must follow the order of the fields in the struct; the last
// one, the CA file, stays empty.
TFtpUploadSettings FtpSettingsFromOptions() {
    return {Settings->FTPServer,
            Settings->FTPPort,
            Settings->FTPFolder,
            Settings->FTPUserName,
            Settings->FTPPassword,
            Settings->FTPUploadToSubFolders,
            {}};
}

bool FtpSettingsComplete(const TFtpUploadSettings& settings) {
    return !settings.Server.empty() && !settings.Folder.empty() && !settings.UserName.empty() &&
           !settings.Password.empty();
}

// "data\in" with the sub-folder "C_Files" is shown as "data\in\C_Files" and walked as "data",
// "in", "C_Files".
TFtpTarget FtpTarget(const std::string& folder, bool toSubFolders, const std::string& subFolder) {
    TFtpTarget target;
    target.Shown = Trim(folder);
    // One separator holds for the whole path: as soon as a "\" occurs, a "/" is an ordinary
    // character, so "a\b/c" gives "a" and "b/c".
    const char separator = target.Shown.find('\\') != std::string::npos ? '\\' : '/';
    // An empty folder gets no separator in front, so the sub-folder stands alone.
    if (toSubFolders)
        target.Shown += (target.Shown.empty() ? "" : std::string(1, separator)) + subFolder;
    std::size_t start = 0;
    // The last piece ends at the length, and the next start then lies one past it, which ends the
    // loop. Doubled or trailing separators only yield empty pieces, which are dropped.
    for (std::size_t end; start <= target.Shown.size(); start = end + 1) {
        end = target.Shown.find(separator, start);
        if (end == std::string::npos)
            end = target.Shown.size();
        if (std::string piece = Trim(target.Shown.substr(start, end - start)); !piece.empty())
            target.Pieces.push_back(piece);
    }
    return target;
}

std::string FtpStageText(int stage) {
    switch (stage) {
    case fsConnecting:
        return LangText(3009);
    case fsChangingFolder:
        return LangText(3012) + "|" + LangText(3013);
    case fsCopying:
        return LangText(3015) + "|" + LangText(3016);
    case fsSocket:
        return LangText(3009) + "|" + LangText(3010);
    case fsLogin:
        return LangText(3009) + "|" + LangText(3011);
    // fsDone ends up here: a finished upload has no message.
    default:
        return {};
    }
}

int UploadFilesByFtp(const std::vector<TUploadEntry>& entries, const TFtpUploadSettings& settings,
                     const TFtpUploadHooks& hooks) {
    return TFtpUpload(entries, settings, hooks).Run();
}

int UploadFilesIntoFolder(const std::vector<TUploadEntry>& entries, const TFtpUploadSettings& settings,
                          const TFtpUploadHooks& hooks) {
    return TFtpUpload(entries, settings, hooks).RunIntoFolder();
}

} // namespace qelm
