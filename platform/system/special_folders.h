#pragma once

// The folders the program asks the system for. Each ends in "/", or is empty when the system
// cannot tell.

#include <string>

namespace qelm {

// "My Documents": the user's Documents folder.
std::string DocumentsFolder();
// The common application data folder: the user's data location ($XDG_DATA_HOME).
std::string UserDataFolder();
// A temporary folder that only this user can enter, created on first use: "qelm-<uid>" in the
// system's temporary folder, or a fresh one when that name is taken by something else.
std::string PrivateTempFolder();

} // namespace qelm
