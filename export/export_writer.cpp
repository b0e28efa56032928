/*
 * Puts the collected card and vehicle unit files into a ZIP archive or a folder. Both ways first
 * build lists of write items, with VehicleItems making trimmed copies in a temporary folder when
 * an authority export asks for them, and then write the card files before the vehicle files.
 * Signature results and clipped days are stored in the collected files' own info records, so the
 * caller sees them after the run. Each phase owns a fixed share of the progress bar.
 */
#include "export/export_writer.h"
#include "acquisition/signature_check.h"
#include "acquisition/vu_file_summary.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include <filesystem>
#include <vector>
#include <zip.h>

namespace qelm {

namespace {

// A negative size means that the file cannot be read. The buffer is resized to the file, so one
// vector can serve a whole loop.
bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::int64_t size = FileSizeOf(path);
    if (size < 0)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    return ReadFileBytes(path, bytes);
}

// The overload with an error code does not throw; a path that cannot be examined counts as no
// file.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A file that already holds exactly these bytes.
bool Holds(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> held;
    return ReadWhole(path, held) && held == bytes;
}

std::string BareUpperName(const std::string& path) {
    return UpperCase(std::filesystem::path(path).filename().string());
}

// The state pointer is the address of the std::function local to WriteZip, which has to stay alive
// until zip_close has returned.
void ZipProgressCallback(zip_t*, double done, void* state) {
    auto* writer = static_cast<std::function<void(double)>*>(state);
    (*writer)(done);
}

} // namespace

// A "Zeq" folder for the trimmed files, removed on every way out.
class TExportWriter::TTrimFolder {
public:
    TTrimFolder() : Path(MakeTempFolder("Zeq")) {}
    ~TTrimFolder() { DeleteFolderTree(Path); }
    bool Exists() const { return !Path.empty() && DirectoryExists(Path); }
    // VehicleItems appends the file name directly, so this path has to end with a slash.
    const std::string Path;
};

bool TrimVehicleFile(const std::string& source, const std::string& target, const TTrimOptions& options) {
    const TPeriod& period = options.Period;
    if ((!options.TrimActivities && !options.RemoveSpeed) || period.DateFrom > period.DateTo ||
        period.DateFrom <= 0 || period.DateTo <= 0)
        return false;
    std::vector<std::uint8_t> image;
    if (!ReadWhole(source, image))
        return false;
    return WriteVuFilePeriod(image, target, options.TrimActivities, options.RemoveSpeed, period.DateFrom,
                             period.DateTo);
}

TExportWriter::TExportWriter(TCollectedFiles& cFiles, TCollectedFiles& mFiles)
    : CheckCardFile(IsValidCardFile), CheckVuFile(IsValidVuFile), FCFiles(cFiles), FMFiles(mFiles) {}

// Has to agree with the conditions at the top of TrimVehicleFile: if this said yes where that one
// refuses, VehicleItems would fail on its first file.
bool TExportWriter::Trims(const TCollectedFiles& mFiles, const TTrimOptions& trim) {
    return !mFiles.empty() && (trim.TrimActivities || trim.RemoveSpeed) &&
           trim.Period.DateTo >= trim.Period.DateFrom && trim.Period.DateFrom > 0 && trim.Period.DateTo > 0;
}

void TExportWriter::Progress(int position) const {
    if (OnProgress)
        OnProgress(position);
}

// Files that no longer exist are left out without an error. The items borrow the info records, so
// the collected files must not change while a run uses them.
std::vector<TExportWriter::TWriteItem> TExportWriter::ExistingItems(const TCollectedFiles& files) const {
    std::vector<TWriteItem> items;
    for (const TCollectedFile& file : files)
        if (IsFile(Trim(file.Path)))
            items.push_back({Trim(file.Path), file.Info.get()});
    return items;
}

bool TExportWriter::VehicleItems(TTrimFolder* folder, const TTrimOptions& trim, int barWidth,
                                 std::vector<TWriteItem>& items) {
    // No folder means no trimming: the archived files themselves are the items.
    if (!folder) {
        items = ExistingItems(FMFiles);
        return true;
    }
    int n = static_cast<int>(FMFiles.size());
    for (int i = 0; i < n; ++i) {
        TCollectedFile& file = FMFiles[static_cast<std::size_t>(i)];
        std::string source = Trim(file.Path);
        if (IsFile(source)) {
            std::string target = folder->Path + BareUpperName(source);
            if (!TrimVehicleFile(source, target, trim) && !IsFile(target))
                return false;
            // The info now describes the trimmed copy, not the archived file, so its days match
            // what is written.
            file.Info->ClipToPeriod(trim.Period.DateFrom, trim.Period.DateTo);
            items.push_back({target, file.Info.get()});
        }
        // Counts from 0, so the share is not quite filled: 4 files in a share of 10 report 0, 2, 5
        // and 7.
        Progress(i * barWidth / n);
        // A cancel is no failure: the items made so far are returned with true, and CopyFiles asks
        // again before its first copy.
        if (CancelRequested && CancelRequested())
            break;
    }
    return true;
}

void TExportWriter::CheckSignature(TExportFileInfo& info, std::span<const std::uint8_t> image) const {
    // Kind 1 marks a card file; any other kind is checked as a vehicle unit file.
    info.SignatureOk = info.Kind == 1 ? CheckCardFile(image) : CheckVuFile(image);
}

bool TExportWriter::AddToZip(void* archive, const std::vector<TWriteItem>& items, bool check, int barFrom,
                             int barWidth) {
    auto* zip = static_cast<zip_t*>(archive);
    int n = static_cast<int>(items.size());
    std::vector<std::uint8_t> image;
    for (int i = 0; i < n; ++i) {
        const TWriteItem& item = items[static_cast<std::size_t>(i)];
        if (check && ReadWhole(item.Path, image))
            CheckSignature(*item.Info, image);
        // This only registers the path, from offset 0 to the file's end. The bytes are read in
        // zip_close, so trimmed copies have to exist until then.
        zip_source_t* source = zip_source_file(zip, item.Path.c_str(), 0, -1);
        if (!source)
            return false;
        zip_int64_t index =
            zip_file_add(zip, BareUpperName(item.Info->FileName).c_str(), source, ZIP_FL_ENC_GUESS);
        // The archive owns the source only after a successful add, so it is freed here by hand. As
        // no overwrite flag is given, a name that is already in the archive fails too and ends the
        // run.
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6) < 0)
            return false;
        Progress(barFrom + i * barWidth / n);
    }
    return true;
}

bool TExportWriter::WriteZip(const std::string& zipPath, bool authority, const TTrimOptions& trim) {
    // Declared first so that the temporary folder outlives zip_close, which reads the trimmed
    // copies from it.
    std::unique_ptr<TTrimFolder> folder;
    if (authority && Trims(FMFiles, trim)) {
        folder = std::make_unique<TTrimFolder>();
        if (!folder->Exists())
            return false;
    }
    std::vector<TWriteItem> vehicles;
    if (!VehicleItems(folder.get(), trim, 10, vehicles))
        return false;
    int error = 0;
    zip_t* zip = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    // With trimming the bar runs 0 to 10 for the cuts, 10 to 35 for card files and 35 to 60 for
    // vehicle files; without it the two adds take 0 to 30 and 30 to 60.
    int from = folder ? 10 : 0, width = folder ? 25 : 30;
    bool added = AddToZip(zip, ExistingItems(FCFiles), authority, from, width) &&
                 AddToZip(zip, vehicles, authority, from + width, width);
    // Compressing and writing happen in zip_close and fill the rest of the bar: done = 0.5 gives
    // 60 + 20 = 80.
    std::function<void(double)> onDone = [&](double done) {
        Progress(60 + static_cast<int>(done * 40 + 0.5));
    };
    zip_register_progress_callback_with_state(zip, 0.01, ZipProgressCallback, nullptr, &onDone);
    // A failed zip_close leaves the handle open, so both failures need zip_discard, which drops
    // the pending changes and frees it.
    if (!added || zip_close(zip) < 0) {
        zip_discard(zip);
        return false;
    }
    return true;
}

bool TExportWriter::CopyFiles(const std::string& folderPath, bool authority, const TTrimOptions& trim) {
    // Refuses an empty path and the bare root "/".
    if (folderPath.size() <= 1)
        return false;
    std::string folder = folderPath.back() == '/' ? folderPath : folderPath + "/";
    std::unique_ptr<TTrimFolder> trimFolder;
    if (authority && Trims(FMFiles, trim)) {
        trimFolder = std::make_unique<TTrimFolder>();
        if (!trimFolder->Exists())
            return false;
    }
    std::vector<TWriteItem> items = ExistingItems(FCFiles);
    std::vector<TWriteItem> vehicles;
    if (!VehicleItems(trimFolder.get(), trim, 30, vehicles))
        return false;
    items.insert(items.end(), vehicles.begin(), vehicles.end());
    int n = static_cast<int>(items.size());
    // With trimming the cuts take 0 to 30 and the copies 30 to 90; the final call sets 100 in
    // either case.
    int from = trimFolder ? 30 : 0, width = trimFolder ? 60 : 100;
    std::vector<std::uint8_t> image;
    // Cancel is asked before each file. Files copied by then stay, and the result is still true.
    for (int i = 0; i < n && !(CancelRequested && CancelRequested()); ++i) {
        const TWriteItem& item = items[static_cast<std::size_t>(i)];
        std::string target = folder + BareUpperName(item.Info->FileName);
        const bool read = ReadWhole(item.Path, image);
        const bool copied =
            read && WriteFileAtomic(
                        target, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
        // Checks the bytes in memory, which are the ones just written, so the file is not read a
        // second time.
        if (copied && authority)
            CheckSignature(*item.Info, image);
        // A failed write goes on only over a file that holds these bytes already: any other file
        // of that name is not this export's, and a full disk would otherwise report success.
        if (!copied && !(read ? Holds(target, image) : IsFile(target)))
            return false;
        Progress(from + i * width / n);
    }
    Progress(100);
    return true;
}

} // namespace qelm
