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

    std::size_t mark = Mark();
    const auto next =
        OpenWizardOnKind("ExportButton", "TExportForm", "FExportList", ExportKindItems(), "AutDrv");
    ASSERT_TRUE(next) << "the wizard did not show:\n" << TraceWithoutControls();
    FScreen->Click(*next);
    // A click toggles a row, which may come preselected: Ctrl+A selects every driver, the one.
    ASSERT_TRUE(test::TracedControl(TracePath(), "TExportForm", "DriverList", mark)) << "no driver page";
    QThread::msleep(300);
    FScreen->Key("ctrl+a");
    QThread::msleep(300);
    FScreen->Click(*next);
    // The preset period of the previous month; the files found once the search is through.
    QThread::msleep(600);
    mark = Mark();
    FScreen->Click(*next);
    ASSERT_TRUE(test::TracedControl(TracePath(), "TExportForm", "FileFoundPanel", mark)) << "no files found";
    mark = Mark();
    FScreen->Click(*next);
    ASSERT_TRUE(ClickControl("TExportForm", "rbZip", mark)) << "no target page";
    QThread::msleep(300);
    FScreen->Click(*next);

    const fs::path zip =
        FRoot / "home/Documents" / ("Export_" + FormatDateTime("yyyy-mm-dd", Date()) + ".zip");
    ASSERT_TRUE(test::WaitForFile(zip)) << "no archive:\n" << TraceWithoutControls();
    QThread::msleep(600);
    FScreen->Click(*next);
    const QString path = QString::fromStdString(zip.string());
    EXPECT_EQ(Output("unzip", {"-Z1", path}), "CARD_0001.DDD\n");
    EXPECT_NE(Output("unzip", {"-tq", path}), "");
    EXPECT_EQ(Output("unzip", {"-p", path, "CARD_0001.DDD"}), std::string(card.begin(), card.end()));
    StopProgram(program);
}

} // namespace
} // namespace qelm
