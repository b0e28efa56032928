#include "tests/support/program_sandbox.h"

namespace qelm {
namespace {

// Configured: an unconfigured start stops in the modal first-run wizard, whose own tests drive it.
class FirstStart : public test::TProgramSandbox {
protected:
    void SetUp() override {
        TProgramSandbox::SetUp();
        MarkConfigured();
    }
};

TEST_F(FirstStart, LoadsBranchesThenTheMasterListsAndEndsOnUninstall) {
    QProcess& first = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists")) << "the main loop did not run its loading tasks";
    std::vector<std::string> tasks;
    for (const std::string& line : Trace())
        if (line == "reload branches" || line == "wizard" || line == "reload master lists")
            tasks.push_back(line);
    EXPECT_EQ(tasks, (std::vector<std::string>{"reload branches", "reload master lists"}));
    const auto lines = Trace();
    EXPECT_LT(std::find(lines.begin(), lines.end(), "built") - lines.begin(),
              std::find(lines.begin(), lines.end(), "ready") - lines.begin());

    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(first.waitForFinished(10000)) << "the running program did not end";
}

} // namespace
} // namespace qelm
