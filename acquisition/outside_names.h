#pragma once

// File and folder names that come from outside the program (the terminal server, the download
// device, the message folders) are taken only as plain names, so that no path built from them
// leaves its folder.

#include <string>
#include <string_view>

namespace qelm {

// Not empty, not "." or "..", no "/" or "\", no control characters.
bool IsPlainName(std::string_view name);
// A byte below the space or DEL: such a name cannot be sent, mailed or listed safely.
bool HoldsControlCharacter(std::string_view name);
// A message file name: 14 digits and ".zeqmsg", the extension in any case.
bool IsMessageName(std::string_view name);
// The folder followed by the name when the name is plain and the result lies inside the folder;
// empty otherwise.
std::string PathInFolder(const std::string& folder, std::string_view name);
// The entry of the folder that is named so, ignoring case (an exact match first); the folder
// followed by the name when there is none. Devices and other programs write names in either case.
std::string EntryNoCase(const std::string& folder, std::string_view name);

} // namespace qelm
