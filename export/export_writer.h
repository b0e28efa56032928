#pragma once
// Writes the collected export files into one ZIP archive or into a folder. The authority kinds
// check every written file against its signatures and may trim the vehicle unit files to the
// export period; the raw-file kinds write the archived files as they are.
#include "export/export_collect.h"
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace qelm {

struct TTrimOptions {
    bool TrimActivities = false; // keep only the activity days of the period
    bool RemoveSpeed = false;    // leave the detailed speed out
    TPeriod Period;
};

// Writes a copy of the vehicle unit file cut as the options say; false when nothing is to be cut,
// the source is missing or the cut fails.
bool TrimVehicleFile(const std::string& source, const std::string& target, const TTrimOptions& options);

class TExportWriter {
public:
    using TCheck = std::function<bool(std::span<const std::uint8_t> image)>;

    TExportWriter(TCollectedFiles& cFiles, TCollectedFiles& mFiles);

    // authority: check the signatures and trim; otherwise write the archived files unchanged.
    // An existing archive of that name is replaced; a failed run leaves no archive.
    bool WriteZip(const std::string& zipPath, bool authority, const TTrimOptions& trim);
    // Each file goes to folder + its upper-case name, replacing a file of that name.
    bool CopyFiles(const std::string& folder, bool authority, const TTrimOptions& trim);

    TCheck CheckCardFile;
    TCheck CheckVuFile;
    // The bar position 0..100 after each step; the caller keeps the pace and lets the window work.
    std::function<void(int position)> OnProgress;
    // Read after each copied file; true ends the copy there.
    std::function<bool()> CancelRequested;

private:
    struct TWriteItem {
        std::string Path;
        TExportFileInfo* Info;
    };
    class TTrimFolder;

    static bool Trims(const TCollectedFiles& mFiles, const TTrimOptions& trim);
    // The vehicle unit files of this run: trimmed copies in the folder, or the archived files.
    bool VehicleItems(TTrimFolder* folder, const TTrimOptions& trim, int barWidth,
                      std::vector<TWriteItem>& items);
    std::vector<TWriteItem> ExistingItems(const TCollectedFiles& files) const;
    void CheckSignature(TExportFileInfo& info, std::span<const std::uint8_t> image) const;
    bool AddToZip(void* zip, const std::vector<TWriteItem>& items, bool check, int barFrom, int barWidth);
    void Progress(int position) const;

    TCollectedFiles& FCFiles;
    TCollectedFiles& FMFiles;
};

} // namespace qelm
