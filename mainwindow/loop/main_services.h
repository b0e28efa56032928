#pragma once
// The main window's background services: the data provider with the detail caches, the driver
// messages, the folder monitors and the remote download's thread. The window's parts derive from
// it, so the window's files reach each service by the field name they always used.

#include "acquisition/folder_monitors.h"

#include <memory>
#include <string>

namespace qelm {

class TDownloadVantorFilesThread;
class TNewsHandler;
class TXeltDataProvider;
class TZeqAppSettings;

class TMainServices {
public:
    TMainServices();
    ~TMainServices();
    TMainServices(const TMainServices&) = delete;
    TMainServices& operator=(const TMainServices&) = delete;

    // The data provider, the detail caches and the messages of the message folder.
    void CreateServices(const std::string& messageFolder);
    // The monitors post their reports through post, from their own threads.
    void CreateMonitors(const TPostMessageProc& post, const std::string& messageFolder);
    // A message folder set anew gets a monitor of its own, which watches the shown driver's
    // subfolder again; nothing before the monitors exist.
    void RestartMessageMonitor(const TPostMessageProc& post, const std::string& messageFolder,
                               const std::string& driverKey);
    // The archive, import, message and terminal folders of the settings with their kinds; nothing
    // before the monitors exist.
    void SetMonitoredFolders(const TZeqAppSettings& settings);
    // The previous download has posted its end already: replacing it only joins its thread.
    void StartRemoteDownload(const TPostMessageProc& post, const std::string& targetFolder, int port,
                             const std::string& server);
    // The teardown in two steps, so that the window drops its queued work between them.
    void StopServices();
    void StopMonitors();

    std::unique_ptr<TXeltDataProvider> FDataProvider;
    std::unique_ptr<TNewsHandler> FNewsHandler;
    std::unique_ptr<TMessageFilesMonitorThread> FMessageFilesMonitor;
    std::unique_ptr<TFileSystemMonitorThread> FFileSystemMonitor;
    std::unique_ptr<TDownloadVantorFilesThread> FRemoteDownload;
};

} // namespace qelm
