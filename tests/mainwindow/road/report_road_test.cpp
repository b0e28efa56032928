// The real program on a screen of its own: the daily activity report chosen in the report wizard,
// previewed and printed on the test's PDF queue.
#include "reportforms/report_kinds.h"
#include "tests/mainwindow/road/road_fixture.h"
#include "tests/platform/print/cups_server.h"
#include "tests/platform/print/pdf_tools.h"

#include <algorithm>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class ReportRoad : public test::TRoadFixture {
protected:
    void SetUp() override {
        TRoadFixture::SetUp();
        if (IsSkipped())
            return;
        FCups = std::make_unique<test::TCupsServer>();
        if (!FCups->Failure().empty())
            GTEST_SKIP() << FCups->Failure();
        FEnvironment.insert("CUPS_SERVER", QString::fromStdString(FCups->Socket().string()));
    }
    void TearDown() override {
        TRoadFixture::TearDown();
        FCups.reset();
    }

    std::unique_ptr<test::TCupsServer> FCups;
};

TEST_F(ReportRoad, DailyActivityReportThroughTheWizardEndsOnThePrinter) {
    WriteArchive();
    QProcess& program = StartProgram();
    const fs::path trace = TraceFile();

    std::string failure;
    const auto next = OpenWizardOnKind("ReportsButton", "TReportForm", "FReportList", ReportKindItems(),
                                       "DrvActDay", failure);
    ASSERT_TRUE(next) << failure;
    const std::size_t mark = test::TraceLineCount(trace);
    for (int page = 0; page < 4; ++page) {
        QThread::msleep(600);
        FScreen->Click(*next);
    }
    const auto print = test::TracedControl(trace, "TPrintForm", "PrintButton", mark, 30);
    ASSERT_TRUE(print) << "the print preview did not show";
    QThread::msleep(1500);
    FScreen->Click(*print);

    const auto pdfs = FCups->WaitForPdfs(1, 60);
    ASSERT_EQ(pdfs.size(), 1u) << "nothing was printed";
    EXPECT_EQ(test::PdfTitle(pdfs[0]).find("Daily activitiy report (driver) - Mustermann Erika"), 1u)
        << test::PdfTitle(pdfs[0]);
    EXPECT_EQ(test::PdfPageCount(pdfs[0]), 1) << "one page for the day preselected, today";

    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(program.waitForFinished(10000));
}

} // namespace
} // namespace qelm
