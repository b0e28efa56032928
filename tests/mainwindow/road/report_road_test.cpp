// The real program on a screen of its own: the daily activity report chosen in the report wizard,
// previewed and printed on the test's PDF queue.
#include "platform/rtl/date_time.h"
#include "reportforms/kind_list_model.h"
#include "reportforms/report_kinds.h"
#include "startup/settings.h"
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

// The rectangle's row of the kind with the code in the wizard's kind list.
test::TScreenRect KindRow(const test::TScreenRect& list, const std::string& code) {
    const std::vector<std::string>& items = ReportKindItems();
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
    std::unique_ptr<test::TCupsServer> FCups;
    std::unique_ptr<test::TScreenSession> FScreen;
};

TEST_F(ReportRoad, DailyActivityReportThroughTheWizardEndsOnThePrinter) {
    WriteArchive();
    QProcess& program = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists"));
    ASSERT_TRUE(WaitForTrace("outdated check 0"));
    const fs::path trace = FRoot / "trace";
    test::DismissSmartCardWarning(*FScreen, trace);

    std::size_t mark = test::TraceLineCount(trace);
    ASSERT_TRUE(ClickControl("THobixMainForm_2934", "ReportsButton", 0)) << "no Reports button";
    const auto list = test::TracedControl(trace, "TReportForm", "FReportList", mark);
    ASSERT_TRUE(list) << "the wizard did not show:\n" << TraceWithoutControls();
    FScreen->Click(KindRow(*list, "DrvActDay"));
    const auto next = test::TracedControl(trace, "TReportForm", "WeiterKnopf", mark);
    ASSERT_TRUE(next);
    mark = test::TraceLineCount(trace);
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
