/*
 * Starts real system programs and checks the effects they leave on disk, the callbacks made during
 * a wait and the result for programs that cannot start.
 */
#include "platform/system/run_program.h"

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

TEST(RunProgram, PassesArgumentsWithoutAShell) {
    test::TTempDir temp;
    // A shell would split this name at the space and run the touch inside it; passed as one
    // argument, it becomes a single file name.
    const std::string name = "a b;$(touch hacked)|'";
    EXPECT_TRUE(RunProgram("touch", {(temp / name).string()}, true));
    EXPECT_TRUE(fs::exists(temp / name));
    EXPECT_FALSE(fs::exists(fs::current_path() / "hacked"));
    EXPECT_FALSE(fs::exists(temp / "hacked"));
}

TEST(RunProgram, WaitsWhileCallingBackAndReportsAFailedStart) {
    int calls = 0;
    EXPECT_TRUE(RunProgram("sleep", {"0.1"}, true, [&] { ++calls; }));
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(RunProgram("true", {}, false));
    EXPECT_FALSE(RunProgram("/no/such/program-qelm", {}, true));
    // A failed start is reported even when the third argument is false.
    EXPECT_FALSE(RunProgram("no-such-program-qelm", {}, false));
    EXPECT_FALSE(RunProgram("", {}, false));
}

} // namespace
} // namespace qelm
