#pragma once
// Where the single-instance lock and socket live: $XDG_RUNTIME_DIR, or, when that is unset, a
// folder of the user's own under the temporary folder that nobody else can enter. A folder of
// that name that is not private to the user is passed over for the next of a fixed row of names.

#include <string>

namespace qelm {

// Ends in "/"; empty when no private folder can be had.
std::string InstanceFolder();
// The instance socket of a window class: named after the class and the user.
std::string InstanceSocketPath(const std::string& className);

} // namespace qelm
