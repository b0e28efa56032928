#pragma once
// A source folder of download files built under the test root, and archive folders to take them.
#include "tests/support/temp_dir.h"
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qelm::test {

void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
bool IsReadOnly(const std::filesystem::path& path);

std::vector<std::uint8_t> ValidCard();
std::vector<std::uint8_t> CardWithDownloadEf();
std::vector<std::uint8_t> CardWithBadSignature();
std::vector<std::uint8_t> ValidVehicleUnit();

// First and second data folders with C_Files and M_Files, and a source folder holding the six
// files of a mixed import in order: C_new, C_known (already archived), x (400 bytes), C_bad,
// C_ext (with EF 050E), M_vu.
struct TImportFolders {
    TImportFolders();
    std::string CFiles() const { return (Root / "d1/C_Files/").string(); }
    std::string MFiles() const { return (Root / "d1/M_Files/").string(); }
    std::string CFiles2() const { return (Root / "d2/C_Files/").string(); }
    std::string MFiles2() const { return (Root / "d2/M_Files/").string(); }
    std::string Source(const std::string& name) const { return (Root / "src" / name).string(); }
    std::vector<std::string> SixFiles() const;

    TTempDir Dir;
    const std::filesystem::path& Root = Dir.Path();
};

} // namespace qelm::test
