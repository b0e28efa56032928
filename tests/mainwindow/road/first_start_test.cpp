#include "tests/support/program_sandbox.h"

namespace qelm {
namespace {

class FirstStart : public test::TProgramSandbox {
protected:
    // The loading tasks of the trace in their order.
    std::vector<std::string> Tasks() const {
        std::vector<std::string> tasks;
        for (const std::string& line : Trace())
            if (line == "reload branches" || line == "wizard" || line == "reload master lists")
                tasks.push_back(line);
        return tasks;
    }
};

TEST_F(FirstStart, LoadsBranchesThenWaitsInTheWizardAndEndsOnUninstall) {
    QProcess& first = Start({});
    ASSERT_TRUE(WaitForTrace("wizard")) << "the main loop did not reach the first-run wizard";
    EXPECT_EQ(Tasks(), (std::vector<std::string>{"reload branches", "wizard"}));
    const auto lines = Trace();
    EXPECT_LT(std::find(lines.begin(), lines.end(), "built") - lines.begin(),
              std::find(lines.begin(), lines.end(), "ready") - lines.begin());

    StopProgram(first);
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
    EXPECT_EQ(Tasks(), (std::vector<std::string>{"reload branches", "reload master lists"}));

    StopProgram(first);
}

} // namespace
} // namespace qelm
