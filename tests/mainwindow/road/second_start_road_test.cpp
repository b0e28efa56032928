// The real program on a screen of its own: a second start with a card file hands the file over to
// the running program, which imports it two seconds later.
#include "tests/mainwindow/road/road_session.h"
#include "tests/support/samples.h"

#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

constexpr const char* CardSample = "g1_card_RU.ddd";

class SecondStartRoad : public test::TRoadSession {};

TEST_F(SecondStartRoad, ACardFileGoesToTheRunningProgramAndIntoTheArchive) {
    const auto card = test::ReadSample(CardSample);
    if (!card)
        GTEST_SKIP() << "sample downloads not found (set QELM_SAMPLES)";
    const fs::path download = FRoot / "downloads" / CardSample;
    fs::create_directories(download.parent_path());
    std::ofstream(download, std::ios::binary)
        .write(reinterpret_cast<const char*>(card->data()), std::streamsize(card->size()));
    WriteSettings();
    QProcess& first = StartProgram();

    QProcess& second = Start({QString::fromStdString(download.string())});
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(second.waitForFinished(5000)) << "the second start did not end";
    EXPECT_LT(clock.elapsed(), 3000) << "the second start waited";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(WaitForTrace("queued " + download.string() + " due-in 2000")) << TraceWithoutControls();
    EXPECT_TRUE(test::WaitForFile(Archive() / "C_Files" / CardSample, 5)) << TraceWithoutControls();
    EXPECT_EQ(first.state(), QProcess::Running);

    StopProgram(first);
}

} // namespace
} // namespace qelm
