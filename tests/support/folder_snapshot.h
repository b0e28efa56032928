#pragma once
// What a folder holds, to show that a step left it exactly as it was.

#include <cstddef>
#include <map>
#include <string>

namespace qelm::test {

// Each file and subfolder below the folder (links not followed), by its path relative to the
// folder, with a hash of a file's bytes; a subfolder's entry ends with "/".
std::map<std::string, std::size_t> FolderSnapshot(const std::string& folder);

} // namespace qelm::test
