/*
 * Returns the version and build time from macros set at compile time, and the program's path from
 * the kernel's link under /proc.
 */
#include "platform/system/build_info.h"

#include <filesystem>

namespace qelm {

std::string ProgramFileVersion() {
    return QELM_VERSION "." QELM_BUILD_NUMBER;
}

std::int64_t ProgramBuildTime() {
    return QELM_BUILD_TIME;
}

std::string RunningProgramFile() {
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : file.string();
}

} // namespace qelm
