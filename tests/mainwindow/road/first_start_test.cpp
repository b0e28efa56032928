#include "tests/support/program_sandbox.h"

namespace qelm {
namespace {

class FirstStart : public test::TProgramSandbox {};

TEST_F(FirstStart, LoadsBranchesRunsTheWizardThenTheMasterListsAndEndsOnUninstall) {
    QProcess& first = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists")) << "the main loop did not run its loading tasks";
    std::vector<std::string> tasks;
    for (const std::string& line : Trace())
        if (line == "reload branches" || line == "wizard" || line == "reload master lists")
            tasks.push_back(line);
    EXPECT_EQ(tasks, (std::vector<std::string>{"reload branches", "wizard", "reload master lists"}));
    const auto lines = Trace();
    EXPECT_LT(std::find(lines.begin(), lines.end(), "built") - lines.begin(),
              std::find(lines.begin(), lines.end(), "ready") - lines.begin());

    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(first.waitForFinished(10000)) << "the running program did not end";
}

} // namespace
} // namespace qelm
