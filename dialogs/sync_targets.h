#pragma once
// The places the archive is kept in step with: folder targets and FTP targets, each list in a
// small XML file of the user's data folder. The files are single-byte windows-1252 text, written
// whole and checked before they take the old file's place.
#include "startup/atomic_file.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

// 0 both ways, 1 archive to target only, 2 target to archive only.
enum : std::uint8_t { SyncBothWays = 0, SyncBackupOnly = 1, SyncImportOnly = 2 };

struct TDirEntry {
    std::string Name;
    std::string Path;
    std::uint8_t Mode = SyncBothWays;
    // Only C_Files and M_Files take part, not Data.
    bool CMOnly = true;
};

struct TFtpEntry {
    std::string Name;
    std::string Server;
    int Port = 21;
    std::string Path;
    std::string User;
    // In the clear in memory only; the file holds it enciphered.
    std::string Password;
    std::uint8_t Mode = SyncBothWays;
    bool CMOnly = true;
    // Download only: each file of the server's trees is deleted after the pass.
    bool DeleteAfterDownload = false;
};

// "Software/Qelm/" in the user's data folder; empty when the system names none.
std::string SyncSettingsFolder();
// zeqdirset.dat and zeqftpset.dat there; empty without the folder.
std::string DirTargetsFile();
std::string FtpTargetsFile();

// A missing, unreadable or broken file gives an empty list.
std::vector<TDirEntry> LoadDirTargets(const std::string& fileName);
std::vector<TFtpEntry> LoadFtpTargets(const std::string& fileName);
// The file's bytes.
std::string DirTargetsText(const std::vector<TDirEntry>& entries);
std::string FtpTargetsText(const std::vector<TFtpEntry>& entries);
// Writes the list, creating the folder when missing; a failed write leaves the old file.
bool SaveDirTargets(const std::string& fileName, const std::vector<TDirEntry>& entries);
bool SaveFtpTargets(const std::string& fileName, const std::vector<TFtpEntry>& entries);
// Up to three tries of the atomic write, each checked by `check` (by default: the file begins
// with the XML declaration).
bool WriteTargetsFile(const std::string& fileName, std::string_view bytes,
                      const TWrittenFileCheck& check = {});

// Upper-case hex of the enciphered password, and back.
std::string EncodeSyncPassword(std::string_view password);
std::string DecodeSyncPassword(std::string_view hex);
// "Synchronize", "Backup only", "Import only"; empty for another mode.
std::string SyncModeCaption(std::uint8_t mode);

} // namespace qelm
