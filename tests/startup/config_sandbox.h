#pragma once

#include "tests/support/config_folders.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace qelm::test {

// Points both registry scopes, the home folder and the user's data location at a fresh folder,
// so that no test touches the real settings.
class TConfigSandbox : public testing::Test {
protected:
    void SetUp() override { PointConfigAt(FRoot.Path()); }
    void TearDown() override { ReleaseConfig(); }
    TTempDir FRoot;
};

} // namespace qelm::test
