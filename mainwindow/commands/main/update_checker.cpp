/*
 * Gathers the addresses, key file, temporary folder, language and versions for an update check and
 * hands them with the host to CheckForUpdate, which does the work.
 */
#include "mainwindow/commands/main/update_checker.h"

#include "platform/system/build_info.h"
#include "platform/system/special_folders.h"
#include "startup/languages.h"
#include "startup/settings.h"

#include <filesystem>
#include <utility>

namespace qelm {

TUpdateChecker::TUpdateChecker(TUpdateCheckHost& host, const TZeqAppSettings& settings,
                               std::string programFolder)
    : FHost(host), FSettings(settings), FProgramFolder(std::move(programFolder)) {}

void TUpdateChecker::Run() {
    CheckForUpdate(FHost, CheckSettings());
}

// Built anew for each Run from the referenced settings, so changes made since construction count.
TUpdateCheckSettings TUpdateChecker::CheckSettings() const {
    TUpdateCheckSettings settings;
    settings.CheckUrl = FSettings.UpdateCheckURL;
    settings.PageUrl = FSettings.UpdatePageURL;
    settings.KeyFile = (std::filesystem::path(FProgramFolder) / FSettings.UpdateKeyFile).string();
    settings.Folder = PrivateTempFolder();
    // Without loaded languages the check goes out with language 9.
    settings.LangId = Languages ? Languages->LangID() : 9;
    settings.Version = VersionNumbersOf(ProgramFileVersion());
    settings.System = WindowsVersion();
    return settings;
}

} // namespace qelm
