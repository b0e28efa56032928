#pragma once

// The program's own version and build time, compiled in by the build.

#include <cstdint>
#include <string>

namespace qelm {

// The four numbers as a version resource would give them: "3.0.0.<build number>".
std::string ProgramFileVersion();
// Seconds since 1970-01-01 00:00 UTC at which the program was built.
std::int64_t ProgramBuildTime();
// The path of the running program file; empty when the system cannot tell.
std::string RunningProgramFile();

} // namespace qelm
