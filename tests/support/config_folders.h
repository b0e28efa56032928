#pragma once

#include "platform/registry/registry.h"

#include <cstdlib>
#include <filesystem>

namespace qelm::test {

// Points both registry scopes, the home folder and the user's data location into root, so that
// nothing touches the real settings.
inline void PointConfigAt(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "home");
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    SetRegistryFolder(TRegScope::CurrentUser, (root / "config").string());
    SetRegistryFolder(TRegScope::LocalMachine, (root / "etc").string());
}

inline void ReleaseConfig() {
    SetRegistryFolder(TRegScope::CurrentUser, "");
    SetRegistryFolder(TRegScope::LocalMachine, "");
}

} // namespace qelm::test
