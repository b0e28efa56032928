/*
 * Makes a uniquely named folder when constructed and deletes it when destroyed.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace qelm::test {

TTempDir::TTempDir() {
    // mkdtemp writes the final name over the X's, so it needs a writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "qelm-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    FPath = pattern;
}

TTempDir::~TTempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

} // namespace qelm::test
