// The real program on a screen of its own: an attestation of activities and the manual entry form
// chosen in the report wizard, previewed and printed on the test's PDF queue.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/date_time.h"
#include "reportforms/report_kinds.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/mainwindow/road/print_road_session.h"
#include "tests/platform/print/pdf_tools.h"

#include <QElapsedTimer>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Where a page image is darker than the paper.
QRect InkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class AttestationRoad : public test::TPrintRoadSession {
protected:
    // Settings and the program's archive with one complete branch, its driver and a lorry, all
    // written as records, and no card file.
    void WriteBranchDriverAndLorry() const {
        WriteSettings();
        WriteRecords([] {
            test::TArchiveSandbox::CreateTables();
            test::TArchiveSandbox::AddCompleteBranch("FM000001");
            CompanyTable->Save();
            auto driver = std::make_unique<TDriverData>(DriverKey);
            driver->Loading = true;
            driver->SetIdentity("Doe", "John", EncodeDate(1970, 5, 17), "en");
            driver->CardNation = 12;
            driver->CardNumber = "D1000000000001";
            driver->CardLicenceNumber = "B072RRE2I55";
            driver->SetEntryDate(EncodeDate(2010, 1, 4));
            driver->SetCompany("FM000001");
            driver->Loading = false;
            DriversTable->Add(std::move(driver))->Save();
            auto lorry = std::make_unique<TVehicleData>("012_HH-NF100");
            lorry->Loading = true;
            lorry->Nation = 12;
            lorry->Registration = "HH-NF100";
            lorry->SetCompany("FM000001");
            lorry->Loading = false;
            VehiclesTable->Add(std::move(lorry))->Save();
            test::TArchiveSandbox::FreeTables();
        });
    }

    static constexpr const char* DriverKey = "012_D1000000000001";
};

TEST_F(AttestationRoad, AttestationThroughTheWizardIsPrintedAndFiled) {
    WriteBranchDriverAndLorry();
    StartProgram();
    const fs::path trace = TracePath();
    std::size_t mark = Mark();
    ASSERT_TRUE(ClickControl("THobixMainForm_2934", "ReportsButton", 0)) << "no Reports button";
    ASSERT_TRUE(test::TracedControl(trace, "TReportForm", "WeiterKnopf", mark))
        << "the wizard did not show:\n"
        << TraceWithoutControls();
    ASSERT_TRUE(Active("TReportForm", mark)) << "the wizard never got the keys";
    // The attestation is the kind chosen at start; the driver is the only one of the list.
    std::size_t page = mark;
    ASSERT_TRUE(ClickNext("TReportForm", page));
    ASSERT_TRUE(test::TracedControl(trace, "TReportForm", "DriverList", page)) << "no driver page";
    FScreen->Key("ctrl+a");
    ASSERT_TRUE(ClickThroughPages("TReportForm", 3)) << "a page did not come:\n" << TraceWithoutControls();
    ASSERT_TRUE(ClickControl("TReportForm", "cbGerman", mark)) << "no language page";
    mark = Mark();
    ASSERT_TRUE(ClickControl("TReportForm", "WeiterKnopf", 0));
    // Two pages in two languages take a while to build.
    const auto pdf = PrintPreviewed(mark);
    ASSERT_TRUE(pdf) << "nothing was printed:\n" << TraceWithoutControls();
    EXPECT_EQ(test::PdfPageCount(*pdf), 2) << "English and German";
    std::string filed;
    QElapsedTimer clock;
    clock.start();
    while (filed.find("glg:3") == std::string::npos && clock.elapsed() < 20000) {
        QThread::msleep(200);
        filed.clear();
        for (const auto& entry : fs::recursive_directory_iterator(FRoot / "archive"))
            if (entry.is_regular_file() && entry.path().parent_path().filename() == "att") {
                std::ifstream file(entry.path());
                filed.append(std::istreambuf_iterator<char>(file), {});
            }
    }
    EXPECT_NE(filed.find("glg:3"), std::string::npos) << filed;
    EXPECT_NE(filed.find("gnf:1"), std::string::npos) << filed;
}

TEST_F(AttestationRoad, ManualEntryFormOfALorryIsOneLandscapePage) {
    WriteBranchDriverAndLorry();
    StartProgram();
    const std::size_t wizard = Mark();
    ASSERT_TRUE(OpenWizardOnKind("ReportsButton", "TReportForm", "FReportList", ReportKindItems(), "VehMan"))
        << "the wizard did not show:\n"
        << TraceWithoutControls();
    std::size_t step = wizard;
    ASSERT_TRUE(ClickNext("TReportForm", step));
    ASSERT_TRUE(test::TracedControl(TracePath(), "TReportForm", "VehicleList", step)) << "no vehicle page";
    FScreen->Key("ctrl+a");
    const std::size_t mark = Mark();
    ASSERT_TRUE(ClickNext("TReportForm", step));
    const auto pdf = PrintPreviewed(mark);
    ASSERT_TRUE(pdf) << "nothing was printed:\n" << TraceWithoutControls();
    EXPECT_EQ(test::PdfPageCount(*pdf), 1);
    // A landscape page comes out on a landscape sheet, upright: the form's long side runs across.
    const QImage page = test::PdfPageImage(*pdf, 1, 20);
    EXPECT_GT(page.width(), page.height()) << "a portrait sheet";
    const QRect ink = InkBounds(page);
    EXPECT_GT(ink.width(), ink.height() * 5 / 4) << ink.width() << " x " << ink.height();
}

} // namespace
} // namespace qelm
