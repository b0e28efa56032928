#pragma once

// The names of the archived download files. The archive keeps the case-blind names of the file
// system it was made for: a name stands for every spelling that differs from it only in the
// letters A to Z, the catalogues know each file by its upper-case name, and the file on disk
// keeps the spelling it came with. Every reader and writer of C_Files and M_Files finds a file
// through these functions, so that a catalogue name reaches a mixed-case file and a second
// spelling of an archived name is the file already there.

#include <string>
#include <string_view>

namespace qelm {

// The name under which the catalogues know a file: upper case, A to Z only.
std::string ArchiveNameKey(std::string_view name);
// True when both spell one archive name.
bool SameArchiveName(std::string_view a, std::string_view b);

// The spelling on disk of the regular file in the folder that is the archive name: the spelling
// asked for when the folder has it, else of the spellings there the first in byte order (the
// upper-case one, when present). Empty when the folder holds no such file.
std::string ArchivedDiskName(const std::string& folder, std::string_view name);
// The folder followed by that spelling; empty when the folder holds no such file.
std::string ArchivedFilePath(const std::string& folder, std::string_view name);
// The path of the file in the folder: the archived spelling when it is there, else the folder
// followed by the name as given, where a new file goes.
std::string ArchiveTarget(const std::string& folder, std::string_view name);

} // namespace qelm
