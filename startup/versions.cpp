/*
 * Reports the running kernel's version in a Windows-shaped record, and the version and build time
 * of program files. DetectVersion fills the record once, and the tests for a single Windows
 * release read it from there. For files, the path is first compared with the running program: on a
 * match the values built into the program are used. Two parsers then turn a version text into
 * numbers or into display text.
 */
#include "startup/versions.h"

#include "platform/rtl/strings.h"
#include "platform/system/build_info.h"
#include "platform/system/os_version.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace qelm {
namespace {

// WindowsKind keeps its default 0, which equals none of the kinds compared below, so each test for
// a single Windows release is false.
TWindowsVersion DetectVersion() {
    TOsVersion os = RunningOsVersion();
    TWindowsVersion version;
    version.WinMajorVersion = os.Major;
    version.WinMinorVersion = os.Minor;
    // A build number above 65535 loses its high bits: 65537 becomes 1.
    version.WinBuildNumber = os.Build & 0xFFFF;
    version.IsWin64 = Is64BitProcess();
    version.Name = os.Name;
    return version;
}

// Compares device and inode instead of the paths, so a relative path or a link to the program
// still matches. If either file cannot be examined, the answer is false.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

std::optional<std::string> FileVersionString(const std::string& fileName) {
    std::string program = RunningProgramFile();
    if (program.empty() || !SameFile(fileName, program))
        return std::nullopt;
    return ProgramFileVersion();
}

std::int32_t NumberOrZero(const std::string& text) {
    return StrToIntDef(Trim(text), 0);
}

bool IsElfFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    char magic[4] = {};
    // A missing file or one shorter than four bytes fails the read and counts as no ELF file. The
    // literal is split because a hex escape swallows the hex digits after it, here the E.
    return file.read(magic, 4) && std::memcmp(magic,
                                              "\x7F"
                                              "ELF",
                                              4) == 0;
}

} // namespace

const TWindowsVersion& WindowsVersion() {
    static const TWindowsVersion version = DetectVersion();
    return version;
}

bool IsWin2000() {
    return WindowsVersion().WindowsKind == 13;
}
bool IsWinXP() {
    return WindowsVersion().WindowsKind == 14;
}
bool IsWin2003() {
    return WindowsVersion().WindowsKind == 15;
}
bool IsWinVista() {
    return WindowsVersion().WindowsKind == 18;
}
bool IsWin7() {
    return WindowsVersion().WindowsKind == 20;
}
bool IsWin8() {
    return WindowsVersion().WindowsKind == 22;
}
bool IsWin81() {
    return WindowsVersion().WindowsKind == 23;
}
// The checks that refuse old systems let Linux pass.
bool IsWin2000OrLater() {
    return true;
}
bool IsWinXPOrLater() {
    return true;
}
bool IsWin8OrLater() {
    return IsWin8() || IsWin81();
}

TFileVersion VersionNumbersOf(const std::string& fileVersion) {
    TFileVersion version;
    std::string rest = Trim(fileVersion);
    std::int32_t* parts[] = {&version.Major, &version.Minor, &version.Release};
    bool complete = true;
    for (std::int32_t* part : parts) {
        std::size_t dot = rest.find('.');
        if (dot == std::string::npos) {
            complete = false;
            break;
        }
        *part = NumberOrZero(rest.substr(0, dot));
        rest = rest.substr(dot + 1);
    }
    if (complete)
        version.Build = NumberOrZero(rest.substr(0, rest.find('.')));
    version.Text = Format("%d.%d.%d.%d", version.Major, version.Minor, version.Release, version.Build);
    return version;
}

std::string VersionTextOf(const std::string& fileVersion) {
    std::string rest = Trim(fileVersion);
    for (char& c : rest)
        if (c == ',')
            c = '.';
    std::int32_t numbers[4] = {};
    // "1,2,3,4" gives V1.2.3.004. With "5.7" the first pass takes 5, the next two find no dot and
    // leave zeros, and the last takes 7: V5.0.0.007.
    for (int i = 0; i < 4; ++i) {
        std::size_t dot = rest.find('.');
        if (dot != std::string::npos) {
            numbers[i] = NumberOrZero(rest.substr(0, dot));
            rest = Trim(rest.substr(dot + 1));
        } else if (i == 3) {
            numbers[i] = NumberOrZero(rest);
        }
    }
    return Format("V%d.%d.%d.%.3d", numbers[0], numbers[1], numbers[2], numbers[3]);
}

TFileVersion FileVersionNumbers(const std::string& fileName) {
    std::optional<std::string> version = FileVersionString(fileName);
    return VersionNumbersOf(version.value_or(""));
}

std::string FileVersionText(const std::string& fileName, const std::string& defaultText) {
    std::optional<std::string> version = FileVersionString(fileName);
    return version ? VersionTextOf(*version) : "V" + defaultText;
}

std::int64_t ExeBuildTime(const std::string& fileName) {
    // This check comes first, so a file that is not ELF gives 0 whatever its time stamp.
    if (!IsElfFile(fileName))
        return 0;
    std::string program = RunningProgramFile();
    if (!program.empty() && SameFile(fileName, program))
        return ProgramBuildTime();
    struct stat info {};
    return stat(fileName.c_str(), &info) == 0 ? std::int64_t(info.st_mtime) : 0;
}

} // namespace qelm
