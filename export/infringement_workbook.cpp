/*
 * Writes the infringement counts of the chosen drivers into a workbook with one row per driver and
 * four severity columns per article. The template functions lay out empty, formatted sheets,
 * PrepareInfringementWorkbook adds the headings in the current language, and the export then fills
 * and saves rows as RunSubjects goes through the keys. The layout and the text steps share fixed
 * column numbers and have to be changed together. A bare template is saved to the target first, so
 * that an unusable file name shows before any driver is loaded.
 */
#include "export/infringement_workbook.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "export/column_fit.h"
#include "export/sheet_parts.h"
#include "export/stat_inf_data.h"
#include "export/workbook_run.h"
#include "startup/languages.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace qelm {
namespace {

// The three article lists run in parallel with the counter rows of TStatInfData: entry k belongs
// to counter row k + 1. Reordering one list alone would put counts under the wrong heading.
constexpr int ArticleCount = 21;
// Columns 0 to 3 hold the driver's data. The articles follow with 4 columns each, so 21 of them
// fill columns 4 to 87.
constexpr int FirstArticleColumn = 4;
constexpr const char* ArticleSuffixes[ArticleCount] = {
    " 6.1a", " 6.1b", " 6.2",  " 6.3", " 7a", " 7b", " 8.2a", " 8.2b", " 8.2c", " 8.5", " 8.6a",
    " 8.6b", " 8.6c", " 8.6d", " 4a",  " 4b", " 5a", " 5b",   " 5c",   " 7c",   " 7d"};
// The row texts of the articles, as the statistics name them.
constexpr int ArticleTexts[ArticleCount] = {3329, 3330, 3331, 3332, 3333, 3512, 3334, 3335, 3336, 3337, 3338,
                                            3339, 3455, 3456, 3457, 3458, 3459, 3460, 3461, 3462, 3463};
// This order is also the column order within each article and the order of the fills in the
// template.
constexpr int ClassTexts[4] = {3343, 3345, 3347, 3450}; // VSI, SI, MI, NCI
constexpr int MeaningTexts[4] = {3342, 3344, 3346, 3449};

constexpr std::uint32_t DarkGrey = 0x333333, Silver = 0xC0C0C0, White = 0xFFFFFF, Rose = 0xFF99CC,
                        LightOrange = 0xFFCC99, LightGreen = 0xCCFFCC, LightTurquoise = 0xCCFFFF,
                        LightYellow = 0xFFFF99;

// A width in 1/256 of a character as the file stores it, padding included.
double StoredWidth(int units) {
    // For example, 950 gives 3.71 - 0.71, about 3 characters, and 6582 gives about 25.
    return units / 256.0 - 5 / 7.0;
}

TCellFormat Look(double size, bool bold, std::uint32_t fill, std::uint32_t color = 0) {
    TCellFormat format;
    format.FontSize = size;
    format.Bold = bold;
    format.Fill = fill;
    format.Color = color;
    format.Border = true;
    format.Align = TCellAlign::Center;
    format.VerticalCenter = true;
    return format;
}

// Lays a look on a cell or an area; an area is merged.
void Lay(TWorkbook& workbook, TSheet& sheet, TMergedArea area, const TCellFormat& look) {
    const int format = workbook.FindOrAddFormat(look);
    // Every cell of the area is written, not just the first, so that fill and border cover the
    // whole merged block.
    for (int row = area.FirstRow; row <= area.LastRow; ++row)
        for (int column = area.FirstColumn; column <= area.LastColumn; ++column)
            sheet.WriteText(row, column, "", format);
    // A single cell is not listed, as a merged area needs at least two cells.
    if (area.FirstRow != area.LastRow || area.FirstColumn != area.LastColumn)
        sheet.MergedAreas.push_back(area);
}

void LayInfringementSheet(TWorkbook& workbook, TSheet& sheet) {
    sheet.Name = "Infringements";
    TCellFormat columnLook;
    columnLook.FontSize = 9;
    const int columnFormat = workbook.FindOrAddFormat(columnLook);
    const int lastArticleColumn = FirstArticleColumn + 4 * ArticleCount - 1;
    for (int column = 0; column <= lastArticleColumn + 1; ++column) {
        // Column 2, the branch, is the widest of the driver columns. Columns 4 to 87 are narrow
        // counters, and column 88 closes the table on the right.
        const int units = column == 2 ? 6582 : column < 4 ? 4388 : column <= lastArticleColumn ? 950 : 2925;
        sheet.ColumnWidths[column] = StoredWidth(units);
        sheet.ColumnFormats[column] = columnFormat;
    }
    for (int row = 0; row < 3; ++row)
        sheet.RowHeights[row] = 12;
    // Keeps the three heading rows and the four driver columns in view while the counts scroll.
    sheet.FrozenRows = 3;
    sheet.FrozenColumns = 4;
    Lay(workbook, sheet, {0, 0, 0, 3}, Look(9, true, DarkGrey, White));
    Lay(workbook, sheet, {1, 0, 1, 3}, Look(9, true, Silver));
    // The groups cover columns 4 to 87 without a gap: 16, 8, 32 and 28 columns, which are 4, 2, 8
    // and 7 articles. The first columns have to match the group texts in
    // PrepareInfringementWorkbook.
    const struct {
        int First, Last;
        std::uint32_t Fill;
    } groups[] = {
        {4, 19, LightOrange}, {20, 27, LightGreen}, {28, 59, LightTurquoise}, {60, 87, LightYellow}};
    for (const auto& g : groups)
        Lay(workbook, sheet, {0, g.First, 0, g.Last}, Look(9, true, g.Fill));
    const std::uint32_t classFills[4] = {Rose, LightOrange, LightYellow, Silver};
    for (int k = 0; k < ArticleCount; ++k) {
        const int first = FirstArticleColumn + 4 * k;
        // Alternate articles are shaded, so that neighbouring blocks of four columns can be told
        // apart.
        Lay(workbook, sheet, {1, first, 1, first + 3}, Look(9, true, k % 2 == 0 ? Silver : NoFill));
        for (int c = 0; c < 4; ++c)
            Lay(workbook, sheet, {2, first + c, 2, first + c}, Look(9, false, classFills[c]));
    }
    for (int column = 0; column < 4; ++column)
        Lay(workbook, sheet, {2, column, 2, column}, Look(9, true, White));
}

void LayExplanationSheet(TWorkbook& workbook, TSheet& sheet) {
    sheet.Name = "Explanations";
    sheet.ColumnWidths[1] = StoredWidth(36571);
    sheet.RowHeights[0] = 12.75;
    TCellFormat heading;
    heading.Fill = Silver;
    const int format = workbook.FindOrAddFormat(heading);
    sheet.WriteText(0, 0, "", format);
    sheet.WriteText(0, 1, "", format);
}

// A text in the cell's own look, else in its column's.
void PutText(TSheet& sheet, int row, int column, const std::string& text) {
    const TCell* cell = sheet.Cell(row, column);
    const auto columnFormat = sheet.ColumnFormats.find(column);
    const int format = cell                                        ? cell->Format
                       : columnFormat != sheet.ColumnFormats.end() ? columnFormat->second
                                                                   : 0;
    sheet.WriteText(row, column, text, format);
}

// Looks at the column's format only, as the counters go into driver rows, where the template lays
// no cells.
void PutNumber(TSheet& sheet, int row, int column, double value) {
    const auto columnFormat = sheet.ColumnFormats.find(column);
    sheet.WriteNumber(row, column, value,
                      columnFormat != sheet.ColumnFormats.end() ? columnFormat->second : 0);
}

std::string Article(int k) {
    return LangText(3327) + ArticleSuffixes[k];
}

// Empty when the driver has no branch, the branch is not found or it has no name; the city is
// added only when there is one.
std::string BranchText(const TDriverData& driver) {
    const TCompanyData* branch =
        CompanyTable && !driver.CompanyId().empty() ? CompanyTable->Find(driver.CompanyId()) : nullptr;
    if (!branch || branch->Name.empty())
        return {};
    return branch->City.empty() ? branch->Name : branch->Name + ", " + branch->City;
}

bool ReplaceTarget(const std::string& fileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Tested before the removal, because remove would also delete an empty directory of that name.
    if (fs::is_directory(fileName, error))
        return false;
    fs::remove(fileName, error);
    // The result of the removal itself is not used: a file that is still there means it could not
    // be replaced.
    return !fs::exists(fileName, error) && SaveTemplateWorkbook(fileName);
}

} // namespace

TWorkbook InfringementTemplate() {
    TWorkbook workbook;
    // Sheets 0 and 1 are both used after this one call, so it relies on a new workbook starting
    // with a sheet.
    workbook.AddSheet();
    LayInfringementSheet(workbook, workbook.Sheets[0]);
    LayExplanationSheet(workbook, workbook.Sheets[1]);
    return workbook;
}

bool SaveTemplateWorkbook(const std::string& fileName) {
    return InfringementTemplate().Save(fileName);
}

// Expects the sheets in template order, infringements first and explanations second, since it
// addresses them by index.
void PrepareInfringementWorkbook(TWorkbook& workbook, int fromDay, int toDay) {
    TSheet& sheet = workbook.Sheets[0];
    PutText(sheet, 0, 0, LangText(3340) + " " + LangText(1067));
    PutText(sheet, 1, 0, PeriodText(fromDay, toDay));
    const int headings[] = {1081, 1080, 2748, 2806};
    for (int column = 0; column < 4; ++column)
        PutText(sheet, 2, column, LangText(headings[column]));
    const std::pair<int, int> groups[] = {{4, 1056}, {20, 1455}, {28, 1057}, {60, 1058}};
    for (const auto& [column, text] : groups)
        PutText(sheet, 0, column, LangText(text));
    for (int k = 0; k < ArticleCount; ++k) {
        // The text goes into the first of the four merged cells, the one that a merged area
        // displays.
        PutText(sheet, 1, FirstArticleColumn + 4 * k, Article(k));
        for (int c = 0; c < 4; ++c)
            PutText(sheet, 2, FirstArticleColumn + 4 * k + c, LangText(ClassTexts[c]));
    }
    TSheet& explanations = workbook.Sheets[1];
    PutText(explanations, 0, 0, LangText(3530));
    PutText(explanations, 0, 1, LangText(3531));
    for (int c = 0; c < 4; ++c) {
        PutText(explanations, 1 + c, 0, LangText(ClassTexts[c]));
        PutText(explanations, 1 + c, 1, LangText(MeaningTexts[c]));
    }
    // Rows 1 to 4 explain the severity classes, so the articles follow in rows 5 to 25.
    for (int k = 0; k < ArticleCount; ++k) {
        PutText(explanations, 5 + k, 0, Article(k));
        PutText(explanations, 5 + k, 1, LangText(ArticleTexts[k]));
    }
}

void WriteInfringementRow(TWorkbook& workbook, int index, int dateFormat, const TStatInfData& counts,
                          const TDriverData& driver) {
    TSheet& sheet = workbook.Sheets[0];
    // Rows count from 0 and the first three are headings, so the first chosen driver is in row 3.
    // The row follows the place in the key list, not the number of drivers written.
    const int row = index + 3;
    PutText(sheet, row, 0, driver.Surname);
    PutText(sheet, row, 1, driver.FirstNames);
    const std::string branch = BranchText(driver);
    if (!branch.empty())
        PutText(sheet, row, 2, branch);
    // A driver without a download keeps an empty cell. The floor drops the time of day, and the
    // number is written directly because it needs the date format instead of the column's.
    if (driver.LastDownload > 0)
        sheet.WriteNumber(row, 3, std::floor(driver.LastDownload), dateFormat);
    for (int k = 0; k < ArticleCount; ++k) {
        const int first = FirstArticleColumn + 4 * k;
        const int counterRow = k + 1;
        // Articles of this sort have one count without severity. It goes into the fourth column of
        // the block, under the NCI heading.
        if (TStatInfData::IsSingleRow(counterRow)) {
            if (counts.Count(counterRow) != 0)
                PutNumber(sheet, row, first + 3, counts.Count(counterRow));
            continue;
        }
        // The order matches the first three columns of the block. For article 7a, k is 4 and the
        // block starts at column 20, so an SI count lands in column 21. Zero counts leave their
        // cells empty.
        const TSeverityClass classes[] = {TSeverityClass::VSI, TSeverityClass::SI, TSeverityClass::MI};
        for (int c = 0; c < 3; ++c)
            if (counts.Count(counterRow, classes[c]) != 0)
                PutNumber(sheet, row, first + c, counts.Count(counterRow, classes[c]));
    }
}

int ExportInfringementWorkbook(const TWorkbookRun& run, const std::string& fileName,
                               const std::function<TDriverDetailsData*(const std::string&, int, int)>& load) {
    if (!ReplaceTarget(fileName)) {
        ReportError(run, TextNotSaved);
        return ResultNotSaved;
    }
    TWorkbook workbook = InfringementTemplate();
    PrepareInfringementWorkbook(workbook, run.FromDay, run.ToDay);
    TCellFormat date;
    date.NumberFormat = "DD.MM.YYYY";
    const int dateFormat = workbook.AddFormat(date);
    TThrottledSave save(workbook, fileName);
    // One counter object serves all drivers; the row writer clears it before each one, or the
    // counts would add up from row to row.
    TStatInfData counts(0, "");
    const auto findDriver = [](const std::string& key) {
        return DriversTable ? DriversTable->Find(key) : nullptr;
    };
    const int result = RunSubjects(
        run, save,
        [&](const std::string& key) {
            const TDriverData* driver = findDriver(key);
            return driver ? driver->FirstNames + " " + driver->Surname : std::string();
        },
        [&](int i) -> TSubjectSheet {
            const TDriverData* driver = findDriver(run.Keys[i]);
            const TDriverDetailsData* details = load(run.Keys[i], run.FromDay, run.ToDay);
            // An empty subject sheet stands for a driver who is not in the table or whose details
            // could not be loaded.
            if (!driver || !details)
                return {};
            // The row writer is returned and run later, so the index and the two pointers are
            // captured by value; they are locals of this callback. The workbook and the counters
            // outlive the run and are captured by reference.
            return {[&, i, driver, details] {
                        counts.Clear();
                        counts.AddDays(driver, *details, run.ToDay, run.FromDay);
                        WriteInfringementRow(workbook, i, dateFormat, counts, *driver);
                    },
                    DriverHasDays(*details, run.FromDay, run.ToDay)};
        });
    // Widths are fitted only once all rows are in, since they depend on the texts. After any other
    // result the workbook is left as it was last saved.
    if (result == 0 || result == ResultNoData) {
        for (int column = 1; column <= 3; ++column)
            FitColumn(workbook, workbook.Sheets[0], column);
        save.Save(true); // the rows are saved already; a failure here loses only the widths
    }
    return result;
}

} // namespace qelm
