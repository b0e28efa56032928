#pragma once

// Data files are replaced whole: the bytes go to a temporary file in the target's folder, are
// flushed to the disk, and the temporary file is renamed over the target. A failure at any step
// leaves the old file as it was.

#include <string>
#include <string_view>
#include <sys/types.h>

namespace qelm {

bool WriteFileAtomic(const std::string& fileName, std::string_view bytes, mode_t mode = 0644);

} // namespace qelm
