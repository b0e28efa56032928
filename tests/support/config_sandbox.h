#pragma once

#include "tests/support/settings_sandbox.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <optional>

namespace qelm::test {

// A test whose settings live in a fresh folder from SetUp to TearDown.
class TConfigSandbox : public testing::Test {
protected:
    void SetUp() override { FSandbox.emplace(FRoot.Path()); }
    void TearDown() override { FSandbox.reset(); }

    TTempDir FRoot;

private:
    std::optional<TSettingsSandbox> FSandbox;
};

} // namespace qelm::test
