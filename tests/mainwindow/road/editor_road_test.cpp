// The real program on a screen of its own: a driver edited from the master list, the change
// stored in the driver's file.
#include "tests/fixtures/card_image_builder.h"
#include "tests/mainwindow/road/road_session.h"

#include <QThread>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class EditorRoad : public test::TRoadSession {
protected:
    // Whether a driver file of the archive holds the line, waiting up to the seconds.
    bool DriverFileHolds(const std::string& line, int seconds) const {
        // Ten passes a second with 100 ms between them: 20 seconds give 200 looks at the archive,
        // plus the time the scans take. With 0 seconds it returns false without looking.
        for (int wait = 0; wait < seconds * 10; ++wait) {
            for (const auto& entry : fs::recursive_directory_iterator(Archive()))
                if (entry.path().extension() == ".zqdrv") {
                    // Read afresh on each pass, since the program may write the file between two
                    // looks.
                    std::ifstream file(entry.path());
                    const std::string text{std::istreambuf_iterator<char>(file), {}};
                    // The line break before and the CRLF after make it a whole-line match:
                    // "div:Nord" is not found in "div:Nordost", nor on the file's very first line.
                    if (text.find("\n" + line + "\r\n") != std::string::npos)
                        return true;
                }
            QThread::msleep(100);
        }
        return false;
    }
};

TEST_F(EditorRoad, DivisionTypedIntoTheDriverEditorReachesTheDriversFile) {
    WriteArchiveFile("C_Files/CARD_0001.DDD",
                     test::TCardImageBuilder{test::TCardImageBuilder::TypicalContents()}.Build());
    WriteSettings();
    QProcess& program = StartProgram();
    const fs::path trace = TracePath();

    // Taken before the double-click, so that the editor's lookups below start from this point of
    // the trace.
    const std::size_t mark = Mark();
    const auto list = test::TracedControl(trace, "THobixMainForm_2934", "FActiveDriverListView");
    ASSERT_TRUE(list) << "no driver list";
    // A point 40 pixels in and 31 below the list's top left corner, which must lie on a driver's
    // row for the double-click to open the editor.
    const int x = list->X + 40, y = list->Y + 23 + 8;
    FScreen->DoubleClick(x, y);
    const auto division = test::TracedControl(trace, "TEditDriverForm", "DivisionEdit", mark);
    ASSERT_TRUE(division) << "the editor did not show";
    ASSERT_TRUE(Active("TEditDriverForm", mark)) << "the editor never got the keys";
    ASSERT_TRUE(ClickTaken("TEditDriverForm", *division));
    // Type sends its keys to the screen, not to a control, so the field must have the focus first.
    ASSERT_TRUE(Focused("TEditDriverForm", "DivisionEdit")) << "the division field never got the focus";
    FScreen->Type("Nord");
    const auto ok = test::TracedControl(trace, "TEditDriverForm", "OKKnopf", mark);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ClickTaken("TEditDriverForm", *ok));
    EXPECT_TRUE(DriverFileHolds("div:Nord", 20));

    StopProgram(program);
}

} // namespace
} // namespace qelm
