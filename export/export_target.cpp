/*
 * Builds the folder and file names proposed for an export from remembered settings, the date and
 * the kind's caption. Folders leave here with a final "/", so callers can append a name directly.
 * Only ResolveRememberedFolder changes the disk; the other functions just compose strings.
 */
#include "export/export_target.h"
#include "export/export_kinds.h"
#include "platform/rtl/date_time.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/text_tools.h"
#include <filesystem>
#include <map>

namespace qelm {

namespace {

// An empty folder becomes "/", the root.
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string IsoDate(int today) {
    return FormatDateTime("yyyy-mm-dd", today);
}

} // namespace

std::string ResolveRememberedFolder(const std::string& remembered, const std::string& documents) {
    std::error_code error;
    if (!remembered.empty() && remembered.front() == '/' && DriveExists(remembered)) {
        // The error is ignored on purpose of the next test: whether the folder exists afterwards
        // decides, not how the call ended.
        std::filesystem::create_directories(remembered, error);
        if (DirectoryExists(remembered))
            return WithSlash(remembered);
    }
    // Still accepts an existing folder that failed the first test, such as a relative one.
    if (!remembered.empty() && DirectoryExists(remembered))
        return WithSlash(remembered);
    return WithSlash(documents);
}

std::string DefaultZipName(int today) {
    return "Export_" + IsoDate(today) + ".zip";
}

std::string WithExtension(const std::string& fileName, const std::string& extension) {
    std::filesystem::path path(fileName);
    path.replace_extension(extension);
    return path.string();
}

std::string DefaultWorkbookName(const std::string& kind, int today, const std::string& oneRecordName) {
    const std::string caption = ExportListCaption(kind);
    // Kinds with a caption but no workbook, such as "AutDrv" or a heading, end here with an empty
    // name.
    if (caption.empty() ||
        !(IsDriverWorkbookKind(kind) || IsVehicleWorkbookKind(kind) || IsBranchWorkbookKind(kind)))
        return {};
    // The branch kinds are named after their master data only.
    std::string name =
        IsoDate(today) + "_" +
        SafeFileName(IsBranchWorkbookKind(kind) ? LangText(kind == "XlsCmpDrv" ? 2908 : 2909) : caption);
    if (!oneRecordName.empty())
        name += "_" + SafeFileName(oneRecordName);
    // The name has no extension yet; WithExtension can add it.
    return name;
}

std::string DriverFileNamePart(const std::string& surname, const std::string& firstNames) {
    return surname + ", " + firstNames;
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    // For "/a/b.zip" the last slash is at 2, so the first 3 characters, "/a/", are returned.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace qelm
