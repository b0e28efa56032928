// The real program on a screen of its own: reports chosen in the report wizard and statistics in
// theirs, previewed and printed on the test's PDF queue.
#include "export/stat_list.h"
#include "platform/rtl/date_time.h"
#include "reportforms/report_kinds.h"
#include "tests/controls/render.h"
#include "tests/mainwindow/road/print_road_session.h"
#include "tests/platform/print/pdf_tools.h"

namespace qelm {
namespace {

namespace fs = std::filesystem;

class ReportRoad : public test::TPrintRoadSession {
protected:
    std::optional<test::TScreenRect> OpenWizardOn(const std::string& code) {
        return OpenWizardOnKind("ReportsButton", "TReportForm", "FReportList", ReportKindItems(), code);
    }
    // The vehicle report of the code through the wizard: the vehicle, the period typed in, the
    // loading page and the preview printed.
    std::optional<fs::path> PrintVehicleReport(const std::string& code, int fromDay, int toDay) {
        const std::size_t wizard = Mark();
        if (!OpenWizardOn(code))
            return std::nullopt;
        std::size_t page = wizard;
        // A click toggles a row, which may come preselected: Ctrl+A selects every vehicle, the one.
        if (!ClickNext("TReportForm", page) ||
            !test::TracedControl(TracePath(), "TReportForm", "VehicleList", page))
            return std::nullopt;
        FScreen->Key("ctrl+a");
        if (!ClickNext("TReportForm", page))
            return std::nullopt;
        for (const auto& [edit, day] : {std::pair{"InfVonEdit", fromDay}, std::pair{"InfBisEdit", toDay}}) {
            if (!ClickControl("TReportForm", edit, wizard) || !Focused("TReportForm", edit))
                return std::nullopt;
            FScreen->Key("ctrl+a");
            FScreen->Type(FormatDateTime("dd.mm.yyyy", day));
            FScreen->Key("Tab");
        }
        const std::size_t mark = Mark();
        page = mark;
        for (int step = 0; step < 2; ++step)
            if (!ClickNext("TReportForm", page))
                return std::nullopt;
        return PrintPreviewed(mark);
    }
};

TEST_F(ReportRoad, DailyActivityReportThroughTheWizardEndsOnThePrinter) {
    WriteArchiveFile("C_Files/CARD_0001.DDD", test::CardFileFrom(int(Date()) - 1));
    WriteSettings();
    QProcess& program = StartProgram();

    ASSERT_TRUE(OpenWizardOn("DrvActDay")) << "the wizard did not show:\n" << TraceWithoutControls();
    const std::size_t mark = Mark();
    ASSERT_TRUE(ClickThroughPages("TReportForm", 4)) << "a page did not come:\n" << TraceWithoutControls();
    const auto pdf = PrintPreviewed(mark);
    ASSERT_TRUE(pdf) << "nothing was printed:\n" << TraceWithoutControls();
    EXPECT_EQ(test::PdfTitle(*pdf).find("Daily activitiy report (driver) - Mustermann Erika"), 1u)
        << test::PdfTitle(*pdf);
    EXPECT_EQ(test::PdfPageCount(*pdf), 1) << "one page for the day preselected, today";
    StopProgram(program);
}

TEST_F(ReportRoad, VehicleReportsOfTwoDaysThroughTheWizardEndOnThePrinter) {
    const int firstDay = int(Date()) - 3;
    WriteArchiveFile("M_Files/M_UNIT_0001.DDD", test::VuFileFrom(firstDay));
    WriteSettings();
    QProcess& program = StartProgram();

    for (const auto& [code, title] : {std::pair{"VehError", "Tachograph faults and events - (D) B-XY 123"},
                                      std::pair{"VehSpd", "Vehicle overspeedings - (D) B-XY 123"}}) {
        SCOPED_TRACE(code);
        const auto pdf = PrintVehicleReport(code, firstDay, firstDay + 1);
        ASSERT_TRUE(pdf) << "nothing was printed:\n" << TraceWithoutControls();
        EXPECT_EQ(test::PdfTitle(*pdf).find(title), 1u) << test::PdfTitle(*pdf);
        EXPECT_EQ(test::PdfPageCount(*pdf), 1);
        // The next report's file is then the only one.
        fs::remove(*pdf);
    }
    StopProgram(program);
}

// The preselected driver, the current month, the loading page, the print preview.
TEST_F(ReportRoad, InfringementStatisticsOfTheMonthEndOnThePrinter) {
    WriteArchiveFile("C_Files/CARD_0001.DDD", test::CardFileFrom(int(Date()) - 1));
    WriteSettings();
    QProcess& program = StartProgram();

    ASSERT_TRUE(
        OpenWizardOnKind("StatisticsButton", "TStatisticsForm", "FStatList", StatKindItems(), "Inf561Drv"))
        << "the wizard did not show:\n"
        << TraceWithoutControls();
    const std::size_t mark = Mark();
    // The loading page stays at least 300 ms and then enables Next for the print preview.
    ASSERT_TRUE(ClickThroughPages("TStatisticsForm", 4)) << "a page did not come:\n"
                                                         << TraceWithoutControls();
    const auto pdf = PrintPreviewed(mark);
    ASSERT_TRUE(pdf) << "nothing was printed:\n" << TraceWithoutControls();
    EXPECT_EQ(test::PdfTitle(*pdf).find("Infringement statistics - Mustermann Erika"), 1u)
        << test::PdfTitle(*pdf);
    EXPECT_EQ(test::PdfPageCount(*pdf), 1);
    // A landscape job comes out on a landscape sheet with the header box across its top.
    const QImage page = test::PdfPageImage(*pdf, 1, 30);
    const QRect box = test::BoundsOf(page, 0xEEDEDE);
    ASSERT_FALSE(box.isEmpty()) << "no header box";
    EXPECT_GT(page.width(), page.height()) << "a portrait sheet";
    EXPECT_GT(box.width(), box.height()) << "the page is turned";
    EXPECT_LT(box.top(), page.height() / 4) << "the header box is not at the top";
    StopProgram(program);
}

// No print queue at all: the preview offers the PDF-file target, and the report ends in the file
// named in the save dialog.
class ReportToFileRoad : public test::TRoadSession {
protected:
    void SetUp() override {
        TRoadSession::SetUp();
        FEnvironment.insert("CUPS_SERVER", Path("no-cups.sock"));
    }
};

TEST_F(ReportToFileRoad, DailyActivityReportPrintedIntoAPdfFileWithoutAPrintQueue) {
    WriteArchiveFile("C_Files/CARD_0001.DDD", test::CardFileFrom(int(Date()) - 1));
    WriteSettings();
    QProcess& program = StartProgram();
    ASSERT_TRUE(
        OpenWizardOnKind("ReportsButton", "TReportForm", "FReportList", ReportKindItems(), "DrvActDay"))
        << "the wizard did not show:\n"
        << TraceWithoutControls();
    const std::size_t mark = Mark();
    ASSERT_TRUE(ClickThroughPages("TReportForm", 4)) << "a page did not come:\n" << TraceWithoutControls();
    const std::size_t dialog = Mark();
    ASSERT_TRUE(ClickControl("TPrintForm", "PrintButton", mark, 60)) << "no preview:\n"
                                                                     << TraceWithoutControls();
    const auto name = test::TracedControl(TracePath(), "QFileDialog", "fileNameEdit", dialog);
    ASSERT_TRUE(name) << "the save dialog did not show:\n" << TraceWithoutControls();
    ASSERT_TRUE(Active("QFileDialog", dialog)) << "the save dialog never got the keys";
    const fs::path file = FRoot / "home/Daily.pdf";
    ASSERT_TRUE(ClickTaken("QFileDialog", *name));
    FScreen->Key("ctrl+a");
    FScreen->Type(file.string());
    const std::size_t closing = Mark();
    FScreen->Key("Return");
    ASSERT_TRUE(test::WaitForFile(file, 30)) << "no PDF written:\n" << TraceWithoutControls();
    // The file takes its name whole; the preview has the keys again once the job is through.
    ASSERT_TRUE(Closed("QFileDialog", closing)) << "the save dialog did not close";
    EXPECT_EQ(test::PdfPageCount(file), 1);
    EXPECT_EQ(test::PdfTitle(file).find("Daily activitiy report (driver) - Mustermann Erika"), 0u)
        << test::PdfTitle(file);
    std::string text;
    for (const std::string& line : test::PdfLines(file, 1))
        text += line + "\n";
    EXPECT_NE(text.find("Mustermann"), std::string::npos) << text;
    StopProgram(program);
}

} // namespace
} // namespace qelm
