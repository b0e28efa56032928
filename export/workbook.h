#pragma once
// A workbook held in memory and written whole with libxlsxwriter: sheets, cells, formats, column
// widths, row heights, merged areas and frozen panes.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qelm {

inline constexpr std::uint32_t NoFill = 0xFFFFFFFF;

enum class TCellAlign : std::uint8_t { None, Left, Center, Right };

struct TCellFormat {
    std::string FontName = "Arial";
    double FontSize = 10;
    std::uint32_t Color = 0; // RGB
    bool Bold = false;
    bool Underline = false;
    std::string NumberFormat;
    std::uint32_t Fill = NoFill; // RGB
    bool Border = false;         // a thin border on all four sides
    TCellAlign Align = TCellAlign::None;
    bool VerticalCenter = false;
    bool Wrap = false;
    friend bool operator==(const TCellFormat&, const TCellFormat&) = default;
};

struct TCell {
    enum class TKind : std::uint8_t { Number, Text, Formula, Link };
    TKind Kind = TKind::Number;
    double Number = 0; // also a formula's computed value
    std::string Text;  // the text, the formula or the link's address
    std::string Shown; // a link's shown text
    int Format = 0;
};

struct TMergedArea {
    int FirstRow, FirstColumn, LastRow, LastColumn;
};

// Excel's default column width in characters.
inline constexpr double DefaultColumnWidth = 8.43;

class TSheet {
public:
    std::string Name;

    void WriteNumber(int row, int column, double value, int format = 0);
    void WriteText(int row, int column, const std::string& text, int format = 0);
    void WriteFormula(int row, int column, const std::string& formula, double value, int format = 0);
    void WriteLink(int row, int column, const std::string& url, const std::string& shown, int format = 0);
    const TCell* Cell(int row, int column) const;
    // The cells by row, then column.
    const std::map<int, std::map<int, TCell>>& Rows() const { return FRows; }
    std::size_t CellCount() const { return FCellCount; }

    std::map<int, double> ColumnWidths; // characters
    std::map<int, int> ColumnFormats;
    std::map<int, double> RowHeights; // points
    std::vector<TMergedArea> MergedAreas;
    int FrozenRows = 0;
    int FrozenColumns = 0;

private:
    TCell& Place(int row, int column);
    std::map<int, std::map<int, TCell>> FRows;
    std::size_t FCellCount = 0;
};

class TWorkbook {
public:
    // One sheet and the default format 0 (Arial 10).
    TWorkbook();

    std::vector<TSheet> Sheets;
    const std::vector<TCellFormat>& Formats() const { return FFormats; }
    int AddFormat(const TCellFormat& format);
    // The index of an equal format, added when there is none.
    int FindOrAddFormat(const TCellFormat& format);
    TSheet& AddSheet();

    // Writes the whole workbook under a temporary name in the target's folder and renames it over
    // the target: the target holds a complete workbook or its previous state.
    bool Save(const std::string& fileName) const;

private:
    std::vector<TCellFormat> FFormats;
};

// Saves of a run: a workbook is written whole, so a save after every sheet would make large runs
// quadratic. A save writes only when the previous one ended at least Interval ago; a forced save
// always writes.
class TThrottledSave {
public:
    TThrottledSave(const TWorkbook& workbook, std::string fileName)
        : FWorkbook(workbook), FFileName(std::move(fileName)) {}
    bool Save(bool force = false);
    std::chrono::milliseconds Interval{5000};

private:
    const TWorkbook& FWorkbook;
    std::string FFileName;
    std::chrono::steady_clock::time_point FLastEnd{};
    bool FSaved = false;
};

// A valid sheet name unique (ignoring case) among the names given.
std::string UniqueSheetName(const std::string& wanted, const std::vector<std::string>& taken);

} // namespace qelm
