#include "dialogs/file_import.h"
#include "acquisition/file_types.h"
#include "acquisition/folder_monitors.h"
#include "acquisition/signature_check.h"
#include "archive/archive_names.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include <filesystem>

namespace qelm {
namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<std::uint8_t> ReadImage(const std::string& path) {
    const std::int64_t size = FileSizeOf(path);
    std::vector<std::uint8_t> bytes(size > 0 ? std::size_t(size) : 0);
    if (!ReadFileBytes(path, bytes))
        bytes.clear();
    return bytes;
}

constexpr int UnsupportedDataError = 1;
constexpr int UnknownFormatError = 2;

// A card download whose very first record is of no known kind is no card download at all.
bool StartsWithUnknownRecord(std::span<const std::uint8_t> image, const TErrorList& errors) {
    return image.size() >= 2 && !errors.empty() && errors.front().Kind == UnsupportedDataError &&
           errors.front().Ident == ((image[0] << 8) | image[1]);
}

// Kind 4: the file is refused, and its row names the problems of the check that refused it: for a
// card the check that also reads EF 050E, so a forged signature behind it is named.
TImportRow RefusedByContent(const std::string& path, std::span<const std::uint8_t> rootKey) {
    TImportRow row{ExtractFileName(path), 0, icBadSignature, {}};
    const std::vector<std::uint8_t> image = ReadImage(path);
    TErrorList errors;
    if (IsCardImage(image)) {
        row.Kind = tfkCard;
        CheckCardSignaturesUnder(image, rootKey, path, &errors, true);
        if (StartsWithUnknownRecord(image, errors)) {
            row.Kind = tfkNone;
            TError unknown; // Ident 0: the offset of the unknown start
            unknown.FileName = path;
            unknown.Kind = UnknownFormatError;
            errors = {unknown};
        }
    } else {
        row.Kind = tfkVehicleUnit;
        CheckVuSignaturesUnder(image, rootKey, path, &errors);
    }
    row.Problems = SignatureErrorsToText(errors);
    return row;
}

std::string CountText(int count, int oneText, int severalText) {
    if (count == 0)
        return {};
    return count == 1 ? LangText(oneText) : Format(LangText(severalText), count);
}

} // namespace

TImportTargets ImportTargetsFromSettings() {
    return {Settings->CFilesPath(), Settings->MFilesPath(), Settings->CFilesPath2(), Settings->MFilesPath2(),
            Settings->DoubleSave};
}

TFileImport::TFileImport(TImportTargets targets, std::vector<std::uint8_t> rootKey)
    : FTargets(std::move(targets)), FRootKey(std::move(rootKey)) {}

void TFileImport::Reset() {
    FCounters = {};
    ArchivedFiles.clear();
    CopiedSources.clear();
}

TImportRow TFileImport::ImportFile(const std::string& path) {
    const std::string name = ExtractFileName(path);
    const std::string folder = ExtractFilePath(path);
    TImportRow row{name, 0, icNoFolder, {}};
    if (!folder.empty()) {
        row.Kind = TachoFileKindUnder(folder, name, FRootKey);
        if (row.Kind == tfkByExtension)
            row = RefusedByContent(path, FRootKey);
        else if (row.Kind == tfkNone)
            row.Code = icIgnored;
        else
            row.Code = Archive(folder, name, row.Kind);
    }
    Count(row);
    return row;
}

TImportCode TFileImport::Archive(const std::string& folder, const std::string& name, int kind) {
    const std::string& target = kind == tfkVehicleUnit ? FTargets.MFiles : FTargets.CFiles;
    if (!ArchivedDiskName(target, name).empty())
        return icPresent;
    const bool written = kind == tfkCardExt
                             ? SaveNormalizedCardFile(name, folder, target) && IsRegularFile(target + name)
                             : CopyFileData(folder + name, target + name, false);
    if (!written)
        return icCopyFailed;
    SetReadOnly(target + name);
    ArchivedFiles.push_back({target + name, kind});
    CopiedSources.push_back(folder + name);
    return Mirror(folder, name, kind);
}

// A name already taken in the mirror is left alone, whatever lies there.
TImportCode TFileImport::Mirror(const std::string& folder, const std::string& name, int kind) {
    const std::string& mirror = kind == tfkVehicleUnit ? FTargets.MFiles2 : FTargets.CFiles2;
    if (!FTargets.DoubleSave || !IsFolder(mirror) || !ArchivedDiskName(mirror, name).empty())
        return icImported;
    const bool written = kind == tfkCardExt
                             ? SaveNormalizedCardFile(name, folder, mirror) && IsRegularFile(mirror + name)
                             : CopyFileData(folder + name, mirror + name, false);
    if (!written)
        return icMirrorFailed;
    SetReadOnly(mirror + name);
    return icImported;
}

void TFileImport::Count(const TImportRow& row) {
    switch (row.Code) {
    case icImported:
        ++(row.Kind == tfkVehicleUnit ? FCounters.VehicleUnits : FCounters.Cards);
        break;
    case icIgnored:
        ++FCounters.Ignored;
        break;
    case icBadSignature:
        ++FCounters.BadSignature;
        break;
    case icPresent:
        ++FCounters.Present;
        break;
    case icNoFolder:
    case icCopyFailed:
    case icMirrorFailed:
        ++FCounters.NotCopied;
        break;
    }
}

std::string ImportStatusText(const TImportRow& row) {
    static constexpr int texts[] = {3537, 3532, 3533, 3534, 3535, 2438, 3536};
    const std::string text = LangText(texts[row.Code]);
    return row.Code == icBadSignature ? text + ": " + row.Problems : text;
}

std::string ImportKindText(int kind) {
    if (kind == tfkCard || kind == tfkCardExt)
        return LangText(1114);
    return LangText(kind == tfkVehicleUnit ? 1193 : 1147);
}

std::uint32_t ImportRowColor(TImportCode code) {
    switch (code) {
    case icImported:
        return 0x008000;
    case icIgnored:
        return 0x808080;
    case icPresent:
        return 0x000000;
    default:
        return 0x0000FF;
    }
}

std::string ImportSummaryText(const TImportCounters& counters) {
    const std::string parts[] = {
        CountText(counters.Cards, 1463, 1462),     CountText(counters.VehicleUnits, 1467, 1466),
        CountText(counters.Present, 3523, 3522),   CountText(counters.BadSignature, 3547, 3546),
        CountText(counters.NotCopied, 3251, 3250), CountText(counters.Ignored, 1471, 1470),
    };
    std::string text;
    for (const std::string& part : parts)
        if (!part.empty())
            text += (text.empty() ? "" : "<br>") + part;
    return text;
}

} // namespace qelm
