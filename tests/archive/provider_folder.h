#pragma once

// An archive in a temporary folder with a data provider that owns all tables, as the program
// runs it, and download files written into its folders.

#include "archive/data_provider.h"
#include "tests/archive/archive_folder.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace qelm::test {

class TProviderFolder : public TArchiveFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path CFiles() const { return First() / "C_Files"; }
    std::filesystem::path MFiles() const { return First() / "M_Files"; }
    std::filesystem::path DataFolder() const { return First() / "Data"; }

    // A new provider and its whole load, as a new start of the program.
    void StartProgram();
    static void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
    // Dates the file back by a day, so that a later write shows in its last-write time.
    static void Age(const std::filesystem::path& file);
    static bool WrittenSinceAged(const std::filesystem::path& file);

    std::unique_ptr<TXeltDataProvider> Provider;
};

} // namespace qelm::test
