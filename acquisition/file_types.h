#pragma once

// What kind of tachograph download a file is, and the rewriting of card files
// from other download programs into the standard record set.

#include <cstdint>
#include <span>
#include <string>

namespace qelm {

enum TTachoFileKind {
    tfkNone = 0,        // not a tachograph file
    tfkCard = 1,        // card download whose signatures check
    tfkVehicleUnit = 2, // vehicle unit download that passes its check
    tfkCardExt = 3,     // card download that passes only with EF 050E accepted
    tfkByExtension = 4, // content not recognised, but a tachograph file extension
};

// `folder` ends with its separator. Signatures are checked under the European root key.
int TachoFileKind(const std::string& folder, const std::string& fileName);
// The same under another root key record (144 bytes); tests use a test root.
int TachoFileKindUnder(const std::string& folder, const std::string& fileName,
                       std::span<const std::uint8_t> rootKey);

// Writes the card file's standard records into `targetFolder` under the file's name,
// or under "name (2)", "name (3)", ... when that is taken; never replaces a file.
bool SaveNormalizedCardFile(const std::string& fileName, const std::string& sourceFolder,
                            const std::string& targetFolder);
// True when the card file's standard records are the bytes of the archived file: the same
// download once archived in its rewritten form.
bool SameNormalizedCardFile(const std::string& cardFile, const std::string& archivedFile);

// True unless the image starts like a vehicle unit transfer; a card download
// carried in a transfer (76 06 00 02) counts as a card.
bool IsCardImage(std::span<const std::uint8_t> image);

} // namespace qelm
