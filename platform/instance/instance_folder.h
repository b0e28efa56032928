#pragma once
// Where the single-instance lock and socket live: $XDG_RUNTIME_DIR when it is a folder of the
// user's alone; else the user's shared private folder under the temporary folder; else a private
// folder in the user's own cache folder. Each start chooses once, when it takes or finds the
// lock, and keeps its socket beside that lock whatever becomes of the folders meanwhile.

#include <string>
#include <vector>

namespace qelm {

// The folders the lock may lie in, first choice first, each ending in "/"; a start that saw the
// folders otherwise may hold its lock in any of them.
std::vector<std::string> InstanceFolders();
// Ends in "/"; empty when no private folder can be had. While an instance lock of this process
// is taken or seen, the folder of that lock.
std::string InstanceFolder();
// The instance socket of a window class: named after the class and the user.
std::string InstanceSocketPath(const std::string& className);

// For the instance mutex: the folder of the lock it took or found is the instance folder until
// the last holder lets go.
void HoldInstanceFolder(const std::string& folder);
void LetGoInstanceFolder();

} // namespace qelm
