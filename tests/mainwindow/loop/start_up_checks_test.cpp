/*
 * Runs the start-up checks with a program file written on the spot and a callback that gives one
 * fixed answer and keeps the questions. The clock is compared with the program file's day first; a
 * yes there makes RunStartUpChecks return true before it looks at the folders. Otherwise the
 * folders on unreachable servers are put into one question, and a no sets them back to their
 * defaults.
 */
#include "mainwindow/loop/start_up_checks.h"

#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

class StartUpChecks : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        FProgram = (FRoot.Path() / "Qelm3").string();
        std::ofstream(FProgram) << "x";
        FDay = ProgramReferenceDay(FProgram);
        FSettings = std::make_unique<TZeqAppSettings>();
        // Starts from a local data folder and no others, so a server comes into play only where a
        // test names one.
        FSettings->DataFolder1 = FSettings->DefaultDataFolder;
        FSettings->DataFolder2.clear();
        FSettings->MessageFolder.clear();
        FSettings->ImportFolder.clear();
        FSettings->ImportFolder2.clear();
    }
    // Answers every question with answer and records it.
    std::function<bool(const std::string&)> Answer(bool answer) {
        return [this, answer](const std::string& question) {
            FAsked.push_back(question);
            return answer;
        };
    }

    std::string FProgram;
    double FDay = 0;
    std::unique_ptr<TZeqAppSettings> FSettings;
    std::vector<std::string> FAsked;
};

TEST_F(StartUpChecks, ReferenceDayIsTheProgramFilesDayElseAFixedOne) {
    EXPECT_EQ(FDay, std::floor(Now()));
    // Without a file to date, the reference day falls back to 20 April 2011.
    EXPECT_EQ(ProgramReferenceDay((FRoot.Path() / "missing").string()), EncodeDate(2011, 4, 20));
}

TEST_F(StartUpChecks, AClockBeforeTheProgramsDayAsksAndYesEndsWithoutTheFolderCheck) {
    // Names under .invalid are reserved and never resolve, so the server is unreachable on any
    // machine.
    FSettings->DataFolder1 = "//srv1.invalid/data/";
    // The fraction is the time of day: FDay + 0.9 is late on the same day and does not count as
    // too early.
    EXPECT_FALSE(RunStartUpChecks(*FSettings, FDay + 0.9, FProgram, Answer(false))) << "the day itself";
    ASSERT_EQ(FAsked.size(), 1u) << "only the folder question";
    FAsked.clear();
    // The no given above has reset the folder, so the server must be named again.
    FSettings->DataFolder1 = "//srv1.invalid/data/";

    // Noon of the day before. The untouched DataFolder1 below shows that the folder check did not
    // run.
    EXPECT_TRUE(RunStartUpChecks(*FSettings, FDay - 1 + 0.5, FProgram, Answer(true)));
    EXPECT_EQ(FAsked,
              std::vector<std::string>{LangText(3267) + "|" + LangText(3253) + "||<b>" + LangText(3255)});
    EXPECT_EQ(FSettings->DataFolder1, "//srv1.invalid/data/");
}

TEST_F(StartUpChecks, UnreachableComputersAreListedAndNoResetsTheirFolders) {
    EXPECT_EQ(UnreachableServersQuestionText({"srv1", "srv2"}),
              LangText(3252) + "|        srv1|        srv2||" + LangText(3253) + "|" + LangText(3254) +
                  "||<b>" + LangText(3255));

    FSettings->DataFolder1 = "//srv1.invalid/data/";
    FSettings->ImportFolder2 = "//srv2.invalid/in/";
    EXPECT_FALSE(RunStartUpChecks(*FSettings, FDay, FProgram, Answer(false)));
    ASSERT_EQ(FAsked.size(), 1u);
    // The listed name is the part between the leading slashes and the next one, so
    // "//srv1.invalid/data/" gives "srv1.invalid".
    EXPECT_EQ(FAsked[0], UnreachableServersQuestionText({"srv1.invalid", "srv2.invalid"}));
    EXPECT_EQ(FSettings->DataFolder1, FSettings->DefaultDataFolder);
    EXPECT_EQ(FSettings->ImportFolder2, FSettings->DefaultImportFolder);

    FAsked.clear();
    // The reset left only local folders, so the callback is not reached and its yes has no effect.
    EXPECT_FALSE(RunStartUpChecks(*FSettings, FDay, FProgram, Answer(true))) << "local folders ask nothing";
    EXPECT_TRUE(FAsked.empty());
}

} // namespace
} // namespace qelm
