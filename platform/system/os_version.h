#pragma once

// What the program asks about the running system.

#include <string>

namespace qelm {

struct TOsVersion {
    std::string Name; // such as "Debian GNU/Linux 12 (bookworm)"
    int Major = 0;    // the kernel's version numbers
    int Minor = 0;
    int Build = 0;
};

TOsVersion RunningOsVersion();
// Reads the numbers of a kernel release such as "6.1.0-18-amd64"; missing parts stay 0.
void ParseKernelRelease(const std::string& release, TOsVersion& version);
// The system's name from the lines of an os-release file; empty when it names none.
std::string OsNameFromRelease(const std::string& osReleaseText);
bool Is64BitProcess();

} // namespace qelm
