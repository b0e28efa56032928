#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qelm::test {

// The folder of the real sample downloads: $QELM_SAMPLES, else the shared data beside the checkout.
std::filesystem::path SamplesDir();

// The bytes of one sample download, or nothing when the folder or the file is absent.
std::optional<std::vector<std::uint8_t>> ReadSample(const std::string& name);

// Reads a whole file; nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

} // namespace qelm::test

// Loads a sample into `var` or skips the test. The samples hold personal data, so the
// skip message never names the file.
#define QELM_REQUIRE_SAMPLE(var, name)                                                                     \
    auto var##Loaded = ::qelm::test::ReadSample(name);                                                   \
    if (!var##Loaded)                                                                                    \
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";                                 \
    const std::vector<std::uint8_t>& var = *var##Loaded
