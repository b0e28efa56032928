#pragma once

// The catalogue of the vehicle unit files in the vehicle-unit-file folder, cached in "MF.zqdb".

#include "acquisition/file_records.h"
#include "archive/file_catalogue.h"

#include <memory>
#include <vector>

namespace qelm {

class TMFileTable : public TFileCatalogue<TMFileData> {
public:
    TMFileTable();

    // Appends every summary with activity days whose download lies before the cut-off.
    void CollectOutdated(std::vector<const TMFileData*>* list, double cutOff) const;

protected:
    std::string SettingsFolder() const override;
    bool InSizeRange(std::int64_t size) const override { return size > 500; }
    void ReadElement(const TCatalogueElement& element, TMFileData& summary) const override;
    TCatalogueElement WriteElement(const TMFileData& summary) const override;
    bool HandToOwner(const TMFileData& summary) override;
    bool DecodeImage(std::span<const std::uint8_t> image, TMFileData& summary) override;
};

// The one catalogue, created by the data provider.
extern std::unique_ptr<TMFileTable> MFileTable;

} // namespace qelm
