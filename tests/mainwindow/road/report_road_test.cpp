// The real program on a screen of its own: the daily activity report chosen in the report wizard
// and the infringement statistics chosen in theirs, previewed and printed on the test's PDF queue.
#include "export/stat_list.h"
#include "platform/rtl/date_time.h"
#include "reportforms/kind_list_model.h"
#include "reportforms/report_kinds.h"
#include "startup/settings.h"
#include "tests/controls/render.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/platform/print/cups_server.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/screen_session.h"

#include <algorithm>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// The typical card with its two days moved to yesterday and today.
std::vector<std::uint8_t> RecentCardFile() {
    test::TCardContents card = test::TCardImageBuilder::TypicalContents();
    const std::uint32_t shift = std::uint32_t(int(Date()) - 1 - int(EncodeDate(2021, 3, 1))) * 86400u;
    for (test::TCardDay& day : card.Days)
        day.Date += shift;
    card.CardExpiryDate += 20u * 365u * 86400u;
    return test::TCardImageBuilder{card}.Build();
}

// The rectangle's row of the kind with the code in a wizard's kind list of those items.
test::TScreenRect KindRow(const test::TScreenRect& list, const std::string& code,
                          const std::vector<std::string>& items) {
    const int index = int(std::find(items.begin(), items.end(), "1" + code) - items.begin());
    const TKindListModel model(items);
    return {list.X, list.Y + model.TopOf(index), list.Width, model.HeightOf(index)};
}

class ReportRoad : public test::TProgramSandbox {
protected:
    void SetUp() override {
        TProgramSandbox::SetUp();
        FCups = std::make_unique<test::TCupsServer>();
        if (!FCups->Failure().empty())
            GTEST_SKIP() << FCups->Failure();
        FScreen = std::make_unique<test::TScreenSession>();
        if (!FScreen->Failure().empty())
            GTEST_SKIP() << FScreen->Failure();
        FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
        FEnvironment.insert("DISPLAY", QString::fromStdString(FScreen->Display()));
        FEnvironment.insert("CUPS_SERVER", QString::fromStdString(FCups->Socket().string()));
    }
    void TearDown() override {
        TProgramSandbox::TearDown();
        FScreen.reset();
        FCups.reset();
    }

    void WriteArchive() const {
        const fs::path file = FRoot / "archive/C_Files/CARD_0001.DDD";
        fs::create_directories(file.parent_path());
        const std::vector<std::uint8_t> bytes = RecentCardFile();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        {
            TZeqAppSettings settings;
            settings.DataFolder1 = (FRoot / "archive").string() + "/";
            settings.DataFolder2.clear();
            settings.ImportFolder.clear();
            settings.ImportFolder2.clear();
            settings.MessageFolder.clear();
            settings.AutoDirectPrint = settings.AskDirectPrint = false;
            settings.Save();
        }
        SetRegistryFolder(TRegScope::CurrentUser, "");
        MarkConfigured();
    }
    // Clicks the named control of the window once the window has shown after `after` trace lines.
    bool ClickControl(const std::string& window, const std::string& control, std::size_t after) const {
        const auto rect = test::TracedControl(FRoot / "trace", window, control, after);
        if (!rect)
            return false;
        FScreen->Click(*rect);
        return true;
    }

    // The trace for a failure message, without the controls' rectangles.
    std::string TraceWithoutControls() const {
        std::string text;
        for (const std::string& line : Trace())
            if (!line.starts_with("control") || line.find("ReportsButton") != std::string::npos)
                text += line + "\n";
        return text;
    }
    // Without a PC/SC service the program warns once at start; Return closes the box.
    void DismissSmartCardWarning() const {
        if (!WaitForTrace("smart card warning"))
            return;
        const auto lines = Trace();
        const std::size_t warned =
            std::size_t(std::find(lines.begin(), lines.end(), "smart card warning") - lines.begin());
        const auto box = test::TracedWindow(FRoot / "trace", "qelm::TForm", warned, 5);
        if (!box)
            return;
        FScreen->Click(box->X + 10, box->Y + box->Height / 2);
        FScreen->Key("Return");
        QThread::msleep(300);
    }

    // The program on the archive; from the main menu's button through the wizard: the kind's row,
    // Next four times, the last after `lastPause` ms, Print in the preview. The printed files go to
    // FPdfs; the program is left running for Uninstall.
    void PrintThroughWizard(const char* button, const char* wizard, const char* list, const std::string& code,
                            const std::vector<std::string>& items, int lastPause = 600) {
        WriteArchive();
        FProgram = &Start({});
        ASSERT_TRUE(WaitForTrace("reload master lists"));
        ASSERT_TRUE(WaitForTrace("outdated check 0"));
        const fs::path trace = FRoot / "trace";
        DismissSmartCardWarning();

        std::size_t mark = test::TraceLineCount(trace);
        ASSERT_TRUE(ClickControl("THobixMainForm_2934", button, 0)) << "no button " << button;
        const auto kinds = test::TracedControl(trace, wizard, list, mark);
        ASSERT_TRUE(kinds) << "the wizard did not show:\n" << TraceWithoutControls();
        FScreen->Click(KindRow(*kinds, code, items));
        const auto next = test::TracedControl(trace, wizard, "WeiterKnopf", mark);
        ASSERT_TRUE(next);
        mark = test::TraceLineCount(trace);
        for (int page = 0; page < 4; ++page) {
            QThread::msleep(page < 3 ? 600 : lastPause);
            FScreen->Click(*next);
        }
        const auto print = test::TracedControl(trace, "TPrintForm", "PrintButton", mark, 30);
        ASSERT_TRUE(print) << "the print preview did not show";
        QThread::msleep(1500);
        FScreen->Click(*print);
        FPdfs = FCups->WaitForPdfs(1, 60);
        ASSERT_EQ(FPdfs.size(), 1u) << "nothing was printed";
    }
    void Uninstall() {
        QProcess& uninstall = Start({"uninstall"});
        EXPECT_TRUE(uninstall.waitForFinished(10000));
        EXPECT_TRUE(FProgram->waitForFinished(10000));
    }

    std::unique_ptr<test::TCupsServer> FCups;
    std::unique_ptr<test::TScreenSession> FScreen;
    QProcess* FProgram = nullptr;
    std::vector<fs::path> FPdfs;
};

TEST_F(ReportRoad, DailyActivityReportThroughTheWizardEndsOnThePrinter) {
    PrintThroughWizard("ReportsButton", "TReportForm", "FReportList", "DrvActDay", ReportKindItems());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(test::PdfTitle(FPdfs[0]).find("Daily activitiy report (driver) - Mustermann Erika"), 1u)
        << test::PdfTitle(FPdfs[0]);
    EXPECT_EQ(test::PdfPageCount(FPdfs[0]), 1) << "one page for the day preselected, today";
    Uninstall();
}

// The preselected driver, the current month, the loading page, the print preview.
TEST_F(ReportRoad, InfringementStatisticsOfTheMonthEndOnThePrinter) {
    // The loading page stays at least 300 ms and then enables the print preview.
    PrintThroughWizard("StatisticsButton", "TStatisticsForm", "FStatList", "Inf561Drv", StatKindItems(),
                       3000);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(test::PdfTitle(FPdfs[0]).find("Infringement statistics - Mustermann Erika"), 1u)
        << test::PdfTitle(FPdfs[0]);
    EXPECT_EQ(test::PdfPageCount(FPdfs[0]), 1);
    // A landscape job lies turned on the portrait media of the queue: the header box across the
    // top of the page runs down one side.
    const QImage page = test::PdfPageImage(FPdfs[0], 1, 30);
    const QRect box = test::BoundsOf(page, 0xEEDEDE);
    ASSERT_FALSE(box.isEmpty()) << "no header box";
    EXPECT_EQ(box.height() > box.width(), page.height() > page.width()) << "the page is not landscape";
    Uninstall();
}

} // namespace
} // namespace qelm
