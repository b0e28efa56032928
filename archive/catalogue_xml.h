#pragma once

// The small XML files of the download-file catalogues: one root element holding one element per
// file, each with its values as attributes. Written compact: the declaration, one line feed, then
// the tree without indentation. Values are the bytes the program holds, written unconverted.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qelm {

// One "fl" element: its attributes in writing order.
struct TCatalogueElement {
    std::vector<std::pair<std::string, std::string>> Attributes;

    // The value of the first attribute of that name; empty when there is none.
    std::string Text(std::string_view name) const;
    // 0 when missing or no decimal integer.
    std::int64_t Int(std::string_view name) const;
    // 0 when missing or no date.
    double Date(std::string_view name) const;

    void Add(std::string name, std::string value) {
        Attributes.emplace_back(std::move(name), std::move(value));
    }
    void Add(std::string name, std::int64_t value) { Add(std::move(name), std::to_string(value)); }
    void AddDate(std::string name, double date);
};

// The date-time text of the catalogue files: "yyyy-mm-dd" for a whole day, else
// "yyyy-mm-ddThh:nn:ss.zzzZ" (local time despite the Z).
std::string CatalogueDateText(double date);
// The reverse: up to 16 characters a date only, longer ones with the time; 0 when it does not read.
double CatalogueDateValue(std::string_view text);
// A local date-time to the millisecond, computed from its calendar parts exactly as a date read
// back from a catalogue file, so that the two compare equal.
double CatalogueDateTime(double localDateTime);

// Reads the root's direct children named "fl" (any letter case), in document order; false, with
// no elements, when the file cannot be read or is no well-formed XML. `progress` gets the byte
// position while the file is read.
bool ReadCatalogueXml(const std::string& file, std::vector<TCatalogueElement>& elements,
                      const std::function<void(std::int64_t position)>& progress = {});
std::string CatalogueXmlText(const std::string& root, const std::vector<TCatalogueElement>& elements);
// Replaces the file whole; the new file takes its place only once its first 19 bytes read back
// as `<?xml version="1.0"`. Up to three attempts; on failure the old file stays and the failure
// goes to the save-failure sink.
bool WriteCatalogueXml(const std::string& file, const std::string& root,
                       const std::vector<TCatalogueElement>& elements);

} // namespace qelm
