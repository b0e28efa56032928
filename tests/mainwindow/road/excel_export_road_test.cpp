// The real program on a screen of its own: the drivers' daily totals chosen in the export wizard,
// the file named in the save dialog, the workbook read back.
#include "export/export_kinds.h"
#include "platform/rtl/date_time.h"
#include "tests/export/xlsx_reader.h"
#include "tests/mainwindow/road/road_fixture.h"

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

bool WaitForFile(const fs::path& file, int seconds) {
    for (int i = 0; i < seconds * 20 && !fs::exists(file); ++i)
        QThread::msleep(50);
    return fs::exists(file);
}

using ExcelExportRoad = test::TRoadFixture;

TEST_F(ExcelExportRoad, DriverTotalsWorkbookThroughTheWizard) {
    WriteArchive();
    QProcess& program = StartProgram();
    const fs::path trace = TraceFile();

    std::string failure;
    const auto next = OpenWizardOnKind("ExportButton", "TExportForm", "FExportList", ExportKindItems(),
                                       "XlsDrvSum", failure);
    ASSERT_TRUE(next) << failure;
    for (int page = 0; page < 2; ++page) { // the preselected driver, then the period page
        QThread::msleep(600);
        FScreen->Click(*next);
    }
    QThread::msleep(600);
    const std::size_t mark = test::TraceLineCount(trace);
    ASSERT_TRUE(ClickControl("TExportForm", "BrowseExcelButton", 0)) << "no Browse button";
    const auto name = test::TracedControl(trace, "QFileDialog", "fileNameEdit", mark);
    ASSERT_TRUE(name) << "the save dialog did not show:\n" << TraceWithoutControls("fileNameEdit");
    const fs::path file = FRoot / "home/Totals.xlsx";
    FScreen->Click(*name);
    FScreen->Key("ctrl+a");
    FScreen->Type(file.string());
    FScreen->Key("Return");
    QThread::msleep(600);
    FScreen->Click(*next);
    ASSERT_TRUE(WaitForFile(file, 30)) << "no workbook written:\n" << TraceWithoutControls("WeiterKnopf");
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

    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(program.waitForFinished(10000));
}

} // namespace
} // namespace qelm
