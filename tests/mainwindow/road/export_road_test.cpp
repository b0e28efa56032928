// The real program on a screen of its own: a driver's card files exported through the export
// wizard into the archive it proposes, read back with the archive tools.
#include "export/export_kinds.h"
#include "platform/rtl/date_time.h"
#include "tests/mainwindow/road/road_session.h"

namespace qelm {
namespace {

namespace fs = std::filesystem;

// The standard output of the command; empty when it fails.
std::string Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().toStdString();
}

class ExportRoad : public test::TRoadSession {};

TEST_F(ExportRoad, DriverExportOfThePreviousMonthLandsInTheProposedArchive) {
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    // Two days three weeks before the month began: both in the previous month.
    const std::vector<std::uint8_t> card = test::CardFileFrom(int(EncodeDate(year, month, 1)) - 21);
    WriteArchiveFile("C_Files/CARD_0001.DDD", card);
    fs::create_directories(FRoot / "home/Documents");
    WriteSettings();
    QProcess& program = StartProgram();

    const std::size_t wizard = Mark();
    ASSERT_TRUE(OpenWizardOnKind("ExportButton", "TExportForm", "FExportList", ExportKindItems(), "AutDrv"))
        << "the wizard did not show:\n"
        << TraceWithoutControls();
    std::size_t page = wizard;
    ASSERT_TRUE(ClickNext("TExportForm", page));
    // A click toggles a row, which may come preselected: Ctrl+A selects every driver, the one.
    ASSERT_TRUE(test::TracedControl(TracePath(), "TExportForm", "DriverList", page)) << "no driver page";
    FScreen->Key("ctrl+a");
    // The preset period of the previous month; the files found once the search is through.
    ASSERT_TRUE(ClickNext("TExportForm", page)) << "no period page:\n" << TraceWithoutControls();
    ASSERT_TRUE(ClickNext("TExportForm", page)) << "no search:\n" << TraceWithoutControls();
    ASSERT_TRUE(test::TracedControl(TracePath(), "TExportForm", "FileFoundPanel", page)) << "no files found";
    ASSERT_TRUE(ClickNext("TExportForm", page)) << "no target page:\n" << TraceWithoutControls();
    ASSERT_TRUE(ClickControl("TExportForm", "rbZip", page)) << "no target page";
    ASSERT_TRUE(ClickNext("TExportForm", page)) << "the export did not start:\n" << TraceWithoutControls();
    const fs::path zip =
        FRoot / "home/Documents" / ("Export_" + FormatDateTime("yyyy-mm-dd", Date()) + ".zip");
    ASSERT_TRUE(test::WaitForFile(zip)) << "no archive:\n" << TraceWithoutControls();
    ASSERT_TRUE(ClickNext("TExportForm", page)) << "no Finish:\n" << TraceWithoutControls();
    const QString path = QString::fromStdString(zip.string());
    EXPECT_EQ(Output("unzip", {"-Z1", path}), "CARD_0001.DDD\n");
    EXPECT_NE(Output("unzip", {"-tq", path}), "");
    EXPECT_EQ(Output("unzip", {"-p", path, "CARD_0001.DDD"}), std::string(card.begin(), card.end()));
    StopProgram(program);
}

} // namespace
} // namespace qelm
