/*
 * Gives each test a data provider over freshly created folders, can swap it for a new one that has
 * loaded all, and dates files back so that a later write shows.
 */
#include "tests/archive/provider_folder.h"

#include <chrono>
#include <fstream>

namespace qelm::test {

namespace {

// Fixed once, so Age and WrittenSinceAged compare the same instant. WrittenSinceAged tells
// something only about a file that went through Age.
const auto AgedTime = std::chrono::file_clock::now() - std::chrono::hours(24);

} // namespace

void TProviderFolder::SetUp() {
    TArchiveFolder::SetUp();
    for (const auto& folder : {CFiles(), MFiles(), DataFolder()})
        std::filesystem::create_directories(folder);
    Provider = std::make_unique<TXeltDataProvider>();
}

void TProviderFolder::TearDown() {
    Provider.reset();
    TArchiveFolder::TearDown();
}

void TProviderFolder::StartProgram() {
    // Destroys the old provider first; the assignment alone would build the new one beside it.
    Provider.reset();
    Provider = std::make_unique<TXeltDataProvider>();
    Provider->LoadAll();
}

void TProviderFolder::WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TProviderFolder::Age(const std::filesystem::path& file) {
    std::filesystem::last_write_time(file, AgedTime);
}

bool TProviderFolder::WrittenSinceAged(const std::filesystem::path& file) {
    return std::filesystem::last_write_time(file) != AgedTime;
}

} // namespace qelm::test
