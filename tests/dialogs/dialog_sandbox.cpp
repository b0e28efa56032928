/*
 * Prepares settings inside a sandbox before each test, with both data folders under the import
 * fixture's root and double saving off.
 */
#include "tests/dialogs/dialog_sandbox.h"
#include "startup/settings.h"

namespace qelm::test {

void TDialogSandbox::SetUp() {
    FSandbox.emplace(Folders.Root / "sandbox");
    Settings = std::make_unique<TZeqAppSettings>();
    Settings->DataFolder1 = (Folders.Root / "d1/").string();
    Settings->DataFolder2 = (Folders.Root / "d2/").string();
    Settings->DoubleSave = false;
}

void TDialogSandbox::TearDown() {
    // Reverses SetUp, so the settings go while the sandbox still stands.
    Settings.reset();
    FSandbox.reset();
}

} // namespace qelm::test
