#pragma once
// The update check: the form posted to the check address, the answer acted on, and a newer
// program downloaded, its signature checked against the update key, and started. Downloaded
// code never runs unchecked.
#include "startup/versions.h"
#include <cstdint>
#include <string>

class QWidget;

namespace qelm {

// What the check needs of the window it runs for.
class TUpdateCheckHost {
public:
    virtual ~TUpdateCheckHost() = default;
    virtual QWidget* Window() = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;
    virtual bool AskYesNo(const std::string& text, bool defaultNo) = 0;
    virtual void ShowError(const std::string& text) = 0;
    // An http, https or mailto address in the browser.
    virtual void OpenLink(const std::string& url) = 0;
    // The installer runs: the session's settings are stored and the program ends.
    virtual void EndForInstaller() = 0;
};

struct TUpdateCheckSettings {
    std::string CheckUrl;
    std::string PageUrl;
    // The public key the installer's signature must verify with.
    std::string KeyFile;
    // The user's private folder the installer is downloaded into.
    std::string Folder;
    // The CA file the servers are verified with; empty for the system's store.
    std::string CaFile;
    int LangId = 9;
    TFileVersion Version;
    TWindowsVersion System;
    // The largest installer taken; its signature is a few hundred bytes.
    std::int64_t MaxInstallerBytes = std::int64_t(256) << 20;
};

void CheckForUpdate(TUpdateCheckHost& host, const TUpdateCheckSettings& settings);

} // namespace qelm
