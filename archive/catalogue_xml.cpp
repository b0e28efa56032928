/*
 * Reads and writes the catalogues as XML, with one "fl" element per entry and its data in
 * attributes. Reading goes from the file's bytes through the parser to a list of elements, whose
 * accessors convert the attribute texts to numbers and dates. Writing builds the whole text in
 * memory and then replaces the file in one step, with a few attempts before the failure is
 * reported. The date functions belong together: CatalogueDateTime must give just what writing a
 * date with CatalogueDateText and reading it with CatalogueDateValue would give.
 */
#include "archive/catalogue_xml.h"

#include "archive/save_failures.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qelm {

namespace {

constexpr std::string_view XmlStart = "<?xml version=\"1.0\"";
constexpr int WriteAttempts = 3;
constexpr std::size_t ReadChunk = 64 * 1024;

bool ReadWithProgress(const std::string& file, std::string& bytes,
                      const std::function<void(std::int64_t)>& progress) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    char chunk[ReadChunk];
    // The last read usually comes up short and fails, yet still delivers bytes; gcount keeps them
    // from being lost.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (progress)
            progress(static_cast<std::int64_t>(bytes.size()));
    }
    // Only a loop that ended at the end of the file is a success; a read error midway gives false.
    return in.eof();
}

bool StartsAsXml(const std::string& writtenFile) {
    std::ifstream in(writtenFile, std::ios::binary);
    // The array has no terminating zero, so it is compared with its explicit length. A file
    // shorter than the prefix fails the read and is rejected.
    char head[XmlStart.size()];
    return in.read(head, sizeof head) && std::string_view(head, sizeof head) == XmlStart;
}

// Digits of a fixed place in a date text ("2021-03-01T10:00:00.000Z"), counted from 1.
int DigitsAt(std::string_view text, std::size_t position, std::size_t count, bool& ok) {
    // In "2021-03-01T10:00:00.000Z" position 6 and count 2 give 3 for the month. A text that ends
    // too soon clears ok.
    if (text.size() < position - 1 + count) {
        ok = false;
        return 0;
    }
    const std::string digits(text.substr(position - 1, count));
    const int value = StrToIntDef(digits, -1);
    // A failure sticks: a later good part cannot set ok again, so callers test it once after
    // several parts.
    ok = ok && value >= 0;
    return value;
}

} // namespace

std::string TCatalogueElement::Text(std::string_view name) const {
    // The first attribute of that name wins; a missing one reads as empty, which Int turns into 0.
    for (const auto& [key, value] : Attributes)
        if (key == name)
            return value;
    return {};
}

std::int64_t TCatalogueElement::Int(std::string_view name) const {
    return StrToInt64Def(Text(name), 0);
}

double TCatalogueElement::Date(std::string_view name) const {
    return CatalogueDateValue(Text(name));
}

void TCatalogueElement::AddDate(std::string name, double date) {
    Add(std::move(name), CatalogueDateText(date));
}

std::string CatalogueDateText(double date) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDate(date, year, month, day);
    DecodeTime(date, hour, minute, second, msec);
    char text[32];
    // Midnight is written as the date alone, which reads back as the same value. The Z below is
    // fixed text; the time is not converted to another zone.
    if (hour == 0 && minute == 0 && second == 0 && msec == 0)
        std::snprintf(text, sizeof text, "%.4d-%.2d-%.2d", year, month, day);
    else
        std::snprintf(text, sizeof text, "%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ", year, month, day, hour,
                      minute, second, msec);
    return text;
}

double CatalogueDateValue(std::string_view text) {
    bool ok = true;
    const int year = DigitsAt(text, 1, 4, ok);
    const int month = DigitsAt(text, 6, 2, ok);
    const int day = DigitsAt(text, 9, 2, ok);
    double date = 0;
    if (!ok || !TryEncodeDate(year, month, day, date))
        return 0;
    // Up to 16 characters, as in "2021-03-01T10:00", only the date counts. A longer text must
    // reach the milliseconds: "2021-03-01T10:00:00" has none at position 21 and gives 0 for the
    // whole value.
    if (text.size() <= 16)
        return date;
    const int hour = DigitsAt(text, 12, 2, ok);
    const int minute = DigitsAt(text, 15, 2, ok);
    const int second = DigitsAt(text, 18, 2, ok);
    const int msec = DigitsAt(text, 21, 3, ok);
    double time = 0;
    if (!ok || !TryEncodeTime(hour, minute, second, msec, time))
        return 0;
    return date + time;
}

// The value of the date's catalogue text, computed without writing it: a rescan does it per file.
double CatalogueDateTime(double localDateTime) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDate(localDateTime, year, month, day);
    // A year of another width than four digits reads back as the text has it.
    if (year < 1 || year > 9999)
        return CatalogueDateValue(CatalogueDateText(localDateTime));
    // Decoding and encoding again drops what is finer than a millisecond, as the text form does.
    DecodeTime(localDateTime, hour, minute, second, msec);
    double date = 0;
    if (!TryEncodeDate(year, month, day, date))
        return 0;
    double time = 0;
    if (hour == 0 && minute == 0 && second == 0 && msec == 0)
        return date;
    return TryEncodeTime(hour, minute, second, msec, time) ? date + time : 0;
}

bool ReadCatalogueXml(const std::string& file, std::vector<TCatalogueElement>& elements,
                      const std::function<void(std::int64_t)>& progress) {
    // Cleared first, so a file that cannot be read or parsed leaves no elements of an earlier
    // call.
    elements.clear();
    std::string bytes;
    if (!ReadWithProgress(file, bytes, progress))
        return false;
    pugi::xml_document document;
    // The bytes are kept as they are: user texts were written in UTF-8, registrations in their
    // tachograph code page.
    if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8))
        return false;
    for (const pugi::xml_node child : document.document_element().children()) {
        // The element name is matched without regard to case, and other children are passed over.
        // The name of the root is not checked.
        if (child.type() != pugi::node_element || !SameText(child.name(), "fl"))
            continue;
        TCatalogueElement& element = elements.emplace_back();
        for (const pugi::xml_attribute attribute : child.attributes())
            element.Add(attribute.name(), attribute.value());
    }
    return true;
}

std::string CatalogueXmlText(const std::string& root, const std::vector<TCatalogueElement>& elements) {
    pugi::xml_document document;
    pugi::xml_node rootNode = document.append_child(root.c_str());
    for (const TCatalogueElement& element : elements) {
        pugi::xml_node node = rootNode.append_child("fl");
        for (const auto& [name, value] : element.Attributes)
            node.append_attribute(name.c_str()).set_value(value.c_str());
    }
    std::ostringstream out;
    // The declaration is written by hand and names windows-1252, while the save below uses UTF-8
    // so that the bytes pass unconverted. ReadCatalogueXml therefore sets the encoding itself
    // instead of following the declaration. The text must begin with XmlStart, or StartsAsXml
    // would reject the written file.
    out << XmlStart << " encoding=\"windows-1252\"?>\n";
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

bool WriteCatalogueXml(const std::string& file, const std::string& root,
                       const std::vector<TCatalogueElement>& elements) {
    ClearReadOnly(file);
    const std::string text = CatalogueXmlText(root, elements);
    // The first success ends the loop; a failure is reported only after the third attempt, so a
    // passing one goes unnoticed.
    for (int attempt = 0; attempt < WriteAttempts; ++attempt)
        if (WriteFileAtomic(file, text, 0644, StartsAsXml))
            return true;
    ReportSaveFailure(ExtractFilePath(file), ExtractFileName(file), errno);
    return false;
}

} // namespace qelm
