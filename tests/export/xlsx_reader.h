#pragma once
// A written .xlsx read back: sheet names, cells with their values and the font and number format
// of their style, column widths, merged areas and frozen panes.
#include <map>
#include <string>
#include <vector>

namespace qelm::test {

struct TReadCell {
    std::string Text; // a string's text; for numbers empty
    double Number = 0;
    bool IsNumber = false;
    std::string Formula;
    std::string FontName;
    double FontSize = 0;
    bool Bold = false;
    std::string FontColor; // ARGB as written, empty for the default
    std::string NumberFormat;
    std::string Fill; // ARGB of a solid fill
};

struct TReadSheet {
    std::string Name;
    std::map<std::string, TReadCell> Cells; // by reference "A1"
    std::map<int, double> Widths;           // 1-based column
    std::map<int, double> Heights;          // 1-based row
    std::vector<std::string> Merged;        // "A1:B2"
    std::string FrozenAt;                   // top-left cell of the scrolling pane
    std::vector<std::string> Links;         // hyperlink targets by cell: "S3=mailto:..."
    const TReadCell* Cell(const std::string& ref) const;
};

// Empty when the file is no readable workbook.
std::vector<TReadSheet> ReadWorkbook(const std::string& fileName);

// 0 when `unzip -t` finds the archive sound.
int UnzipTest(const std::string& fileName);

} // namespace qelm::test
