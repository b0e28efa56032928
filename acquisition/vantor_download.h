#pragma once

// The download terminal: its outside library, loaded by absolute path from the program folder and
// bound by name, and the thread that moves every waiting driver-card file into a local folder.

#include "acquisition/folder_monitors.h"

#include <cstdint>
#include <string>
#include <thread>

namespace qelm {

inline constexpr unsigned WM_REMOTEDOWNLOADDONE = 0x0400 + 33;

// The terminal library beside the running program.
std::string VantorLibraryFile();

class TVantorManager {
public:
    TVantorManager(const std::string& serverName, int port, const std::string& libraryFile = VantorLibraryFile());
    ~TVantorManager();
    TVantorManager(const TVantorManager&) = delete;
    TVantorManager& operator=(const TVantorManager&) = delete;

    void LoadLibrary();
    void Unload();
    bool Loaded() const { return FLoaded; }

    // 255 when not loaded, else the library's result (0 success) with the server's date-time.
    int GetServerDateTime(double& dateTime);
    bool TestConnection();
    // The results below are -1 when not loaded, else the library's result (0 success).
    int NextFileName(std::string& name, int& size);
    int DownloadFile(const std::string& folder, const std::string& name, int& size);
    int DeleteServerFile(const std::string& name);

private:
    using TSetServer = void (*)(const char* serverName, std::int32_t port);
    using TGetDateTime = int (*)(char* buffer);
    using TNextFile = int (*)(char* name, std::uint16_t* size);
    using TDownload = int (*)(const char* folder, const char* name, std::uint16_t* size);
    using TDelete = int (*)(const char* name);

    void SetServer();

    std::string FServerName;
    int FPort = 0;
    std::string FLibraryFile;
    void* FHandle = nullptr;
    bool FLoaded = false;
    TSetServer FSetServer = nullptr;
    TGetDateTime FGetDateTime = nullptr;
    TNextFile FNextFile = nullptr;
    TDownload FDownload = nullptr;
    TDelete FDelete = nullptr;
};

// Fetches the waiting files in the background and always posts WM_REMOTEDOWNLOADDONE with the
// number fetched, so that the main window's busy flag clears. Destroying it waits for the end.
class TDownloadVantorFilesThread {
public:
    TDownloadVantorFilesThread(TPostMessageProc post, const std::string& targetFolder, int port,
                               const std::string& serverName, const std::string& libraryFile = VantorLibraryFile());

private:
    std::jthread FThread;
};

} // namespace qelm
