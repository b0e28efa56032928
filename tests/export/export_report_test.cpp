// The export report printed to a PDF and read back: words with their boxes, layout lines, pixels.
#include "archive/company_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_details.h"
#include "export/export_info.h"
#include "platform/print/print_preview.h"
#include "tests/export/workbook_fixture.h"
#include "tests/platform/print/pdf_tools.h"

#include <QColor>
#include <algorithm>

namespace qelm::test {
namespace {

const int Jan1 = Date(2015, 1, 1);
const int Mar31 = Date(2015, 3, 31);

// A test fills Info and, where needed, VuFiles, calls Print, and then reads the PDF back through
// Lines, LineWith, Word or the page image. The tables get one main company, driver D1 and vehicle
// V1, so these keys lead to a name or registration, while D9 and V9 have no record.
class ExportReport : public TWorkbookFixture {
protected:
    void SetUp() override {
        // This override replaces the base version, so without the call the base fixture's own
        // preparation would be skipped.
        TWorkbookFixture::SetUp();
        auto main = std::make_unique<TCompanyData>("B1");
        main->Name = "Haulage Ltd";
        main->IsMain = true;
        CompanyTable->Add(std::move(main));
        AddDriver("D1", "Doe", "John");
        auto vehicle = std::make_unique<TVehicleData>("V1");
        vehicle->Registration = "AB-123";
        VehiclesTable->Add(std::move(vehicle));
        // Kind 1 is the default for the tests; those that need another kind or period call Init
        // again before adding entries.
        Info.Init(1, Jan1, Mar31);
    }

    // Makes a file info that FFiles owns and returns a reference to it. Each one sits behind its
    // own pointer, so the address stays valid when the vector grows, which matters because Info
    // and VuFiles keep plain pointers. The name decides the kind: "C_" gives 1, anything else 0.
    const TExportFileInfo& File(const std::string& name, int firstDay, int lastDay, bool signatureOk = true) {
        auto file = std::make_unique<TExportFileInfo>();
        file->Kind = name.starts_with("C_") ? 1 : 0;
        file->FileName = name;
        file->FirstDay = firstDay;
        file->LastDay = lastDay;
        file->SignatureOk = signatureOk;
        FFiles.push_back(std::move(file));
        return *FFiles.back();
    }

    // Builds the pages between BeginDoc and EndDoc and saves them from the first to the last. A
    // failed ASSERT leaves this helper but not the test that called it, so the checks after it
    // still run and fail too.
    void Print() {
        TPrintPreview preview;
        preview.BeginDoc();
        BuildExportReportPages(preview, Info, VuFiles);
        preview.EndDoc();
        ASSERT_TRUE(preview.SaveToPdf(QString::fromStdString(FPdf.string()), 1, preview.TotalPages()));
    }
    int Pages() const { return PdfPageCount(FPdf); }
    // The lines with the shaper's "fi" and "fl" ligatures written out.
    std::vector<std::string> Lines(int page = 1) const {
        std::vector<std::string> lines = PdfLines(FPdf, page);
        for (std::string& line : lines)
            line =
                QString::fromStdString(line).replace(u'\uFB01', "fi").replace(u'\uFB02', "fl").toStdString();
        return lines;
    }
    // Gives the first line that holds the given texts; the tests take an empty result as "no such
    // line", both to prove that a line is there and that it is not.
    std::string LineWith(const std::vector<std::string>& texts, int page = 1) const {
        return FirstLineWith(Lines(page), texts);
    }
    // Matches the whole word, so "drivers:" with its colon does not hit the plain "drivers" of a
    // heading. The first match on the page wins, and a word that is not found comes back as a
    // default TPdfWord, not as a failure.
    TPdfWord Word(const QString& text, int page = 1) const {
        for (const TPdfWord& w : PdfWords(FPdf, page))
            if (w.Text == text)
                return w;
        return {};
    }

    TExportInfo Info;
    // The vehicle files as they were exported. For a file named here as well as in Info, the
    // report shows the period and check result from here.
    std::vector<const TExportFileInfo*> VuFiles;
    std::vector<std::unique_ptr<TExportFileInfo>> FFiles;
    std::filesystem::path FPdf = FDir / "report.pdf";
};

// Allows each channel to be off by 3, which absorbs rendering differences but still tells the band
// from white paper, whose red is 33 away.
bool IsBand(QRgb pixel) {
    return std::abs(qRed(pixel) - 222) <= 3 && std::abs(qGreen(pixel) - 222) <= 3 &&
           std::abs(qBlue(pixel) - 238) <= 3;
}

TEST_F(ExportReport, FirstPageHasTheTitleBandPeriodAndCounts) {
    Info.AddDriver("D1");
    Info.AddCFile("D1", File("C_ONE.DDD", Jan1, Mar31));
    Info.AddCFile("D1", File("C_TWO.DDD", Jan1, Mar31));
    // Registering the key is enough for the count of one vehicle; no vehicle entry is added.
    Info.RegisterVehicleKey("V1");
    Print();
    EXPECT_EQ(PdfTitle(FPdf), "Export report");

    const QImage page = PdfPageImage(FPdf, 1, 254); // one pixel per 0.1 mm
    // Four points just inside the band and four just outside it. Each pair, such as x 252 and 246,
    // holds one edge to within 6 pixels, or 0.6 mm.
    struct {
        int X, Y;
        bool Band;
    } const points[] = {{252, 180, true},  {1998, 180, true},  {700, 152, true},  {1500, 214, true},
                        {246, 180, false}, {2004, 180, false}, {700, 146, false}, {700, 220, false}};
    for (const auto& p : points)
        EXPECT_EQ(IsBand(page.pixel(p.X, p.Y)), p.Band) << p.X << "," << p.Y;
    EXPECT_NEAR(Word("report").Box.right(), 1990, 3);
    EXPECT_NEAR(Word("Company:").Box.left(), 270, 3);

    EXPECT_NE(LineWith({"Company:", "Haulage Ltd", "Export report"}), "");
    EXPECT_NE(LineWith({"Export of selected drivers and their vehicles"}), "");
    EXPECT_NE(LineWith({"Period:", "01.01.2015 - 31.03.2015"}), "");
    EXPECT_NE(LineWith({"Number of drivers:", "1", "Number of driver files:", "2"}), "");
    EXPECT_NE(LineWith({"Number of vehicles:", "1", "Number of vehicle files:", "0"}), "");
    // The labels of one column end where their values begin.
    EXPECT_NEAR(Word("drivers:").Box.right(), Word("vehicles:").Box.right(), 3);
}

TEST_F(ExportReport, DriverFilesInDayOrderWithGapsFlagsAndCutVehicleFiles) {
    TDriverInfo& driver = Info.AddDriver("D1");
    // Added before the January file, so the order on the page has to come from the days and not
    // from the order of adding. Its failed check is what brings the "(!)" mark.
    Info.AddCFile("D1", File("C_FEB.DDD", Date(2015, 2, 1), Mar31, false));
    Info.AddCFile("D1", File("C_JAN.DDD", Jan1, Date(2015, 1, 20)));
    // The model's entry keeps the file's whole span; the export cut it and its check passed.
    driver.AddVehicle("V1").Files.push_back(&File("M_V1.DDD", Date(2014, 12, 1), Date(2015, 4, 10), false));
    VuFiles.push_back(&File("M_V1.DDD", Jan1, Date(2015, 3, 20)));
    Print();

    EXPECT_NE(LineWith({"Driver:", "John Doe"}), "");
    EXPECT_NE(LineWith({"(File name)", "(period covered by the file)"}), "");
    // Tops grow down the page, so the smaller one is printed higher.
    const TPdfWord jan = Word("C_JAN.DDD"), feb = Word("C_FEB.DDD");
    EXPECT_LT(jan.Box.top(), feb.Box.top());
    EXPECT_NEAR(jan.Box.left(), 350, 3);
    EXPECT_NE(LineWith({"C_JAN.DDD", "01.01.2015 - 20.01.2015"}), "");
    EXPECT_EQ(LineWith({"(!)", "C_JAN.DDD"}), "");
    EXPECT_NE(LineWith({"(!)", "C_FEB.DDD", "01.02.2015 - 31.03.2015"}), "");
    EXPECT_NEAR(Word("(!)").Box.left(), 300, 3);
    // The end date of the January file closes the line, which shows the periods are set flush
    // right.
    EXPECT_NEAR(Word("20.01.2015").Box.right(), 2000, 3);

    // The files cover 1 to 20 January and 1 February to 31 March, so one gap is left, 21 to 31
    // January. It is listed below the files, with its heading at the indent of the file names and
    // the dates 50 units further in.
    const TPdfWord undocumented = Word("Undocumented");
    EXPECT_GT(undocumented.Box.top(), feb.Box.top());
    EXPECT_NEAR(undocumented.Box.left(), 350, 3);
    EXPECT_NE(LineWith({"Undocumented times"}), "");
    EXPECT_NEAR(Word("21.01.2015").Box.left(), 400, 3);
    EXPECT_NE(LineWith({"21.01.2015 - 31.01.2015"}), "");

    EXPECT_NE(LineWith({"Used vehicles"}), "");
    EXPECT_NE(LineWith({"AB-123"}), "");
    EXPECT_NEAR(Word("M_V1.DDD").Box.left(), 450, 3);
    EXPECT_NE(LineWith({"M_V1.DDD", "01.01.2015 - 20.03.2015"}), "");
    EXPECT_EQ(LineWith({"(!)", "M_V1.DDD"}), "");
    EXPECT_NE(LineWith({"21.03.2015 - 31.03.2015"}), ""); // the gap the cut left
}

TEST_F(ExportReport, DriversWithoutFilesOrVehiclesOrRecord) {
    Info.AddDriver("D1");
    Info.AddDriver("D9"); // no record of that key
    Print();
    const std::vector<std::string> lines = Lines();
    // Counts lines, not occurrences, so each driver adds one for its own message.
    auto count = [&](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("No export files found for the export period."), 2);
    EXPECT_EQ(count("No information about used vehicles have been found for this driver."), 2);
    EXPECT_EQ(count("Undocumented"), 0) << "a driver without files has no file block to leave gaps in";
    EXPECT_NE(LineWith({"Driver:", "John Doe"}), "");
    // Looks for a line that is nothing but the label; "Driver:" followed by John Doe does not
    // match, so D1 cannot satisfy this by accident.
    const auto bare = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return QString::fromStdString(line).trimmed() == "Driver:";
    });
    EXPECT_NE(bare, lines.end()) << "the unknown driver's label stands alone";
}

TEST_F(ExportReport, VehicleExportListsTheVehiclesWithTheirDrivers) {
    // Switches to kind 0 before anything is added, so the vehicles become the top entries and the
    // drivers hang below them.
    Info.Init(0, Jan1, Mar31);
    TVehicleInfo& used = Info.AddVehicle("V1");
    Info.AddMFile("V1", File("M_V1.DDD", Jan1, Mar31));
    // Starts on 1 February, which leaves the whole of January as the driver's gap.
    used.AddDriver("D1").Files.push_back(&File("C_D1.DDD", Date(2015, 2, 1), Mar31));
    // Has no drivers, which brings the message about missing drivers checked at the end.
    Info.AddVehicle("V9");
    Print();

    EXPECT_NE(LineWith({"Export of selected vehicles and their drivers"}), "");
    EXPECT_NE(LineWith({"(Vehicle)", "AB-123"}), "");
    // The driver is listed under the "(Drivers)" heading here, without the label that a driver
    // export prints.
    EXPECT_EQ(LineWith({"Driver:"}), "");
    EXPECT_NE(LineWith({"(Drivers)"}), "");
    EXPECT_NE(LineWith({"John Doe"}), "");
    EXPECT_NEAR(Word("John").Box.left(), 350, 3);
    EXPECT_NEAR(Word("C_D1.DDD").Box.left(), 450, 3);
    EXPECT_NE(LineWith({"01.01.2015 - 31.01.2015"}), ""); // the driver's gap within the period
    EXPECT_NE(LineWith({"No information about drivers have been found for this vehicle."}), "");
}

TEST_F(ExportReport, LongExportContinuesAtTheTopOfNewPages) {
    Info.Init(1, Jan1, Date(2015, 12, 31));
    Info.AddDriver("D1");
    const int files = 150;
    for (int i = 0; i < files; ++i) {
        const std::string name = "C_" + std::to_string(1000 + i) + ".DDD";
        // One-day files on each second day: the last falls on 1 January + 298, which is 26 October
        // and still inside the year. The free days between them are gaps as well, so the report
        // has about as many gap lines as file lines and runs over several pages.
        Info.AddCFile("D1", File(name, Jan1 + 2 * i, Jan1 + 2 * i));
    }
    Print();
    ASSERT_GE(Pages(), 3);

    // Collects the file numbers in reading order across the pages, so a line lost, doubled or
    // moved at a page break shows up.
    std::vector<int> listed;
    for (int page = 1; page <= Pages(); ++page) {
        const std::vector<TPdfWord> words = PdfWords(FPdf, page);
        ASSERT_FALSE(words.empty());
        if (page > 1) {
            EXPECT_NEAR(words.front().Box.top(), 150, 4) << page;
        }
        for (const TPdfWord& w : words) {
            EXPECT_LT(w.Box.bottom(), 2820) << page;
            // The names carry 1000 + i and thus always four digits: "C_1007.DDD" gives "1007",
            // hence 7.
            if (w.Text.startsWith("C_"))
                listed.push_back(w.Text.mid(2, 4).toInt() - 1000);
        }
    }
    // The same point lies inside the band on page 1.
    EXPECT_FALSE(IsBand(PdfPageImage(FPdf, 2, 254).pixel(700, 152))) << "the band belongs to page 1 only";
    // The size has to be right before the loop below may index up to the last file.
    ASSERT_EQ(int(listed.size()), files);
    for (int i = 0; i < files; ++i)
        EXPECT_EQ(listed[std::size_t(i)], i);
}

} // namespace
} // namespace qelm::test
