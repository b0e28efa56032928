/*
 * Runs the infringement export over an in-memory set of three drivers, then unzips the saved
 * workbook and reads it back to check it. SetUp fills the driver records first, RunAll writes the
 * file at FileName, and Sheets parses that file, so each test has to run the export before it
 * looks at cells. The tests cover the fixed template, the column each count lands in, and a save
 * that fails.
 */
#include "archive/driver_data.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_event.h"
#include "tests/export/workbook_fixture.h"

#include <filesystem>

namespace qelm::test {
namespace {

const int March2 = 42065;

class InfringementWorkbook : public TWorkbookFixture {
protected:
    // The entry key comes from the number of events the day already holds, so repeated calls for
    // one driver use 1000, 1001, 1002 and identical infringements stay separate entries. That is
    // what lets two equal calls for D1 be counted as 2.
    void Infringement(const std::string& key, int type, int severity) {
        auto entry = std::make_unique<TDriverEventData>();
        entry->Kind = 29;
        entry->InfringementType = std::uint8_t(type);
        entry->InfringementSeverity = std::uint8_t(severity);
        TDriverDay& day = Day(key, March2);
        day.AddEntry(std::to_string(1000 + day.Events.size()), std::move(entry), false);
    }
    int RunAll() { return Run("XlsDrvInf", {"D1", "D2", "D3"}, March2, March2 + 6); }
    void SetUp() override {
        TWorkbookFixture::SetUp();
        AddDriver("D1", "Doe", "John").LastDownload = March2 + 0.5;
        AddDriver("D2", "Roe", "Jane");
        AddDriver("D3", "Poe", "Ed");
        for (int i = 0; i < 2; ++i)
            Infringement("D1", 2, 3);
        Infringement("D1", 2, 1);
        Infringement("D2", 26, 2);
        Infringement("D2", 31, 0);
        Infringement("D3", 32, 3);
        Infringement("D3", 33, 3);
    }
};

TEST_F(InfringementWorkbook, TemplateLayoutAndTexts) {
    ASSERT_EQ(RunAll(), 0);
    EXPECT_EQ(UnzipTest(FileName), 0);
    const auto sheets = Sheets();
    // Stops the test here if a sheet is missing, because the lines below index both sheets
    // directly.
    ASSERT_EQ(sheets.size(), 2u);
    const TReadSheet& table = sheets[0];
    EXPECT_EQ(table.Name, "Infringements");
    EXPECT_EQ(sheets[1].Name, "Explanations");
    // B to D are fitted to the names after the last row.
    for (const auto& [column, units] : {std::pair{0, 4388}, {4, 950}, {87, 950}, {88, 2925}})
        EXPECT_NEAR(table.Widths.at(column + 1), units / 256.0, 0.01) << column;
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(table.Heights.at(row), 12);
    // Freezing at E4 keeps rows 1 to 3 and columns A to D in view while the counts scroll.
    EXPECT_EQ(table.FrozenAt, "E4");
    EXPECT_EQ(table.Merged.size(), 27u);
    EXPECT_EQ(table.Cell("A1")->Text, "Infringement statistics Drivers");
    EXPECT_EQ(table.Cell("A1")->Fill, "FF333333");
    EXPECT_EQ(table.Cell("A2")->Text, "02.03.2015 - 08.03.2015");
    EXPECT_EQ(table.Cell("E1")->Fill, "FFFFCC99");
    EXPECT_EQ(table.Cell("E2")->Text, "Art. 6.1a");
    EXPECT_EQ(table.Cell("E2")->Fill, "FFC0C0C0");
    EXPECT_EQ(table.Cell("I2")->Fill, "");
    const char* classes[] = {"VSI", "SI", "MI", "NCI"};
    const char* fills[] = {"FFFF99CC", "FFFFCC99", "FFFFFF99", "FFC0C0C0"};
    const char* refs[] = {"E3", "F3", "G3", "H3"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(table.Cell(refs[c])->Text, classes[c]);
        EXPECT_EQ(table.Cell(refs[c])->Fill, fills[c]);
        EXPECT_EQ(table.Cell(refs[c])->FontSize, 9);
    }
    EXPECT_EQ(sheets[1].Cell("A1")->Text, "Abbreviation");
    EXPECT_EQ(sheets[1].Cell("B1")->Text, "Meaning");
    EXPECT_EQ(sheets[1].Cell("A26")->Text, "Art. 7d");
}

TEST_F(InfringementWorkbook, CountsGoToTheirArticleAndClassColumns) {
    ASSERT_EQ(RunAll(), 0);
    const TReadSheet table = Sheets().at(0);
    EXPECT_EQ(table.Cell("A4")->Text, "Doe");
    EXPECT_EQ(table.Cell("A5")->Text, "Roe");
    EXPECT_EQ(table.Cell("A6")->Text, "Poe");
    // The download was stored as noon, March2 + 0.5, but the cell must hold the whole day. D2 has
    // no download, so its cell is not written at all.
    EXPECT_EQ(table.Cell("D4")->Number, March2);
    EXPECT_EQ(table.Cell("D4")->NumberFormat, "DD.MM.YYYY");
    EXPECT_EQ(table.Cell("D5"), nullptr);
    EXPECT_EQ(table.Cell("I4")->Number, 2);
    EXPECT_EQ(table.Cell("K4")->Number, 1);
    EXPECT_EQ(table.Cell("J4"), nullptr);
    EXPECT_EQ(table.Cell("L4"), nullptr);
    EXPECT_EQ(table.Cell("BD5")->Number, 1);
    EXPECT_EQ(table.Cell("CB5")->Number, 1);
    EXPECT_EQ(table.Cell("CC6")->Number, 1);
    EXPECT_EQ(table.Cell("CG6")->Number, 1);
}

TEST_F(InfringementWorkbook, FolderTargetIsNotDeleted) {
    // A folder occupying the target path makes the save fail. The run must report 9 with one
    // message and leave the folder in place.
    std::filesystem::create_directory(FileName);
    EXPECT_EQ(RunAll(), 9);
    EXPECT_EQ(Errors, std::vector<std::string>{"The export file could not be saved!"});
    EXPECT_TRUE(std::filesystem::is_directory(FileName));
}

} // namespace
} // namespace qelm::test
