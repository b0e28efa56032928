#pragma once

#include "platform/registry/registry.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace qelm::test {

// Points both registry scopes, the home folder and the user's data location at a fresh folder,
// so that no test touches the real settings.
class TConfigSandbox : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(FRoot / "home");
        setenv("HOME", (FRoot / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (FRoot / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (FRoot / "data").c_str(), 1);
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string());
        SetRegistryFolder(TRegScope::LocalMachine, (FRoot / "etc").string());
    }
    void TearDown() override {
        SetRegistryFolder(TRegScope::CurrentUser, "");
        SetRegistryFolder(TRegScope::LocalMachine, "");
    }
    TTempDir FRoot;
};

} // namespace qelm::test
