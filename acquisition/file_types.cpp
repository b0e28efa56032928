/*
 * Sorts files into tachograph kinds and rewrites card images into a standard record set.
 * Classification reads the whole file and tries the signature checks from strict to lenient, with
 * the file extension as the last resort. Saving and comparing both go through the same
 * normalisation, so a card file can be matched with the copy that was archived from it earlier. An
 * image that cannot be normalised is neither written nor reported as equal.
 */
#include "acquisition/file_types.h"
#include "acquisition/card_record_scan.h"
#include "acquisition/signature_check.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

namespace qelm {
namespace {

constexpr std::size_t MinimumFileSize = 500;
constexpr std::array<const char*, 8> TachoExtensions = {".DDD", ".ESM", ".TGD", ".C1B",
                                                        ".A1B", ".A1C", ".V1B", ".CRD"};

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    const std::int64_t size = FileSizeOf(path);
    // A negative size means failure and must be caught before the cast, which would turn it into a
    // huge allocation.
    if (size < 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!ReadFileBytes(path, bytes))
        return std::nullopt;
    return bytes;
}

bool IsKnownCardFid(std::uint16_t fid) {
    using namespace CardFid;
    return fid == Icc || fid == Ic || (fid >= ApplicationIdentification && fid <= ControlActivityData) ||
           fid == CardDownload || (fid >= Identification && fid <= SpecificConditions) ||
           fid == CardCertificate || fid == CaCertificate;
}

// Decides what survives normalisation. CurrentUsage and CardDownload are dropped whole; the four
// EFs without a signature keep just their Kind 0 data record, and the others keep both data and
// signature.
bool KeepsRecord(const TCardRecord& record) {
    using namespace CardFid;
    if (record.Fid == CurrentUsage || record.Fid == CardDownload)
        return false;
    const bool unsignedEf =
        record.Fid == Icc || record.Fid == Ic || record.Fid == CardCertificate || record.Fid == CaCertificate;
    return record.Kind == 0 || !unsignedEf;
}

// The standard records of a card image, or nothing when a record is foreign or
// EF 0520 is missing.
std::optional<std::vector<std::uint8_t>> NormalizedCardRecords(std::span<const std::uint8_t> image) {
    std::vector<std::uint8_t> output;
    bool hasIdentification = false;
    const TCardScanResult result = ScanCardRecords(image, [&](const TCardRecord& record) {
        // One unknown file id or a Kind above 1 rejects the whole image, not just that record.
        if (!IsKnownCardFid(record.Fid) || record.Kind > 1)
            return TCardScanStep::Invalid;
        if (KeepsRecord(record)) {
            // Header and data are copied as one block in source order, so a kept record stays byte
            // for byte the same.
            const auto whole = image.subspan(record.Offset, CardRecordHeaderSize + record.Data.size());
            output.insert(output.end(), whole.begin(), whole.end());
        }
        // Only the data record counts; a signature record for the same EF does not prove that the
        // identification is there.
        hasIdentification = hasIdentification || (record.Fid == CardFid::Identification && record.Kind == 0);
        return TCardScanStep::Continue;
    });
    if (result != TCardScanResult::Ended || !hasIdentification)
        return std::nullopt;
    return output;
}

// Writes the bytes under the first free name of "name", "name (2)", ...; a name taken meanwhile
// is never replaced. Any other failure (a missing or read-only folder) ends the search, since no
// later name would fare better.
bool WriteFreeFile(const std::string& folder, const std::string& fileName,
                   std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (int number = 1; number < 100000; ++number) {
        // The number goes after the whole name, extension included: CARD.DDD is followed by
        // CARD.DDD (2).
        const std::string name = number == 1 ? fileName : fileName + " (" + std::to_string(number) + ")";
        switch (WriteNewFileAtomic((std::filesystem::path(folder) / name).string(), text)) {
        case TNewFileResult::Written:
            return true;
        case TNewFileResult::Failed:
            return false;
        case TNewFileResult::NameTaken:
            // Leaves only the switch, so the loop goes on to the next number.
            break;
        }
    }
    return false;
}

} // namespace

int TachoFileKind(const std::string& folder, const std::string& fileName) {
    return TachoFileKindUnder(folder, fileName, EuropeanRootKey());
}

int TachoFileKindUnder(const std::string& folder, const std::string& fileName,
                       std::span<const std::uint8_t> rootKey) {
    if (fileName == "." || fileName == "..")
        return tfkNone;
    const auto image = ReadWholeFile(folder + fileName);
    // The size test comes before the extension test, so a file of 499 bytes is tfkNone even when
    // it is named .DDD.
    if (!image || image->size() < MinimumFileSize)
        return tfkNone;
    // The order decides the result: the last argument accepts EF 050E, and trying that lenient
    // check first would report strict card files as tfkCardExt.
    if (CheckCardSignaturesUnder(*image, rootKey, fileName, nullptr, false))
        return tfkCard;
    if (CheckVuSignaturesUnder(*image, rootKey, fileName, nullptr))
        return tfkVehicleUnit;
    if (CheckCardSignaturesUnder(*image, rootKey, fileName, nullptr, true))
        return tfkCardExt;
    // The table is in upper case, so the extension is raised first and .ddd matches too.
    const std::string extension = UpperCase(ExtractFileExt(fileName));
    return std::ranges::find(TachoExtensions, extension) != TachoExtensions.end() ? tfkByExtension : tfkNone;
}

bool SaveNormalizedCardFile(const std::string& fileName, const std::string& sourceFolder,
                            const std::string& targetFolder) {
    const auto image = ReadWholeFile(sourceFolder + fileName);
    if (!image)
        return false;
    const auto output = NormalizedCardRecords(*image);
    if (!output)
        return false;
    return WriteFreeFile(targetFolder, fileName, *output);
}

bool SameNormalizedCardFile(const std::string& cardFile, const std::string& archivedFile) {
    const auto image = ReadWholeFile(cardFile);
    const auto archived = ReadWholeFile(archivedFile);
    if (!image || !archived)
        return false;
    // Only the card file is normalised; the archived file is compared as it stands and so must
    // already be in the rewritten form.
    const auto normalized = NormalizedCardRecords(*image);
    return normalized && *normalized == *archived;
}

bool IsCardImage(std::span<const std::uint8_t> image) {
    if (image.empty())
        return false;
    if (image[0] != 0x76)
        return true;
    // The length test guards the reads: 76 06 00 alone is not a card, 76 06 00 02 is, and 76 01 is
    // not.
    return image.size() >= 4 && image[1] == 0x06 && image[2] == 0x00 && image[3] == 0x02;
}

} // namespace qelm
