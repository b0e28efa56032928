// The real program on a screen of its own keeps the driver page's look between runs: what the
// registry holds at start is there again after the title bar's close button.
#include "startup/registry_store.h"
#include "tests/mainwindow/road/road_session.h"

#include <filesystem>

namespace qelm {
namespace {

constexpr const char* MainWindow = "THobixMainForm_2934";
constexpr const char* ColumnsMenu = "ListColumnsPopupActionBar";
// The driver list's fourth column.
constexpr const char* BranchColumnItem = "ColumnItem3";

struct TStoredValue {
    const char* Name;
    int Value;
};

// Each differs from its default: a wider options panel, the use list, the first palette colour,
// the faults hidden, the current month.
const TStoredValue DriverPageLook[] = {{"DriversViewWidth", 250},
                                       {"DriverDetailsLevel", 1},
                                       {"DriverColorA", 1193046},
                                       {"ShowDUseFaults", 0},
                                       {"DriverIntervallType", 3}};

class SettingsRoad : public test::TRoadSession {
protected:
    template <class TRun> void InConfig(const TRun& run) const {
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        run();
        SetRegistryFolder(TRegScope::CurrentUser, "");
    }
    // The close button sits in the title bar's top right corner.
    bool ClickCloseButton() const {
        const auto bar = test::TracedControl(TracePath(), MainWindow, "TitleBar");
        if (!bar)
            return false;
        return ClickTaken(MainWindow, bar->X + bar->Width - 8, bar->Y + 8);
    }
    // A right-click on the active driver list's header, then "Branch" in the chooser.
    void ShowBranchColumn() const {
        const std::size_t mark = Mark();
        const auto list = test::TracedControl(TracePath(), MainWindow, "FActiveDriverListView");
        ASSERT_TRUE(list) << TraceWithoutControls();
        FScreen->RightClick(list->X + 30, list->Y + 10);
        const auto item = test::TracedControl(TracePath(), ColumnsMenu, BranchColumnItem, mark);
        ASSERT_TRUE(item) << "no column chooser:\n" << TraceWithoutControls();
        ASSERT_TRUE(Exposed(ColumnsMenu, mark)) << "the column chooser is not on the screen";
        ASSERT_TRUE(ClickTaken(ColumnsMenu, *item)) << "the column chooser took no click";
    }
    // Starts the program and ends it through the title bar's close button.
    // Each run traces anew, so that no rectangle of the run before is taken.
    template <class TWhileRunning> void RunAndClose(const TWhileRunning& whileRunning) {
        std::filesystem::remove(TracePath());
        QProcess& program = StartProgram();
        whileRunning();
        ASSERT_TRUE(ClickCloseButton()) << TraceWithoutControls();
        ASSERT_TRUE(program.waitForFinished(10000)) << "the close button did not end the program";
        EXPECT_EQ(program.exitCode(), 0);
    }
};

TEST_F(SettingsRoad, RoundTripKeepsTheDriverPagesLook) {
    WriteSettings([](TZeqAppSettings& settings) {
        settings.CShowReminder = settings.MShowReminder = settings.LShowReminder = false;
    });
    InConfig([] {
        for (const TStoredValue& stored : DriverPageLook)
            RegWriteInteger(stored.Name, stored.Value);
    });
    RunAndClose([this] { ShowBranchColumn(); });
    InConfig([] {
        for (const TStoredValue& stored : DriverPageLook)
            EXPECT_EQ(RegReadInteger(stored.Name, -1), stored.Value) << stored.Name;
        EXPECT_EQ(RegReadString("ADLVVC", ""), "1111");
    });
    // The second run starts with the four columns and keeps them.
    RunAndClose([] {});
    InConfig([] { EXPECT_EQ(RegReadString("ADLVVC", ""), "1111"); });
}

} // namespace
} // namespace qelm
