#include "acquisition/file_types.h"
#include "acquisition/signature_check.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace qelm {
namespace {

constexpr std::size_t MinimumFileSize = 500;
constexpr std::size_t HeaderSize = 5;
constexpr std::array<const char*, 8> TachoExtensions = {".DDD", ".ESM", ".TGD", ".C1B",
                                                         ".A1B", ".A1C", ".V1B", ".CRD"};

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// From the last dot of the name, as the run-time library cuts an extension.
std::string UpperExtension(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? "" : UpperCase(std::string_view(fileName).substr(dot));
}

bool IsKnownCardFid(std::uint16_t fid) {
    return fid == 0x0002 || fid == 0x0005 || (fid >= 0x0501 && fid <= 0x0508) || fid == 0x050E ||
           (fid >= 0x0520 && fid <= 0x0522) || fid == 0xC100 || fid == 0xC108;
}

bool KeepsRecord(std::uint16_t fid, std::uint8_t kind) {
    if (fid == 0x0507 || fid == 0x050E)
        return false;
    const bool unsignedEf = fid == 0x0002 || fid == 0x0005 || fid == 0xC100 || fid == 0xC108;
    return kind == 0 || !unsignedEf;
}

// The standard records of a card image, or nothing when a record is foreign or
// EF 0520 is missing.
std::optional<std::vector<std::uint8_t>> NormalizedCardRecords(std::span<const std::uint8_t> image) {
    std::vector<std::uint8_t> output;
    bool hasIdentification = false;
    std::size_t offset = 0;
    while (image.size() - offset > HeaderSize) {
        const std::uint16_t fid = static_cast<std::uint16_t>((image[offset] << 8) | image[offset + 1]);
        const std::uint8_t kind = image[offset + 2];
        const std::size_t length = (std::size_t{image[offset + 3]} << 8) | image[offset + 4];
        const std::size_t end = offset + HeaderSize + length;
        if (!IsKnownCardFid(fid) || kind > 1 || end > image.size())
            return std::nullopt;
        if (KeepsRecord(fid, kind))
            output.insert(output.end(), image.begin() + static_cast<std::ptrdiff_t>(offset),
                          image.begin() + static_cast<std::ptrdiff_t>(end));
        hasIdentification = hasIdentification || (fid == 0x0520 && kind == 0);
        offset = end;
    }
    if (!hasIdentification)
        return std::nullopt;
    return output;
}

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Creates the first free name of "name", "name (2)", ...; "x" makes the creation fail
// rather than replace a file that appeared meanwhile.
std::unique_ptr<std::FILE, TFileCloser> CreateFreeFile(const std::string& folder, const std::string& fileName) {
    for (int number = 1; number < 100000; ++number) {
        const std::string name = number == 1 ? fileName : fileName + " (" + std::to_string(number) + ")";
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code error;
        if (std::filesystem::exists(path, error) || error)
            continue;
        if (std::FILE* file = std::fopen(path.c_str(), "wbx"))
            return std::unique_ptr<std::FILE, TFileCloser>(file);
    }
    return nullptr;
}

} // namespace

int TachoFileKind(const std::string& folder, const std::string& fileName) {
    if (fileName == "." || fileName == "..")
        return tfkNone;
    const auto image = ReadWholeFile(std::filesystem::path(folder) / fileName);
    if (!image || image->size() < MinimumFileSize)
        return tfkNone;
    if (IsValidCardFile(*image))
        return tfkCard;
    if (IsValidVuFile(*image))
        return tfkVehicleUnit;
    if (IsValidCardFileExt(*image))
        return tfkCardExt;
    const std::string extension = UpperExtension(fileName);
    return std::ranges::find(TachoExtensions, extension) != TachoExtensions.end() ? tfkByExtension : tfkNone;
}

bool SaveNormalizedCardFile(const std::string& fileName, const std::string& sourceFolder,
                            const std::string& targetFolder) {
    const auto image = ReadWholeFile(std::filesystem::path(sourceFolder) / fileName);
    if (!image)
        return false;
    const auto output = NormalizedCardRecords(*image);
    if (!output)
        return false;
    auto file = CreateFreeFile(targetFolder, fileName);
    if (!file)
        return false;
    const bool written = std::fwrite(output->data(), 1, output->size(), file.get()) == output->size();
    return std::fclose(file.release()) == 0 && written;
}

bool IsCardImage(std::span<const std::uint8_t> image) {
    if (image.empty())
        return false;
    if (image[0] != 0x76)
        return true;
    return image.size() >= 4 && image[1] == 0x06 && image[2] == 0x00 && image[3] == 0x02;
}

} // namespace qelm
