/*
 * Gathers the archive's sync folders with the signature check for incoming files, names the
 * folders a run skips and words a run's progress and closing texts.
 */
#include "dialogs/sync_run.h"
#include "acquisition/file_types.h"
#include "acquisition/signature_check.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

TSyncFolders ArchiveSyncFolders() {
    return {Settings->CFilesPath(), Settings->MFilesPath(), Settings->DataPath(),
            DownloadCheckUnder(EuropeanRootKey())};
}

TDownloadCheck DownloadCheckUnder(std::vector<std::uint8_t> rootKey) {
    // The key moves into the returned function, which therefore does not depend on the caller's
    // copy.
    return [rootKey = std::move(rootKey)](const std::string& file) {
        const int kind = TachoFileKindUnder(ExtractFilePath(file), ExtractFileName(file), rootKey);
        return kind == tfkCard || kind == tfkVehicleUnit || kind == tfkCardExt;
    };
}

bool IsSkippedSyncFolder(std::string_view name) {
    return SameText(name, "cache") || SameText(name, "manual");
}

std::string SyncInProgressText() {
    return LangText(3087) + " " + LangText(1117);
}

std::string SyncDoneText(const TSyncOutcome& outcome) {
    std::string text = LangText(3088) + "|" + Format(LangText(3089), outcome.Copied);
    // With 3 copied and 2 refused a third part is added; a single refused file has a text of its
    // own.
    if (outcome.Refused > 0)
        text += "|" + (outcome.Refused == 1 ? LangText(3547) : Format(LangText(3546), outcome.Refused));
    return text;
}

} // namespace qelm
