// The real program on a screen of its own: an attestation of activities and the manual entry form
// chosen in the report wizard, previewed and printed on the test's PDF queue.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "platform/rtl/date_time.h"
#include "reportforms/kind_list_model.h"
#include "reportforms/report_kinds.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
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

// Where a page image is darker than the paper.
QRect InkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The rectangle's row of the kind with the code in the wizard's kind list.
test::TScreenRect KindRow(const test::TScreenRect& list, const std::string& code) {
    const std::vector<std::string>& items = ReportKindItems();
    const int index = int(std::find(items.begin(), items.end(), "1" + code) - items.begin());
    const TKindListModel model(items);
    return {list.X, list.Y + model.TopOf(index), list.Width, model.HeightOf(index)};
}

class AttestationRoad : public test::TProgramSandbox {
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
        // No smart card service: a card another test shows the machine's daemon would close the wizard.
        FEnvironment.insert("PCSCLITE_CSOCK_NAME", Path("run") + "/no-pcscd.comm");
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
        WriteSettings();
    }
    // The program configured on the archive folder, printing through the preview.
    void WriteSettings() const {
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
    // Settings and the program's archive with one complete branch, its driver and a lorry, all
    // written as records, and no card file.
    void WriteRecords() const {
        WriteSettings();
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        TZeqAppSettings settings;
        SetRegistryFolder(TRegScope::CurrentUser, "");
        settings.DataFolder1 = (FRoot / "archive").string() + "/";
        settings.DataFolder2.clear();
        settings.DoubleSave = false;
        settings.EnsureDataFolders();
        auto previous = std::exchange(Settings, std::make_unique<TZeqAppSettings>(settings));
        test::TArchiveSandbox::CreateTables();
        auto branch = std::make_unique<TCompanyData>("FM000001");
        branch->Name = "Nordfracht";
        branch->Street = "Hafenweg 12";
        branch->PostCode = "20457";
        branch->City = "Hamburg";
        branch->Country = "D";
        branch->Phone = "+49 40 1";
        branch->Fax = "+49 40 2";
        branch->Email = "office@nordfracht.example";
        branch->ContactPerson = "Petra Lang";
        branch->ContactPosition = "Disposition";
        CompanyTable->Add(std::move(branch));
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
        Settings = std::move(previous);
    }

    // Starts the program and opens the report wizard; the trace line count after it showed.
    std::size_t OpenWizard() {
        Start({});
        EXPECT_TRUE(WaitForTrace("reload master lists"));
        EXPECT_TRUE(WaitForTrace("outdated check 0"));
        DismissSmartCardWarning();
        const std::size_t mark = test::TraceLineCount(FRoot / "trace");
        EXPECT_TRUE(ClickControl("THobixMainForm_2934", "ReportsButton", 0)) << "no Reports button";
        return mark;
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

    static constexpr const char* DriverKey = "012_D1000000000001";
    std::unique_ptr<test::TCupsServer> FCups;
    std::unique_ptr<test::TScreenSession> FScreen;
};

TEST_F(AttestationRoad, AttestationThroughTheWizardIsPrintedAndFiled) {
    WriteRecords();
    const fs::path trace = FRoot / "trace";
    std::size_t mark = OpenWizard();
    const auto next = test::TracedControl(trace, "TReportForm", "WeiterKnopf", mark);
    ASSERT_TRUE(next) << "the wizard did not show:\n" << TraceWithoutControls();
    // The attestation is the kind chosen at start; the driver is the only one of the list.
    FScreen->Click(*next);
    QThread::msleep(1000);
    FScreen->Key("ctrl+a");
    for (int page = 0; page < 3; ++page) {
        QThread::msleep(1000);
        FScreen->Click(*next);
    }
    const auto german = test::TracedControl(trace, "TReportForm", "cbGerman", mark);
    ASSERT_TRUE(german);
    QThread::msleep(1000);
    FScreen->Click(*german);
    QThread::msleep(300);
    mark = test::TraceLineCount(trace);
    FScreen->Click(*next);
    const auto print = test::TracedControl(trace, "TPrintForm", "PrintButton", mark, 30);
    ASSERT_TRUE(print) << "the print preview did not show:\n" << TraceWithoutControls();
    // Two pages in two languages take a while to build.
    QThread::msleep(4000);
    FScreen->Click(*print);

    const auto pdfs = FCups->WaitForPdfs(1, 90);
    ASSERT_EQ(pdfs.size(), 1u) << "nothing was printed";
    EXPECT_EQ(test::PdfPageCount(pdfs[0]), 2) << "English and German";
    std::string filed;
    for (int wait = 0; wait < 50 && filed.find("glg:3") == std::string::npos; ++wait) {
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
    WriteRecords();
    const fs::path trace = FRoot / "trace";
    std::size_t mark = OpenWizard();
    const auto list = test::TracedControl(trace, "TReportForm", "FReportList", mark);
    ASSERT_TRUE(list) << "the wizard did not show:\n" << TraceWithoutControls();
    FScreen->Click(KindRow(*list, "VehMan"));
    const auto next = test::TracedControl(trace, "TReportForm", "WeiterKnopf", mark);
    ASSERT_TRUE(next);
    FScreen->Click(*next);
    QThread::msleep(1000);
    FScreen->Key("ctrl+a");
    QThread::msleep(300);
    mark = test::TraceLineCount(trace);
    FScreen->Click(*next);
    const auto print = test::TracedControl(trace, "TPrintForm", "PrintButton", mark, 30);
    ASSERT_TRUE(print) << "the print preview did not show";
    QThread::msleep(1500);
    FScreen->Click(*print);

    const auto pdfs = FCups->WaitForPdfs(1, 90);
    ASSERT_EQ(pdfs.size(), 1u) << "nothing was printed";
    EXPECT_EQ(test::PdfPageCount(pdfs[0]), 1);
    // A landscape page reaches the portrait paper turned: the form's long side runs down the sheet.
    const QRect ink = InkBounds(test::PdfPageImage(pdfs[0], 1, 20));
    EXPECT_GT(ink.height(), ink.width() * 5 / 4) << ink.width() << " x " << ink.height();
}

} // namespace
} // namespace qelm
