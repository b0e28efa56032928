/*
 * Finds the folder of sample files and reads whole files from it as bytes, reporting a file that
 * cannot be opened as an empty optional.
 */
#include "tests/support/samples.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace qelm::test {

std::filesystem::path SamplesDir() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("QELM_SAMPLES"); env && *env)
        return env;
    return QELM_DEFAULT_SAMPLES;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<std::uint8_t>> ReadSample(const std::string& name) {
    return ReadFileBytes(SamplesDir() / name);
}

} // namespace qelm::test
