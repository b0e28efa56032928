// The real program on a screen of its own: the branch page reached through its tab, a driver
// without branch assigned to the branch through the Add menu, and the staff list of a large
// branch printed on the test's PDF queue.
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/mainwindow/road/print_road_session.h"
#include "tests/platform/print/pdf_tools.h"

#include <QThread>
#include <fstream>
#include <iterator>

namespace qelm {
namespace {

namespace fs = std::filesystem;

constexpr const char* MainWindow = "THobixMainForm_2934";

class BranchRoad : public test::TPrintRoadSession {
protected:
    // Configured, without the reminders that would open over the window at start.
    void WriteQuietSettings() const {
        WriteSettings([](TZeqAppSettings& settings) {
            settings.CShowReminder = settings.MShowReminder = settings.LShowReminder = false;
        });
    }
    // The branch tab, then the first branch of the list; false when a step did not show.
    bool OpenFirstBranch() {
        if (!ClickControl(MainWindow, "FMainTabsHeader.2", 0))
            return false;
        const auto branches = test::TracedControl(TracePath(), MainWindow, "FActiveCompanyListView");
        return branches && ClickFirstRow(MainWindow, *branches);
    }
    // Clicks into the list's first row, under its column header.
    bool ClickFirstRow(const std::string& window, const test::TScreenRect& list) const {
        return ClickTaken(window, list.X + 40, list.Y + 23 + 8);
    }
    // The tool-bar entry's pop-up, then its item.
    bool ChooseFromMenu(const std::string& entry, const std::string& menu, const std::string& item) {
        const std::size_t mark = Mark();
        if (!ClickControl(MainWindow, entry, 0))
            return false;
        const auto choice = test::TracedControl(TracePath(), menu, item, mark);
        return choice && Exposed(menu, mark) && ClickTaken(menu, *choice);
    }
    std::string DriverFileText(const std::string& key) const {
        std::ifstream in(Archive() / "Data" / "drv" / TDriverData(key).FileName());
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Whether the driver's file holds the line, waiting up to the seconds.
    bool DriverFileHolds(const std::string& key, const std::string& line, int seconds) const {
        for (int wait = 0; wait < seconds * 10; ++wait) {
            if (DriverFileText(key).find("\n" + line + "\r\n") != std::string::npos)
                return true;
            QThread::msleep(100);
        }
        return false;
    }
};

TEST_F(BranchRoad, ADriverWithoutBranchIsAssignedThroughTheAddMenu) {
    WriteQuietSettings();
    const std::string loose = test::ListDriverKey(1);
    WriteRecords(
        [&] { test::WriteListArchive(1, 3, 0, [&] { DriversTable->Find(loose)->SetCompany(""); }); });
    QProcess& program = StartProgram();

    ASSERT_TRUE(OpenFirstBranch()) << "no branch page:\n" << TraceWithoutControls();
    const std::size_t mark = Mark();
    ASSERT_TRUE(ChooseFromMenu("FCmpDrvAddEntry", "CmpAddDrvPopupActionBar", "CmpAddExistingDriverMenuItem"))
        << "no Add menu:\n"
        << TraceWithoutControls();
    const auto list = test::TracedControl(TracePath(), "TAssignDriverForm", "ListView", mark);
    ASSERT_TRUE(list) << "the picker did not show:\n" << TraceWithoutControls();
    ASSERT_TRUE(Active("TAssignDriverForm", mark)) << "the picker never got the keys";
    ASSERT_TRUE(ClickFirstRow("TAssignDriverForm", *list)) << "the picker took no click";
    ASSERT_TRUE(ClickControl("TAssignDriverForm", "OKKnopf", mark));
    EXPECT_TRUE(DriverFileHolds(loose, "cid:FM000001", 20)) << DriverFileText(loose);
    StopProgram(program);
}

TEST_F(BranchRoad, TheStaffListOfNinetyDriversPrintsOnTwoPages) {
    WriteQuietSettings();
    // The last driver written is inactive: 90 active ones stay.
    WriteRecords([] { test::WriteListArchive(1, 91, 0); });
    QProcess& program = StartProgram();

    ASSERT_TRUE(OpenFirstBranch()) << "no branch page:\n" << TraceWithoutControls();
    const std::size_t mark = Mark();
    ASSERT_TRUE(ChooseFromMenu("FCmpDrvPrintEntry", "CmpPrintDrvPopupActionBar", "CmpPrintDrvListMenuItem"))
        << "no Print menu:\n"
        << TraceWithoutControls();
    const auto pdf = PrintPreviewed(mark);
    ASSERT_TRUE(pdf) << "nothing was printed:\n" << TraceWithoutControls();
    EXPECT_NE(test::PdfTitle(*pdf).find("Transport A - Staff list"), std::string::npos)
        << test::PdfTitle(*pdf);
    EXPECT_EQ(test::PdfPageCount(*pdf), 2);
    StopProgram(program);
}

} // namespace
} // namespace qelm
