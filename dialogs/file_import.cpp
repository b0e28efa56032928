/*
 * Sorts incoming files by kind and copies them into the archive folders in two phases. Queue
 * settles what it can at once: a refused, ignored or already present file gets its code there, a
 * card that needs the standard form is written there, and other copies wait in FCopies. Flush
 * commits that batch, matches the results to the queued files by order, writes the mirror copies
 * as a second batch and fills the lists and counters. FFolderNames carries the names taken in a
 * folder from one file to the next, so a name repeated within a run is found.
 */
#include "dialogs/file_import.h"
#include "acquisition/file_types.h"
#include "acquisition/folder_monitors.h"
#include "acquisition/outside_names.h"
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

// An empty result stands for an empty file and for a failed read alike, so AddCopy needs one test
// for both. A negative size must not reach the cast, which would make it a huge count.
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
    // The first two bytes form a big-endian number: 0x12 0x34 is compared as 0x1234. The size test
    // has to come first because both bytes are read, and the test for an empty list has to precede
    // front().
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
    // Filled by position, so the order must follow TImportTargets; the four folders are all
    // strings, and a swapped pair would still compile.
    return {Settings->CFilesPath(), Settings->MFilesPath(), Settings->CFilesPath2(), Settings->MFilesPath2(),
            Settings->DoubleSave};
}

TFileImport::TFileImport(TImportTargets targets, std::vector<std::uint8_t> rootKey)
    : FTargets(std::move(targets)), FRootKey(std::move(rootKey)) {}

void TFileImport::Reset() {
    FCounters = {};
    ArchivedFiles.clear();
    CopiedSources.clear();
    FQueue.clear();
    FFolderNames.clear();
}

TImportRow TFileImport::ImportFile(const std::string& path) {
    Queue(path);
    // The last row is this file's, as Flush keeps the queue's order; files queued earlier are
    // flushed along with it.
    return Flush().back();
}

void TFileImport::Queue(const std::string& path) {
    const std::string name = ExtractFileName(path);
    TQueued queued{{name, 0, icNoFolder, {}}, ExtractFilePath(path)};
    // Archived, such a name would reach FTP commands, mails and lists: the file stays where it is.
    if (HoldsControlCharacter(name)) {
        queued.Row.Code = icCopyFailed;
    } else if (!queued.Folder.empty()) {
        queued.Row.Kind = TachoFileKindUnder(queued.Folder, name, FRootKey);
        // RefusedByContent replaces the whole row, so the file ends with icBadSignature and is not
        // copied. The name is looked up further down because the kind decides which folder to
        // search.
        if (queued.Row.Kind == tfkByExtension)
            queued.Row = RefusedByContent(path, FRootKey);
        else if (queued.Row.Kind == tfkNone)
            queued.Row.Code = icIgnored;
        else if (NamePresent(TargetFolder(queued.Row.Kind), name))
            queued.Row.Code = icPresent;
        else if (queued.Row.Kind == tfkCardExt)
            SaveNormalized(queued);
        else
            Stage(queued);
    }
    FQueue.push_back(std::move(queued));
}

// The copy waits in the batch; its name counts as taken for the files queued after it.
void TFileImport::Stage(TQueued& queued) {
    const std::string& target = TargetFolder(queued.Row.Kind);
    if (!AddCopy(queued.Folder + queued.Row.FileName, target + queued.Row.FileName)) {
        queued.Row.Code = icCopyFailed;
        return;
    }
    // Queue has already had NamePresent list this folder. Without that, [] would create a set
    // holding this one name, and NamePresent would later take it for the complete listing.
    FFolderNames[target].insert(ArchiveNameKey(queued.Row.FileName));
    // Set after AddCopy has succeeded, because Flush takes one batch result for each file marked
    // so. Until then the row still holds icNoFolder, which Flush replaces with the outcome.
    queued.Written = true;
}

// Copies are written read-only from the start: a change of mode after the rename costs each file
// another look-up of its name.
bool TFileImport::AddCopy(const std::string& source, const std::string& target) {
    const std::vector<std::uint8_t> bytes = ReadImage(source);
    if (bytes.empty())
        return false;
    FCopies.Add(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), true,
                0444);
    return true;
}

// The standard form is written at once, mirror included: a name taken in the mirror gets a
// numbered one there.
void TFileImport::SaveNormalized(TQueued& queued) {
    const std::string& name = queued.Row.FileName;
    const std::string& target = TargetFolder(tfkCardExt);
    // The file must lie under exactly this name, since the read-only mark, the entry in
    // FFolderNames and the path listed by Flush are all built from it.
    if (!SaveNormalizedCardFile(name, queued.Folder, target) || !IsRegularFile(target + name)) {
        queued.Row.Code = icCopyFailed;
        return;
    }
    SetReadOnly(target + name);
    FFolderNames[target].insert(ArchiveNameKey(name));
    // Written stays false, so Flush takes no batch result for this file but still lists it. A
    // failing mirror below changes the code and not this flag.
    queued.Archived = true;
    queued.Row.Code = icImported;
    const std::string& mirror = MirrorFolder(tfkCardExt);
    if (!FTargets.DoubleSave || !IsFolder(mirror) || NamePresent(mirror, name))
        return;
    if (SaveNormalizedCardFile(name, queued.Folder, mirror) && IsRegularFile(mirror + name))
        SetReadOnly(mirror + name);
    else
        queued.Row.Code = icMirrorFailed;
}

std::vector<TImportRow> TFileImport::Flush() {
    const std::vector<TNewFileResult> results = FCopies.Commit();
    std::size_t next = 0;
    std::vector<TQueued*> written;
    for (TQueued& queued : FQueue) {
        if (!queued.Written)
            continue;
        // Results are matched by the order of the Add calls, so the index moves on for staged
        // files alone. With A staged, B ignored and C staged, the first result is A's and the
        // second C's.
        queued.Archived = results[next++] == TNewFileResult::Written;
        queued.Row.Code = queued.Archived ? icImported : icCopyFailed;
        if (queued.Archived) {
            written.push_back(&queued);
        } else {
            // Stage reserved the name but no copy arrived; releasing it lets a later file of that
            // name be tried in the same run.
            FFolderNames[TargetFolder(queued.Row.Kind)].erase(ArchiveNameKey(queued.Row.FileName));
        }
    }
    // The pointers stay valid because FQueue keeps its size until it is cleared below. This has to
    // come before the next loop, as it can still turn icImported into icMirrorFailed, which Count
    // must see.
    WriteMirrors(written);
    std::vector<TImportRow> rows;
    for (TQueued& queued : FQueue) {
        if (queued.Archived) {
            ArchivedFiles.push_back({TargetFolder(queued.Row.Kind) + queued.Row.FileName, queued.Row.Kind});
            CopiedSources.push_back(queued.Folder + queued.Row.FileName);
        }
        Count(queued.Row);
        rows.push_back(std::move(queued.Row));
    }
    FQueue.clear();
    return rows;
}

// A name already taken in the mirror is left alone, whatever lies there.
void TFileImport::WriteMirrors(std::vector<TQueued*>& written) {
    std::vector<TQueued*> mirrored;
    for (TQueued* queued : written) {
        const std::string& mirror = MirrorFolder(queued->Row.Kind);
        if (!FTargets.DoubleSave || !IsFolder(mirror) || NamePresent(mirror, queued->Row.FileName))
            continue;
        if (!AddCopy(queued->Folder + queued->Row.FileName, mirror + queued->Row.FileName)) {
            queued->Row.Code = icMirrorFailed;
            continue;
        }
        mirrored.push_back(queued);
    }
    const std::vector<TNewFileResult> results = FCopies.Commit();
    for (std::size_t i = 0; i < mirrored.size(); ++i) {
        if (results[i] == TNewFileResult::Written) {
            FFolderNames[MirrorFolder(mirrored[i]->Row.Kind)].insert(
                ArchiveNameKey(mirrored[i]->Row.FileName));
        } else {
            mirrored[i]->Row.Code = icMirrorFailed;
        }
    }
}

const std::string& TFileImport::TargetFolder(int kind) const {
    return kind == tfkVehicleUnit ? FTargets.MFiles : FTargets.CFiles;
}

const std::string& TFileImport::MirrorFolder(int kind) const {
    return kind == tfkVehicleUnit ? FTargets.MFiles2 : FTargets.CFiles2;
}

bool TFileImport::NamePresent(const std::string& folder, const std::string& name) {
    // Asking the disk first also finds a file that arrived after the folder was listed; the set
    // below finds the name under another case.
    if (IsRegularFile(folder + name))
        return true;
    // The flag is true when the entry was just created, so a folder is read at its first use and
    // then not again until Reset.
    auto [names, listed] = FFolderNames.try_emplace(folder);
    if (listed)
        for (const std::string& present : ListFolderFiles(folder))
            names->second.insert(ArchiveNameKey(present));
    return names->second.contains(ArchiveNameKey(name));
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
    // Counted as not copied although the first copy exists: such a file is in ArchivedFiles but
    // adds nothing to Cards or VehicleUnits.
    case icMirrorFailed:
        ++FCounters.NotCopied;
        break;
    }
}

std::string ImportStatusText(const TImportRow& row) {
    // Indexed by the value of TImportCode, so icBadSignature, which is 2, takes 3533. A new code
    // needs its text at the matching place.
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
        // Red, as the lowest byte is the red one.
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
    // Two cards and one ignored file give the text 1462 filled with 2, a break, and the text 1471,
    // which takes no number.
    for (const std::string& part : parts)
        if (!part.empty())
            text += (text.empty() ? "" : "<br>") + part;
    return text;
}

} // namespace qelm
