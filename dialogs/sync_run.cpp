#include "dialogs/sync_run.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

TSyncFolders ArchiveSyncFolders() {
    return {Settings->CFilesPath(), Settings->MFilesPath(), Settings->DataPath()};
}

bool IsSkippedSyncFolder(std::string_view name) {
    return SameText(name, "cache") || SameText(name, "manual");
}

std::string SyncInProgressText() {
    return LangText(3087) + " " + LangText(1117);
}

std::string SyncDoneText(int copied) {
    return LangText(3088) + "|" + Format(LangText(3089), copied);
}

} // namespace qelm
