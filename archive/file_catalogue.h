#pragma once

// What the card-file and the vehicle-unit-file catalogues share: the summaries of the files of a
// download folder by upper-case file name, cached in a small XML file of the first data folder,
// the reading of that file and the folder scan that brings it up to date.

#include "archive/catalogue_folder.h"
#include "archive/catalogue_xml.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

template <class TSummary> class TFileCatalogue {
public:
    virtual ~TFileCatalogue() = default;
    TFileCatalogue(const TFileCatalogue&) = delete;
    TFileCatalogue& operator=(const TFileCatalogue&) = delete;

    // Forgets every summary and the folder, so that a scan does nothing until the next reload.
    void Clear();
    // Clear, the folder and file from the settings, then the catalogue file read.
    void Reload();
    // Brings the catalogue up to date with its folder and writes it when anything changed.
    void ScanFolder();
    // The summary of a file name in any case; none when it is not catalogued.
    TSummary* Find(std::string_view name) const;
    // The path of a file name in any case as the file is named on disk (ArchivedDiskName); empty
    // when the folder holds no such file.
    std::string FilePath(std::string_view name) const;
    // The spelling of the name on disk, for showing it; the name itself when no file has it.
    std::string DiskName(std::string_view name) const;
    int Count() const { return static_cast<int>(FEntries.size()); }
    // Every summary in ascending name order.
    template <class F> void ForEach(F visit) const {
        for (const auto& [name, summary] : FEntries)
            visit(*summary);
    }

    std::int64_t CatalogueSize = 0;
    std::string Folder;
    std::string CatalogueFile;
    std::vector<std::string> ListedNames; // upper-case names read from the catalogue file

    std::function<void(int percent)> OnScanProgress;
    std::function<void(int count)> OnScanCount;
    std::function<void()> OnScanDone;
    std::function<void(int percent, std::int64_t position)> OnLoadProgress;

protected:
    TFileCatalogue(std::string root, std::string catalogueName);
    // Folder and CatalogueFile from the settings.
    void ComputePaths();

    virtual std::string SettingsFolder() const = 0;
    virtual bool InSizeRange(std::int64_t size) const = 0;
    // A summary from a catalogue element; its FileName is already set.
    virtual void ReadElement(const TCatalogueElement& element, TSummary& summary) const = 0;
    virtual TCatalogueElement WriteElement(const TSummary& summary) const = 0;
    // Hands a file read from the catalogue file to its driver or vehicle; false for an unknown one.
    virtual bool HandToOwner(const TSummary& summary) = 0;
    // Fills the summary of a new or changed file from its bytes and registers what it names.
    virtual bool DecodeImage(std::span<const std::uint8_t> image, TSummary& summary) = 0;

private:
    void LoadCatalogue();
    void ParseCatalogue(const std::vector<TCatalogueElement>& elements);
    void SaveCatalogue();
    // Decodes a new or changed file; one that fails leaves the catalogue.
    void ScanFile(const TFolderFile& file);
    bool DecodeFile(const TFolderFile& file, TSummary& summary);
    bool DropVanished(const std::vector<std::string>& found);

    std::string FRoot;
    std::string FCatalogueName;
    std::map<std::string, std::unique_ptr<TSummary>, std::less<>> FEntries;
    TFolderIndex FDiskNames;
    bool FChanged = false;
};

} // namespace qelm
