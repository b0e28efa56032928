/*
 * Creates the private folders under the given root first, then points the environment and both
 * registry scopes into that root. The destructor sets the two registry folders again and leaves
 * the environment variables alone.
 */
#include "tests/support/settings_sandbox.h"

#include "platform/registry/registry.h"

#include <cstdlib>

namespace qelm::test {

TSettingsSandbox::TSettingsSandbox(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "home");
    std::filesystem::create_directories(root / "run");
    // The instance lock accepts a runtime folder that only its owner may enter.
    std::filesystem::permissions(root / "run", std::filesystem::perms::owner_all);
    // The 1 lets setenv replace a value that is already set; with 0 the user's own HOME would stay
    // in force.
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    SetRegistryFolder(TRegScope::CurrentUser, (root / "config").string());
    SetRegistryFolder(TRegScope::LocalMachine, (root / "etc").string());
}

TSettingsSandbox::~TSettingsSandbox() {
    SetRegistryFolder(TRegScope::CurrentUser, "");
    SetRegistryFolder(TRegScope::LocalMachine, "");
}

} // namespace qelm::test
