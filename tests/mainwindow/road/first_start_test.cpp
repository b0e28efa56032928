#include "tests/support/program_sandbox.h"

namespace qelm {
namespace {

class FirstStart : public test::TProgramSandbox {};

TEST_F(FirstStart, LoadsBranchesThenWaitsInTheWizardAndEndsOnUninstall) {
    QProcess& first = Start({});
    ASSERT_TRUE(WaitForTrace("wizard")) << "the main loop did not reach the first-run wizard";
    std::vector<std::string> tasks;
    for (const std::string& line : Trace())
        if (line == "reload branches" || line == "wizard" || line == "reload master lists")
            tasks.push_back(line);
    EXPECT_EQ(tasks, (std::vector<std::string>{"reload branches", "wizard"}));
    const auto lines = Trace();
    EXPECT_LT(std::find(lines.begin(), lines.end(), "built") - lines.begin(),
              std::find(lines.begin(), lines.end(), "ready") - lines.begin());

    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(first.waitForFinished(10000)) << "the running program did not end";
}

TEST_F(FirstStart, ConfiguredProgramLoadsBranchesAndMasterListsWithoutTheWizard) {
    MarkConfigured();
    // A data folder of its own: on the default one a start without branches opens the editor
    // for the first branch.
    SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
    RegistryWriteText(TRegScope::CurrentUser, "", "DataFolder1", (FRoot / "archive").string() + "/");
    SetRegistryFolder(TRegScope::CurrentUser, "");
    QProcess& first = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists")) << "the main loop did not run its loading tasks";
    std::vector<std::string> tasks;
    for (const std::string& line : Trace())
        if (line == "reload branches" || line == "wizard" || line == "reload master lists")
            tasks.push_back(line);
    EXPECT_EQ(tasks, (std::vector<std::string>{"reload branches", "reload master lists"}));

    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(first.waitForFinished(10000)) << "the running program did not end";
}

} // namespace
} // namespace qelm
