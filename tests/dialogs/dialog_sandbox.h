#pragma once
// Settings in a sandbox with the data folders of an import fixture, and help to look at and
// answer a modal window while it runs.
#include "tests/dialogs/import_fixture.h"
#include "tests/support/modal_steps.h"
#include "tests/support/settings_sandbox.h"
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace qelm::test {

class TDialogSandbox : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TImportFolders Folders;
    std::optional<TSettingsSandbox> FSandbox;
};

} // namespace qelm::test
