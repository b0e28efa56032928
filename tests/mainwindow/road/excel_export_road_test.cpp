// The real program on a screen of its own: the drivers' daily totals chosen in the export wizard,
// the file named in the save dialog, the workbook read back.
#include "export/export_kinds.h"
#include "platform/rtl/date_time.h"
#include "tests/export/xlsx_reader.h"
#include "tests/mainwindow/road/road_session.h"

namespace qelm {
namespace {

namespace fs = std::filesystem;

// The wizard's preset period: the previous calendar month, as the sheet writes it.
std::string PreviousMonthText() {
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    const double last = EncodeDate(year, month, 1) - 1;
    DecodeDate(last, year, month, day);
    return FormatDateTime("dd.mm.yyyy", EncodeDate(year, month, 1)) + " - " +
           FormatDateTime("dd.mm.yyyy", last);
}

using ExcelExportRoad = test::TRoadSession;

TEST_F(ExcelExportRoad, DriverTotalsWorkbookThroughTheWizard) {
    WriteArchiveFile("C_Files/CARD_0001.DDD", test::CardFileFrom(int(Date()) - 1));
    WriteSettings();
    QProcess& program = StartProgram();
    const fs::path trace = TracePath();

    const std::size_t wizard = Mark();
    const auto next =
        OpenWizardOnKind("ExportButton", "TExportForm", "FExportList", ExportKindItems(), "XlsDrvSum");
    ASSERT_TRUE(next) << "the wizard did not show:\n" << TraceWithoutControls();
    FScreen->Click(*next); // the preselected driver
    ASSERT_TRUE(test::TracedControl(trace, "TExportForm", "DriverList", wizard)) << "no driver page";
    const std::size_t mark = Mark();
    FScreen->Click(*next);
    // The button shows with the period page.
    ASSERT_TRUE(ClickControl("TExportForm", "BrowseExcelButton", mark)) << "no Browse button";
    const auto name = test::TracedControl(trace, "QFileDialog", "fileNameEdit", mark);
    ASSERT_TRUE(name) << "the save dialog did not show:\n" << TraceWithoutControls();
    const fs::path file = FRoot / "home/Totals.xlsx";
    FScreen->Click(*name);
    FScreen->Key("ctrl+a");
    FScreen->Type(file.string());
    FScreen->Key("Return");
    QThread::msleep(600);
    FScreen->Click(*next);
    ASSERT_TRUE(test::WaitForFile(file, 30)) << "no workbook written:\n" << TraceWithoutControls();
    QThread::msleep(600);
    FScreen->Click(*next); // Finish

    const std::vector<test::TReadSheet> sheets = test::ReadWorkbook(file.string());
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].Name, "Mustermann, Erika");
    ASSERT_TRUE(sheets[0].Cell("C1"));
    EXPECT_EQ(sheets[0].Cell("C1")->Text, "Erika Mustermann");
    ASSERT_TRUE(sheets[0].Cell("C4"));
    EXPECT_EQ(sheets[0].Cell("C4")->Text, PreviousMonthText());
    EXPECT_EQ(test::UnzipTest(file.string()), 0);

    StopProgram(program);
}

} // namespace
} // namespace qelm
