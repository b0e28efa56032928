/*
 * Collects the running system's name and kernel version. uname gives a first name and the release
 * text, whose leading numbers become the version; a name found in /etc/os-release then replaces
 * the first one. When a source cannot be read, the fields keep their defaults or the name from
 * uname.
 */
#include "platform/system/os_version.h"

#include <fstream>
#include <sstream>
#include <sys/utsname.h>

namespace qelm {
namespace {

int LeadingNumber(const std::string& text, std::size_t& pos) {
    int value = 0;
    // The bound keeps the int from overflowing: the largest value that still takes a digit,
    // 99999999, becomes at most 999999999.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && value < 100000000)
        value = value * 10 + (text[pos++] - '0');
    return value;
}

std::string Unquoted(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::string ReadFileText(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

void ParseKernelRelease(const std::string& release, TOsVersion& version) {
    std::size_t pos = 0;
    int* parts[] = {&version.Major, &version.Minor, &version.Build};
    for (int* part : parts) {
        *part = LeadingNumber(release, pos);
        // "6.1.0-18-amd64" gives 6, 1 and 0. "6.1-rc2" stops at the dash, and Build keeps the
        // value it had.
        if (pos >= release.size() || release[pos] != '.')
            break;
        ++pos;
    }
}

std::string OsNameFromRelease(const std::string& osReleaseText) {
    std::istringstream lines(osReleaseText);
    std::string line, name;
    // PRETTY_NAME wins wherever it stands, so NAME is only remembered until all lines have been
    // read.
    while (std::getline(lines, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0)
            return Unquoted(line.substr(12));
        if (line.rfind("NAME=", 0) == 0)
            name = Unquoted(line.substr(5));
    }
    return name;
}

TOsVersion RunningOsVersion() {
    TOsVersion version;
    utsname names{};
    if (uname(&names) == 0) {
        version.Name = names.sysname;
        ParseKernelRelease(names.release, version);
    }
    std::string fromRelease = OsNameFromRelease(ReadFileText("/etc/os-release"));
    if (!fromRelease.empty())
        version.Name = fromRelease;
    return version;
}

bool Is64BitProcess() {
    return sizeof(void*) == 8;
}

} // namespace qelm
