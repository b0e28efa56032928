#pragma once

// The catalogue of the driver card files in the card-file folder, cached in "CF.zqdb".

#include "acquisition/file_records.h"
#include "archive/file_catalogue.h"

#include <memory>
#include <vector>

namespace qelm {

class TCFileTable : public TFileCatalogue<TCFileData> {
public:
    TCFileTable();

    // Appends every summary whose download (else last activity) lies before the cut-off.
    void CollectOutdated(std::vector<const TCFileData*>* list, double cutOff) const;

protected:
    std::string SettingsFolder() const override;
    bool InSizeRange(std::int64_t size) const override { return size > 500 && size < 60000; }
    void ReadElement(const TCatalogueElement& element, TCFileData& summary) const override;
    TCatalogueElement WriteElement(const TCFileData& summary) const override;
    bool HandToOwner(const TCFileData& summary) override;
    bool DecodeImage(std::span<const std::uint8_t> image, TCFileData& summary) override;
};

// The one catalogue, created by the data provider.
extern std::unique_ptr<TCFileTable> CFileTable;

} // namespace qelm
