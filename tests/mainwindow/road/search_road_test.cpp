// The real program on a screen of its own: a name typed into the driver list's search box filters
// the list key by key, every key reaching the box although the filter clears the selection.
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/mainwindow/road/window_road_session.h"

namespace qelm {
namespace {

class SearchRoad : public test::TWindowRoadSession {};

// Of six drivers only Dolezal David matches all ten keys; after the first key alone Adler would
// still head the list.
TEST_F(SearchRoad, TenKeysTypedIntoTheDriverSearchAllReachIt) {
    WriteQuietSettings();
    WriteRecords([] { test::WriteListArchive(1, 6, 0); });
    QProcess& program = StartProgram();

    const auto bar = test::TracedControl(TracePath(), test::MainWindow, "FDriverListCaptionBar");
    ASSERT_TRUE(bar) << "no driver caption bar";
    const std::size_t focus = Mark();
    ASSERT_TRUE(ClickTaken(test::MainWindow, bar->X + 30, bar->Y + 51)) << "the search box took no click";
    ASSERT_TRUE(test::TracedLine(
        TracePath(), [](const std::string& line) { return line.starts_with("focus "); }, focus))
        << "the search box never got the focus";
    const std::size_t typed = Mark();
    FScreen->Type("dolezal da");
    // The search hides the selected row at the second key, which empties the details; the last
    // keys follow on a busy machine only later.
    ASSERT_TRUE(test::TracedLine(
        TracePath(), [](const std::string& line) { return line == "driver page "; }, typed))
        << TraceWithoutControls();
    // The box filters with each key, and the click reaches the program after the keys.
    ASSERT_TRUE(ClickFirstRow("FActiveDriverListView")) << "no driver list";
    EXPECT_TRUE(WaitForTrace("driver page " + test::ListDriverKey(3))) << TraceWithoutControls();
    StopProgram(program);
}

} // namespace
} // namespace qelm
