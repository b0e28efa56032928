#pragma once
// The main menu's update check: asks the settings' server for a newer program as this program's
// version and language, and lets the host show the answer.

#include "update/update_check.h"

#include <string>

namespace qelm {

class TZeqAppSettings;

class TUpdateChecker {
public:
    // The update's key file lies in programFolder.
    TUpdateChecker(TUpdateCheckHost& host, const TZeqAppSettings& settings, std::string programFolder);

    void Run();

private:
    TUpdateCheckSettings CheckSettings() const;

    TUpdateCheckHost& FHost;
    const TZeqAppSettings& FSettings;
    std::string FProgramFolder;
};

} // namespace qelm
