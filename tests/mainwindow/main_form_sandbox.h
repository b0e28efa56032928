#pragma once
// Registry scopes and the instance folder in a fresh folder, so that a main window made in a
// test neither reads the user's settings nor meets a running program.

#include "platform/registry/registry.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace qelm::test {

class TMainFormSandbox : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(FRoot / "run");
        std::filesystem::permissions(FRoot / "run", std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", (FRoot / "run").c_str(), 1);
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
