/*
 * Walks a folder tree into a sorted map of relative paths and content hashes, so two snapshots can
 * be compared directly.
 */
#include "tests/support/folder_snapshot.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace qelm::test {

namespace fs = std::filesystem;

std::map<std::string, std::size_t> FolderSnapshot(const std::string& folder) {
    std::map<std::string, std::size_t> snapshot;
    std::error_code error;
    // With the error code a missing folder gives an empty map instead of an exception.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = fs::relative(it->path(), folder).string();
        if (it->is_directory(error)) {
            // The slash keeps a folder distinct from a file of the same name.
            snapshot[name + "/"] = 0;
            continue;
        }
        std::ifstream file(it->path(), std::ios::binary);
        snapshot[name] = std::hash<std::string>{}(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return snapshot;
}

} // namespace qelm::test
