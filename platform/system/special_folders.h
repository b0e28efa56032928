#pragma once

// The folders the program asks the system for. Each ends in "/", or is empty when the system
// cannot tell.

#include <string>

namespace qelm {

// "My Documents": the user's Documents folder.
std::string DocumentsFolder();
// The common application data folder: the user's data location ($XDG_DATA_HOME).
std::string UserDataFolder();
// The user's cache folder ($XDG_CACHE_HOME, else ".cache" in the home folder).
std::string UserCacheFolder();
// The first of "qelm-<uid>", "qelm-<uid>.1" ... "qelm-<uid>.64" in the system's temporary folder
// that is a folder of this user's alone, made when missing; empty when none is. A folder of
// another user, a planted link or a folder open to others is passed over, never taken over:
// every start of the user walks the same names and so meets the others in the same folder.
std::string SharedPrivateTempFolder();
// A temporary folder that only this user can enter, chosen on first use: the shared one above,
// or a fresh one when none of its names can be had.
std::string PrivateTempFolder();
// A folder of this user's alone: no link, no rights for group or others.
bool IsPrivateFolder(const std::string& folder);

} // namespace qelm
