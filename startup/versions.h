#pragma once

// The running system's version, as the program asks Windows for it, and the version and build
// time of a program file. On Linux no Windows kind is recognised; the system counts as newer
// than Windows 2000 and XP, and its numbers are those of the running kernel.

#include <cstdint>
#include <string>

namespace qelm {

struct TWindowsVersion {
    std::uint8_t WindowsKind = 0;
    std::int32_t WinMajorVersion = 0;
    std::int32_t WinMinorVersion = 0;
    std::int32_t WinBuildNumber = 0; // the low 16 bits
    bool IsWin64 = false;            // the process runs as a 64-bit program
    std::string Name;                // the system's name and version, for the about box and the update check
};

// Detected once, on first use.
const TWindowsVersion& WindowsVersion();
bool IsWin2000();
bool IsWinXP();
bool IsWin2003();
bool IsWinVista();
bool IsWin7();
bool IsWin8();
bool IsWin81();
bool IsWin2000OrLater();
bool IsWinXPOrLater();
bool IsWin8OrLater();

struct TFileVersion {
    std::int32_t Major = 0, Minor = 0, Release = 0, Build = 0;
    std::string Text; // the four numbers joined by "."
};

// The numbers of a "FileVersion" text, cut at dots: a number needs the dot before it.
TFileVersion VersionNumbersOf(const std::string& fileVersion);
// "V" + major.minor.release. + the build with at least three digits; commas count as dots, and a
// text with fewer dots gives its last part as the build number.
std::string VersionTextOf(const std::string& fileVersion);

// A program file's version: only the running program carries one (the version it was built with).
TFileVersion FileVersionNumbers(const std::string& fileName);
// "V" + the default text for a file without a version.
std::string FileVersionText(const std::string& fileName, const std::string& defaultText);
// Seconds since 1970 at which an executable was built: for the running program the build time,
// for another ELF file its last change; 0 for anything else.
std::int64_t ExeBuildTime(const std::string& fileName);

} // namespace qelm
