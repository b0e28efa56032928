/*
 * Keeps sheets, cells and formats in memory and turns them into an xlsx file in one go. Cells
 * refer to formats by index into the workbook's list, and saving creates the library's formats in
 * the same order, so an index fits both. Save writes to a temporary file and then renames it,
 * while TThrottledSave decides how often that costly step happens during a run. UniqueSheetName
 * produces names that fit the rules for sheet names and must be applied before saving, since Save
 * passes the names on as they are.
 */
#include "export/workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace qelm {

// Resets a cell that exists already, so a number written over a link keeps none of its text. The
// counter grows only for a new position; writing the same cell twice counts once.
TCell& TSheet::Place(int row, int column) {
    auto& cells = FRows[row];
    auto [it, added] = cells.try_emplace(column);
    FCellCount += added ? 1 : 0;
    it->second = TCell{};
    return it->second;
}

// Kind is not set here because a freshly placed cell is a Number by default.
void TSheet::WriteNumber(int row, int column, double value, int format) {
    TCell& cell = Place(row, column);
    cell.Number = value;
    cell.Format = format;
}

void TSheet::WriteText(int row, int column, const std::string& text, int format) {
    TCell& cell = Place(row, column);
    cell.Kind = TCell::TKind::Text;
    cell.Text = text;
    cell.Format = format;
}

void TSheet::WriteFormula(int row, int column, const std::string& formula, double value, int format) {
    TCell& cell = Place(row, column);
    cell.Kind = TCell::TKind::Formula;
    cell.Text = formula;
    cell.Number = value;
    cell.Format = format;
}

void TSheet::WriteLink(int row, int column, const std::string& url, const std::string& shown, int format) {
    TCell& cell = Place(row, column);
    cell.Kind = TCell::TKind::Link;
    cell.Text = url;
    cell.Shown = shown;
    cell.Format = format;
}

// Searches without inserting, so asking for a cell that was never written gives null and leaves
// the rows unchanged.
const TCell* TSheet::Cell(int row, int column) const {
    const auto cells = FRows.find(row);
    if (cells == FRows.end())
        return nullptr;
    const auto it = cells->second.find(column);
    return it == cells->second.end() ? nullptr : &it->second;
}

// Format 0 has to exist from the start: cells that name no format use index 0, and saving looks
// that index up.
TWorkbook::TWorkbook() {
    FFormats.emplace_back();
    AddSheet();
}

// Formats are only ever appended, so an index handed out once stays valid for the life of the
// workbook.
int TWorkbook::AddFormat(const TCellFormat& format) {
    FFormats.push_back(format);
    return int(FFormats.size()) - 1;
}

int TWorkbook::FindOrAddFormat(const TCellFormat& format) {
    const auto it = std::find(FFormats.begin(), FFormats.end(), format);
    return it != FFormats.end() ? int(it - FFormats.begin()) : AddFormat(format);
}

// The name follows the new count, so the second sheet becomes Sheet2. The returned reference may
// become invalid when another sheet is added, because the vector can move its elements.
TSheet& TWorkbook::AddSheet() {
    Sheets.emplace_back();
    Sheets.back().Name = "Sheet" + std::to_string(Sheets.size());
    return Sheets.back();
}

namespace {

lxw_format* MakeFormat(lxw_workbook* book, const TCellFormat& f) {
    lxw_format* format = workbook_add_format(book);
    format_set_font_name(format, f.FontName.c_str());
    format_set_font_size(format, f.FontSize);
    if (f.Color != 0)
        format_set_font_color(format, f.Color);
    if (f.Bold)
        format_set_bold(format);
    if (f.Underline)
        format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (!f.NumberFormat.empty())
        format_set_num_format(format, f.NumberFormat.c_str());
    // NoFill lies outside the RGB range because 0 is a real color here, black.
    if (f.Fill != NoFill) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, f.Fill);
    }
    if (f.Border)
        format_set_border(format, LXW_BORDER_THIN);
    // The order must match TCellAlign, whose value is used as the index: Center is 2 and picks the
    // third entry.
    static constexpr std::uint8_t aligns[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER,
                                              LXW_ALIGN_RIGHT};
    if (f.Align != TCellAlign::None)
        format_set_align(format, aligns[int(f.Align)]);
    // The library keeps horizontal and vertical alignment apart, so this second call does not undo
    // the one above.
    if (f.VerticalCenter)
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (f.Wrap)
        format_set_text_wrap(format);
    return format;
}

void WriteCell(lxw_worksheet* sheet, int row, int column, const TCell& cell, lxw_format* format) {
    const auto col = lxw_col_t(column);
    switch (cell.Kind) {
    case TCell::TKind::Number:
        worksheet_write_number(sheet, row, col, cell.Number, format);
        break;
    case TCell::TKind::Text:
        worksheet_write_string(sheet, row, col, cell.Text.c_str(), format);
        break;
    case TCell::TKind::Formula:
        // The computed value is stored with the formula, so programs that do not recalculate on
        // opening can still show a result.
        worksheet_write_formula_num(sheet, row, col, cell.Text.c_str(), format, cell.Number);
        break;
    case TCell::TKind::Link:
        // The link stays when its cell is written over; an empty text is a blank cell.
        worksheet_write_url(sheet, row, col, cell.Text.c_str(), format);
        if (cell.Shown.empty())
            worksheet_write_blank(sheet, row, col, format);
        else
            worksheet_write_string(sheet, row, col, cell.Shown.c_str(), format);
        break;
    }
}

void WriteLayout(lxw_worksheet* sheet, const TSheet& model, const std::vector<lxw_format*>& formats) {
    // A column format is applied together with its width, so it takes effect for columns listed in
    // ColumnWidths.
    for (const auto& [column, width] : model.ColumnWidths) {
        const auto format = model.ColumnFormats.find(column);
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), width,
                             format == model.ColumnFormats.end() ? nullptr : formats[format->second]);
    }
    for (const auto& [row, height] : model.RowHeights)
        worksheet_set_row(sheet, row, height, nullptr);
    // Merging fills the area with an empty text in the format of its first cell. The real content
    // is put in later by WriteCell.
    for (const TMergedArea& area : model.MergedAreas) {
        const TCell* first = model.Cell(area.FirstRow, area.FirstColumn);
        worksheet_merge_range(sheet, area.FirstRow, lxw_col_t(area.FirstColumn), area.LastRow,
                              lxw_col_t(area.LastColumn), "", first ? formats[first->Format] : nullptr);
    }
    if (model.FrozenRows > 0 || model.FrozenColumns > 0)
        worksheet_freeze_panes(sheet, model.FrozenRows, lxw_col_t(model.FrozenColumns));
}

bool WriteWorkbook(const std::vector<TSheet>& sheets, const std::vector<TCellFormat>& formats,
                   const std::string& fileName) {
    lxw_workbook* book = workbook_new(fileName.c_str());
    if (!book)
        return false;
    std::vector<lxw_format*> made;
    // Keeps the order of the model's list, so that a cell's Format can index the created formats
    // directly.
    for (const TCellFormat& format : formats)
        made.push_back(MakeFormat(book, format));
    bool ok = true;
    for (const TSheet& model : sheets) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, model.Name.c_str());
        if (!sheet) {
            ok = false;
            break;
        }
        // The layout has to come before the cells: merging writes to the first cell of the area
        // and would otherwise wipe out its text.
        WriteLayout(sheet, model, made);
        for (const auto& [row, cells] : model.Rows())
            for (const auto& [column, cell] : cells)
                WriteCell(sheet, row, column, cell, made[cell.Format]);
    }
    // workbook_close stands before the && so that it runs even after a failed sheet: it writes the
    // file and also frees the library's memory.
    return workbook_close(book) == LXW_NO_ERROR && ok;
}

} // namespace

bool TWorkbook::Save(const std::string& fileName) const {
    namespace fs = std::filesystem;
    const fs::path target(fileName);
    std::error_code error;
    if (fileName.empty() || fs::is_directory(target, error))
        return false;
    fs::path temporary = target;
    // The suffix is added to the full name, so report.xlsx is first written as report.xlsx.part.
    temporary += ".part";
    if (!WriteWorkbook(Sheets, FFormats, temporary.string())) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, target, error);
    // If the target cannot be replaced, for instance because another program has it open on
    // Windows, the temporary file is removed and the previous target stays as it was.
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

// A skipped save also returns true, so success does not prove that the file is up to date; a run
// has to finish with a forced save. The first call writes in any case.
bool TThrottledSave::Save(bool force) {
    if (!force && FSaved && std::chrono::steady_clock::now() - FLastEnd < Interval)
        return true;
    const bool ok = FWorkbook.Save(FFileName);
    // The time is taken after writing, so a slow save does not use up its own pause: with 5000 ms
    // and a save ending at second 10, a call at 13 is skipped and one at 15 writes.
    FLastEnd = std::chrono::steady_clock::now();
    FSaved = true;
    return ok;
}

namespace {

constexpr std::size_t MaxSheetName = 31;

// Bytes of the UTF-8 character that starts at text[i].
std::size_t CharLength(const std::string& text, std::size_t i) {
    // Bytes of the form 10xxxxxx continue a character, so a two-byte letter gives 2. The result is
    // at least 1, which keeps the loop in CutToCharacters moving even on malformed text.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// At most limit whole characters.
std::string CutToCharacters(const std::string& text, std::size_t limit) {
    std::size_t bytes = 0;
    for (std::size_t count = 0; bytes < text.size() && count < limit; ++count)
        bytes += CharLength(text, bytes);
    return text.substr(0, bytes);
}

std::string Lower(std::string text) {
    // Going through unsigned char matters: std::tolower is undefined for the negative values that
    // bytes above 127 can have as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Excel treats names that differ only in case as the same, so Depot and DEPOT clash.
bool IsTaken(const std::string& name, const std::vector<std::string>& taken) {
    const std::string lower = Lower(name);
    return std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return Lower(t) == lower; });
}

// Text made up entirely of the character gives an empty string; the check also keeps npos out of
// the arithmetic below.
std::string Trimmed(const std::string& text, char c) {
    const auto first = text.find_first_not_of(c);
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(c) - first + 1);
}

} // namespace

std::string UniqueSheetName(const std::string& wanted, const std::vector<std::string>& taken) {
    std::string name = wanted;
    // These characters are not allowed in sheet names. Replacing them instead of dropping them
    // keeps the length.
    for (char& c : name)
        if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos)
            c = '_';
    name = CutToCharacters(Trimmed(name, '\''), MaxSheetName);
    if (name.empty())
        name = "Sheet";
    std::string unique = name;
    // Numbering starts at 2 because the plain name counts as the first. If Depot and Depot (2) are
    // taken, the result is Depot (3).
    for (int number = 2; IsTaken(unique, taken); ++number) {
        const std::string suffix = " (" + std::to_string(number) + ")";
        // The cut starts from name each time, so suffixes do not pile up. For " (2)", 4 characters
        // long, at most 27 characters of the name remain, which keeps the total at 31.
        unique = CutToCharacters(name, MaxSheetName - suffix.size()) + suffix;
    }
    return unique;
}

} // namespace qelm
