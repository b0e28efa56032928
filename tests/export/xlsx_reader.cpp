/*
 * Reads an .xlsx as what it is, a zip archive of XML entries, and turns it into plain structs that
 * tests can compare. ReadWorkbook loads the shared strings and the styles first, because cells
 * refer to both by index, then goes through the sheets in workbook order and fills each one with
 * ReadSheet and ReadLinks. An archive entry that does not exist reads as empty text, which parses
 * to no nodes and so leaves the matching fields at their defaults. An index outside the strings,
 * fonts, fills or styles throws from at().
 */
#include "tests/export/xlsx_reader.h"

#include <pugixml.hpp>
#include <zip.h>

#include <cstdlib>

namespace qelm::test {
namespace {

// Empty for a missing entry, which is a normal case: a sheet without hyperlinks need not have a
// relationships entry.
std::string Entry(zip_t* archive, const std::string& name) {
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file)
        return {};
    std::string text;
    char buffer[65536];
    // zip_fread gives the number of bytes read, 0 at the end and a negative number on error; the
    // last two end the loop.
    for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    zip_fclose(file);
    return text;
}

// Used twice: first for a bare font, with number format and fill left empty, then for the complete
// style of a cell.
struct TStyle {
    std::string FontName, FontColor, NumberFormat, Fill;
    double FontSize = 0;
    bool Bold = false;
};

// The result is in the order of cellXfs, since a cell's "s" attribute is an index into that list.
std::vector<TStyle> ReadStyles(const std::string& xml) {
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    const pugi::xml_node root = doc.child("styleSheet");
    // Built-in formats are used by id without being listed in numFmts, so 14, the short date, is
    // entered by hand. Another id that is not listed reads as an empty format.
    std::map<int, std::string> numberFormats = {{14, "mm-dd-yy"}};
    for (pugi::xml_node f : root.child("numFmts").children("numFmt"))
        numberFormats[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
    std::vector<TStyle> fonts;
    for (pugi::xml_node f : root.child("fonts").children("font"))
        fonts.push_back({f.child("name").attribute("val").value(), f.child("color").attribute("rgb").value(),
                         "", "", f.child("sz").attribute("val").as_double(), bool(f.child("b"))});
    std::vector<std::string> fills;
    // A fill without a foreground colour still adds an empty string, so that the later ones keep
    // the index that fillId refers to.
    for (pugi::xml_node f : root.child("fills").children("fill"))
        fills.push_back(f.child("patternFill").child("fgColor").attribute("rgb").value());
    std::vector<TStyle> styles;
    for (pugi::xml_node xf : root.child("cellXfs").children("xf")) {
        // Copies the font's fields and then adds the format and fill of this style.
        TStyle style = fonts.at(xf.attribute("fontId").as_uint());
        style.NumberFormat = numberFormats[xf.attribute("numFmtId").as_int()];
        style.Fill = fills.at(xf.attribute("fillId").as_uint());
        styles.push_back(style);
    }
    return styles;
}

std::vector<std::string> ReadStrings(const std::string& xml) {
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    std::vector<std::string> strings;
    // Each si adds one entry, even an empty one when it has no direct t child, because cells find
    // their string by position.
    for (pugi::xml_node si : doc.child("sst").children("si"))
        strings.push_back(si.child("t").text().get());
    return strings;
}

void ReadSheet(const std::string& xml, const std::vector<std::string>& strings,
               const std::vector<TStyle>& styles, TReadSheet& sheet) {
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    const pugi::xml_node root = doc.child("worksheet");
    for (pugi::xml_node pane : root.child("sheetViews").child("sheetView").children("pane"))
        sheet.FrozenAt = pane.attribute("topLeftCell").value();
    for (pugi::xml_node col : root.child("cols").children("col"))
        for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
            sheet.Widths[c] = col.attribute("width").as_double();
    for (pugi::xml_node row : root.child("sheetData").children("row")) {
        // Rows without a height of their own stay out of the map, so Heights.at() throws for them.
        if (row.attribute("ht"))
            sheet.Heights[row.attribute("r").as_int()] = row.attribute("ht").as_double();
        for (pugi::xml_node c : row.children("c")) {
            TReadCell cell;
            // A cell without the "s" attribute gets index 0, the first style.
            const TStyle& style = styles.at(c.attribute("s").as_uint());
            cell.FontName = style.FontName;
            cell.FontSize = style.FontSize;
            cell.Bold = style.Bold;
            cell.FontColor = style.FontColor;
            cell.NumberFormat = style.NumberFormat;
            cell.Fill = style.Fill;
            cell.Formula = c.child("f").text().get();
            const std::string type = c.attribute("t").value();
            // "s" holds an index into the shared strings, "str" the text result of a formula and
            // "inlineStr" the text itself. A cell of another type is taken as a number if it has a
            // value; a cell with formatting alone keeps IsNumber false but is still stored.
            if (type == "s")
                cell.Text = strings.at(c.child("v").text().as_uint());
            else if (type == "str" || type == "inlineStr")
                cell.Text = type == "str" ? c.child("v").text().get() : c.child("is").child("t").text().get();
            else if (c.child("v")) {
                cell.IsNumber = true;
                cell.Number = c.child("v").text().as_double();
            }
            sheet.Cells[c.attribute("r").value()] = cell;
        }
    }
    for (pugi::xml_node m : root.child("mergeCells").children("mergeCell"))
        sheet.Merged.push_back(m.attribute("ref").value());
}

// "S3=mailto:..." for each hyperlink of the sheet.
void ReadLinks(const std::string& sheetXml, const std::string& relsXml, TReadSheet& sheet) {
    pugi::xml_document doc, rels;
    doc.load_string(sheetXml.c_str());
    rels.load_string(relsXml.c_str());
    // The sheet names a link by relationship id, and the address stands in the relationships
    // entry. A link without an id there, such as one inside the workbook, ends after the "=".
    std::map<std::string, std::string> targets;
    for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
        targets[r.attribute("Id").value()] = r.attribute("Target").value();
    for (pugi::xml_node h : doc.child("worksheet").child("hyperlinks").children("hyperlink"))
        sheet.Links.push_back(std::string(h.attribute("ref").value()) + "=" +
                              targets[h.attribute("r:id").value()]);
}

} // namespace

// Null for a cell the file does not hold. The pointer refers into Cells and is good as long as the
// sheet is.
const TReadCell* TReadSheet::Cell(const std::string& ref) const {
    const auto it = Cells.find(ref);
    return it == Cells.end() ? nullptr : &it->second;
}

std::vector<TReadSheet> ReadWorkbook(const std::string& fileName) {
    int error = 0;
    zip_t* archive = zip_open(fileName.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    const std::vector<std::string> strings = ReadStrings(Entry(archive, "xl/sharedStrings.xml"));
    const std::vector<TStyle> styles = ReadStyles(Entry(archive, "xl/styles.xml"));
    pugi::xml_document book;
    book.load_string(Entry(archive, "xl/workbook.xml").c_str());
    std::vector<TReadSheet> sheets;
    for (pugi::xml_node s : book.child("workbook").child("sheets").children("sheet")) {
        // The reference is used within this pass alone, as the next emplace_back may move the
        // sheets.
        TReadSheet& sheet = sheets.emplace_back();
        sheet.Name = s.attribute("name").value();
        // Taken after the sheet was added, so the first one gives 1. This relies on the sheet
        // entries being numbered in workbook order.
        const std::string number = std::to_string(sheets.size());
        const std::string xml = Entry(archive, "xl/worksheets/sheet" + number + ".xml");
        ReadSheet(xml, strings, styles, sheet);
        ReadLinks(xml, Entry(archive, "xl/worksheets/_rels/sheet" + number + ".xml.rels"), sheet);
    }
    zip_close(archive);
    return sheets;
}

int UnzipTest(const std::string& fileName) {
    // The shell's status is not 0 either when unzip cannot be run, so a missing tool fails the
    // test too.
    return std::system(("unzip -tq '" + fileName + "' > /dev/null").c_str());
}

} // namespace qelm::test
