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
    std::size_t page = wizard;
    ASSERT_TRUE(ClickNext("TExportForm", page)); // the preselected driver
    ASSERT_TRUE(test::TracedControl(trace, "TExportForm", "DriverList", wizard)) << "no driver page";
    ASSERT_TRUE(ClickNext("TExportForm", page));
    // The button shows with the period page.
    ASSERT_TRUE(ClickControl("TExportForm", "BrowseExcelButton", page)) << "no Browse button";
    const auto name = test::TracedControl(trace, "QFileDialog", "fileNameEdit", page);
    ASSERT_TRUE(name) << "the save dialog did not show:\n" << TraceWithoutControls();
    ASSERT_TRUE(Active("QFileDialog", page)) << "the save dialog never got the keys";
    const fs::path file = FRoot / "home/Totals.xlsx";
    ASSERT_TRUE(ClickTaken("QFileDialog", *name));
    FScreen->Key("ctrl+a");
    FScreen->Type(file.string());
    page = Mark();
    FScreen->Key("Return");
    ASSERT_TRUE(Closed("QFileDialog", page)) << "the save dialog did not close";
    // The file's name enables Next.
    ASSERT_TRUE(ClickNext("TExportForm", page)) << "Next stayed disabled:\n" << TraceWithoutControls();
    ASSERT_TRUE(test::WaitForFile(file, 30)) << "no workbook written:\n" << TraceWithoutControls();
    ASSERT_TRUE(ClickNext("TExportForm", page)) << "no Finish:\n" << TraceWithoutControls();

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
