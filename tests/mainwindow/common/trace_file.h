#pragma once
// How often a line stands in the trace file that QELM_TEST_TRACE names.
#include <filesystem>
#include <fstream>
#include <string>

namespace qelm::test {

inline int TraceCount(const std::filesystem::path& file, const std::string& line) {
    std::ifstream trace(file);
    int count = 0;
    for (std::string read; std::getline(trace, read);)
        count += read == line;
    return count;
}

} // namespace qelm::test
