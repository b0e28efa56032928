/*
 * Tests the workbook writer: unique sheet names, saving to disk, throttled saving and fitting
 * column widths to the shown text. The save tests build a TWorkbook in memory, save it into a
 * temporary folder and read the file back with ReadWorkbook, so they check what reached the disk.
 * The name and column tests work in memory alone. Rows and columns count from 0 on the writing
 * side, while the reader gives cell references such as "A1" and 1-based widths and heights.
 */
#include "export/column_fit.h"
#include "export/workbook.h"
#include "tests/export/xlsx_reader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qelm::test {
namespace {

// The limit is 31 characters, the suffix included: the 34-character name is cut to 31, and when
// that is taken, to 27 plus the 4 of " (2)". Names that differ in letter case alone count as the
// same, and the number goes up until a free name is found.
TEST(SheetNames, AreMadeValidAndUnique) {
    const struct {
        const char* Wanted;
        std::vector<std::string> Taken;
        const char* Name;
    } cases[] = {
        {"Doe, John", {}, "Doe, John"},
        {"a[b]c:d*e?f/g\\h", {}, "a_b_c_d_e_f_g_h"},
        {"'quoted'", {}, "quoted"},
        {"Doe, John", {"doe, john"}, "Doe, John (2)"},
        {"Doe, John", {"Doe, John", "Doe, John (2)"}, "Doe, John (3)"},
        {"Abcdefghijklmnopqrstuvwxyz01234567", {}, "Abcdefghijklmnopqrstuvwxyz01234"},
        {"Abcdefghijklmnopqrstuvwxyz01234567",
         {"Abcdefghijklmnopqrstuvwxyz01234"},
         "Abcdefghijklmnopqrstuvwxyz0 (2)"},
        // Cut at whole characters: 30 ASCII letters and one two-byte letter fit, the next does not.
        {"abcdefghijklmnopqrstuvwxyzabcd\xC3\xA4\xC3\xB6", {}, "abcdefghijklmnopqrstuvwxyzabcd\xC3\xA4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UniqueSheetName(c.Wanted, c.Taken), c.Name) << c.Wanted;
}

TEST(WorkbookSave, WritesWholeFilesAndKeepsThePreviousOnFailure) {
    TTempDir dir;
    const std::string target = (dir / "book.xlsx").string();
    TWorkbook book;
    book.Sheets[0].WriteText(0, 0, "first");
    ASSERT_TRUE(book.Save(target));
    EXPECT_EQ(UnzipTest(target), 0);
    // The ".part" name beside the target must be gone after a save, whether it worked or failed.
    EXPECT_FALSE(std::filesystem::exists(target + ".part"));

    // A sheet name the library refuses fails the save; the earlier file stays as it was.
    book.Sheets[0].WriteText(0, 0, "second");
    book.Sheets[0].Name = "bad/name";
    EXPECT_FALSE(book.Save(target));
    EXPECT_FALSE(std::filesystem::exists(target + ".part"));
    // Asserted before the element access below, as an unreadable file would give an empty list.
    ASSERT_EQ(ReadWorkbook(target).size(), 1u);
    EXPECT_EQ(ReadWorkbook(target)[0].Cell("A1")->Text, "first");

    // A folder in the target's place makes the save fail and must not be replaced by the file.
    std::filesystem::create_directory(dir / "folder.xlsx");
    EXPECT_FALSE(book.Save((dir / "folder.xlsx").string()));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.xlsx"));
}

TEST(WorkbookSave, KeepsLayoutFormatsAndFormulaValues) {
    TTempDir dir;
    const std::string target = (dir / "layout.xlsx").string();
    TWorkbook book;
    TCellFormat fill;
    fill.Fill = 0xDDDDDD;
    fill.Bold = true;
    const int format = book.AddFormat(fill);
    TSheet& sheet = book.Sheets[0];
    sheet.Name = "Layout";
    // B1 and C1 stay empty, so a calculated sum would be 0; reading 3 back shows that the given
    // value was stored with the formula.
    sheet.WriteFormula(0, 0, "SUM(B1:C1)", 3, format);
    sheet.WriteLink(1, 0, "mailto:john@example.com", "john@example.com");
    // Index 2 here is column 3 in the read widths, and row 0 below is row 1 in the read heights.
    sheet.ColumnWidths[2] = 25.71;
    sheet.RowHeights[0] = 12;
    // First row, first column, last row, last column, counted from 0: rows 0 to 1 and columns 3 to
    // 4 are D1:E2.
    sheet.MergedAreas.push_back({0, 3, 1, 4});
    // With three rows and four columns frozen, the scrolling pane starts in the fifth column and
    // fourth row, E4.
    sheet.FrozenRows = 3;
    sheet.FrozenColumns = 4;
    ASSERT_TRUE(book.Save(target));
    const auto sheets = ReadWorkbook(target);
    ASSERT_EQ(sheets.size(), 1u);
    const TReadSheet& read = sheets[0];
    EXPECT_EQ(read.Name, "Layout");
    EXPECT_EQ(read.Cell("A1")->Formula, "SUM(B1:C1)");
    EXPECT_EQ(read.Cell("A1")->Number, 3);
    EXPECT_TRUE(read.Cell("A1")->Bold);
    EXPECT_EQ(read.Cell("A1")->Fill, "FFDDDDDD");
    EXPECT_EQ(read.Cell("A1")->FontName, "Arial");
    EXPECT_EQ(read.Cell("A2")->Text, "john@example.com");
    // The file holds the width with the cell padding of 5 pixels.
    EXPECT_NEAR(read.Widths.at(3), 25.71 + 5 / 7.0, 0.01);
    EXPECT_EQ(read.Heights.at(1), 12);
    EXPECT_EQ(read.Merged, std::vector<std::string>{"D1:E2"});
    EXPECT_EQ(read.FrozenAt, "E4");
}

TEST(WorkbookSave, ThrottledSavesWriteAtMostOncePerInterval) {
    TTempDir dir;
    const std::string target = (dir / "throttled.xlsx").string();
    TWorkbook book;
    TThrottledSave save(book, target);
    ASSERT_TRUE(save.Save());
    // Removing the file shows whether the next save writes: inside the interval Save reports
    // success but leaves the disk alone.
    std::filesystem::remove(target);
    EXPECT_TRUE(save.Save());
    EXPECT_FALSE(std::filesystem::exists(target));
    // True forces the write even though the interval has not passed.
    EXPECT_TRUE(save.Save(true));
    EXPECT_TRUE(std::filesystem::exists(target));
    save.Interval = std::chrono::milliseconds(0);
    std::filesystem::remove(target);
    EXPECT_TRUE(save.Save());
    EXPECT_TRUE(std::filesystem::exists(target));
}

TEST(ColumnFit, ShowsDatesAndDurationsAsAViewerDoes) {
    TWorkbook book;
    TCellFormat date;
    date.NumberFormat = "DD.MM.YYYY";
    TCellFormat duration;
    duration.NumberFormat = "[hh]:mm";
    const int d = book.AddFormat(date), h = book.AddFormat(duration);
    TSheet& sheet = book.Sheets[0];
    sheet.WriteNumber(0, 0, 42064, d);
    // 26 hours are 1560 of 1440 minutes, about 1.083 days; the brackets in [hh] keep the hours
    // from starting again at 24.
    sheet.WriteNumber(1, 0, 26 * 60 / 1440.0, h);
    // The shown text must come from the stored 0.5, half a day, and not from adding up A1 and A2.
    sheet.WriteFormula(2, 0, "SUM(A1:A2)", 0.5, h);
    sheet.WriteNumber(3, 0, 13);
    EXPECT_EQ(ShownText(book, *sheet.Cell(0, 0)), "01.03.2015");
    EXPECT_EQ(ShownText(book, *sheet.Cell(1, 0)), "26:00");
    EXPECT_EQ(ShownText(book, *sheet.Cell(2, 0)), "12:00");
    EXPECT_EQ(ShownText(book, *sheet.Cell(3, 0)), "13");

    sheet.WriteNumber(0, 2, 13);
    FitColumn(book, sheet, 2);
    EXPECT_NEAR(sheet.ColumnWidths[2], DefaultColumnWidth, 1 / 256.0); // short texts keep the default
    FitColumn(book, sheet, 0);
    EXPECT_GT(sheet.ColumnWidths[0], DefaultColumnWidth); // ten digits of a date do not fit
    sheet.WriteText(4, 1, std::string(60, 'W'));
    FitColumn(book, sheet, 1);
    const double fitted = sheet.ColumnWidths[1];
    EXPECT_GT(fitted, 30);
    // The same text at 13 needs 1.3 times the width fitted without that argument.
    FitColumn(book, sheet, 1, 13);
    EXPECT_NEAR(sheet.ColumnWidths[1], fitted * 1.3, 0.01);
}

} // namespace
} // namespace qelm::test
