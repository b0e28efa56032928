/*
 * Checks which language number SaveMainWindowSettings stores: the one selected in the global
 * Languages object, or, without that object, one derived from the user's locale.
 */
#include "mainwindow/frame/main_window_settings.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "tests/support/config_sandbox.h"

namespace qelm {
namespace {

class SaveSettings : public test::TConfigSandbox {
protected:
    void TearDown() override {
        // Languages and LC_ALL both outlive a test, so they are cleared here.
        Languages.reset();
        unsetenv("LC_ALL");
        TConfigSandbox::TearDown();
    }
};

TEST_F(SaveSettings, LanguageIsTheCurrentLibraryElseTheUsersOwn) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    SaveMainWindowSettings();
    EXPECT_EQ(RegReadInteger("Language", -1), 7) << "no language object";

    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 9);
    Languages->SelectLanguage(24);
    SaveMainWindowSettings();
    EXPECT_EQ(RegReadInteger("Language", -1), 24);
}

} // namespace
} // namespace qelm
