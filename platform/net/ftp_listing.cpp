/*
 * Turns the text of an FTP folder listing into items, for the machine-readable MLSD form and for
 * the two common LIST forms. LinesOf cuts the text into views, and each line is then parsed by
 * itself, so a line that does not fit is skipped without losing the others. The helpers report bad
 * input by value, -1 for numbers and 0 for months and MLSD times, and the line parsers decide
 * whether that drops the line or leaves a field unknown. The views point into the caller's text,
 * so names are copied into the items.
 */
#include "platform/net/ftp_listing.h"
#include <cctype>
#include <cstring>
#include <sstream>

namespace qelm {

namespace {

// Accepts both "\r\n" and "\n", and a last line without either. Blank lines are left out, so each
// returned line has a first character; ParseList depends on that when it reads line[0].
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

bool IsDotName(std::string_view name) {
    return name == "." || name == "..";
}

// The decimal number of up to 9 digits; -1 for anything else.
int Number(std::string_view text, std::size_t from, std::size_t count) {
    // Nine digits stay within a 32-bit int (999999999), so the loop cannot overflow. The range
    // check lets callers ask for a field that the text may be too short to hold.
    if (count == 0 || count > 9 || from + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A byte count of decimal digits; -1 for anything else.
std::int64_t SizeOf(std::string_view text) {
    // Eighteen digits fit into 64 bits. The -1 is also TFtpItem's mark for an unknown size, so a
    // bad size keeps the item.
    if (text.empty() || text.size() > 18)
        return -1;
    std::int64_t value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads the date in this machine's time zone. mktime carries values that are out of range over:
// day 31 of April becomes 1 May.
std::int64_t LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    // -1 lets mktime find out whether daylight saving applied on that date.
    time.tm_isdst = -1;
    return std::mktime(&time);
}

// "modify=YYYYMMDDHHMMSS[.sss]" is UTC.
std::int64_t MlsdTime(std::string_view value) {
    // All 14 digits are checked here, in two parts because Number takes nine at most, so none of
    // the calls below can return -1. A fraction after them is ignored.
    if (value.size() < 14 || Number(value, 0, 8) < 0 || Number(value, 8, 6) < 0)
        return 0;
    std::tm time{};
    // "20240305143000" gives tm_year 124, tm_mon 2 and tm_mday 5, as tm counts years from 1900 and
    // months from 0.
    time.tm_year = Number(value, 0, 4) - 1900;
    time.tm_mon = Number(value, 4, 2) - 1;
    time.tm_mday = Number(value, 6, 2);
    time.tm_hour = Number(value, 8, 2);
    time.tm_min = Number(value, 10, 2);
    time.tm_sec = Number(value, 12, 2);
    return timegm(&time);
}

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Gives 1 to 12 for an English month abbreviation in any case, and 0 for other words.
int MonthOf(std::string_view name) {
    static constexpr const char* Months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                             "jul", "aug", "sep", "oct", "nov", "dec"};
    const std::string lower = Lower(name);
    for (int i = 0; i < 12; ++i)
        if (lower == Months[i])
            return i + 1;
    return 0;
}

// The first `count` blank-separated words, and the rest of the line after them.
bool SplitWords(std::string_view line, std::size_t count, std::vector<std::string_view>& words,
                std::string_view& rest) {
    words.clear();
    std::size_t at = 0;
    while (words.size() < count) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        const std::size_t end = line.find(' ', at);
        // Each word needs a blank after it. A line that ends within the counted words has no name
        // and fails.
        if (at >= line.size() || end == std::string_view::npos)
            return false;
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    // A single blank separates the time from the name; more belong to the name.
    rest = at + 1 < line.size() ? line.substr(at + 1) : std::string_view();
    return !rest.empty();
}

// The eight words before the name are mode, links, owner, group, size, month, day, and a time or a
// year. Lines such as "total 12" have too few words, and modes other than "d" and "-", such as the
// "l" of a link, are left out.
bool ParseUnixLine(std::string_view line, std::time_t now, TFtpItem& item) {
    std::vector<std::string_view> words;
    std::string_view name;
    if (!SplitWords(line, 8, words, name) || (line[0] != 'd' && line[0] != '-'))
        return false;
    const int month = MonthOf(words[5]), day = Number(words[6], 0, words[6].size());
    if (month == 0 || day <= 0)
        return false;
    const std::string_view clock = words[7];
    std::tm today{};
    localtime_r(&now, &today);
    if (clock.size() == 5 && clock[2] == ':') {
        const int hour = Number(clock, 0, 2), minute = Number(clock, 3, 2);
        if (hour < 0 || minute < 0)
            return false;
        int year = today.tm_year + 1900;
        // A line with a time carries no year, so this year is tried first and the one before is
        // taken when the date would lie more than a day ahead. On 10 January 2025, "Dec 24 18:00"
        // becomes 2024, while "Jan 11" stays in 2025; the day of slack allows for a server clock
        // in another time zone.
        if (LocalTime(year, month, day, 0, 0) > now + 86400)
            --year;
        item.Modified = LocalTime(year, month, day, hour, minute);
    } else {
        const int year = clock.size() == 4 ? Number(clock, 0, 4) : -1;
        if (year < 0)
            return false;
        item.Modified = LocalTime(year, month, day, 0, 0);
    }
    item.IsFolder = line[0] == 'd';
    item.Size = item.IsFolder ? -1 : SizeOf(words[4]);
    item.Name = std::string(name);
    return true;
}

// "12-17-26  09:31AM  <DIR>  name" or with the size for a file.
bool ParseDosLine(std::string_view line, TFtpItem& item) {
    std::vector<std::string_view> words;
    std::string_view name;
    // The least lengths make the fixed positions below valid: two year digits from position 6 of
    // the date, and the A or P at position 5 of the time.
    if (!SplitWords(line, 3, words, name) || words[0].size() < 8 || words[1].size() < 7)
        return false;
    // This form pads its columns with blanks, so those before the name are not part of it.
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    int year = Number(words[0], 6, words[0].size() - 6);
    const int month = Number(words[0], 0, 2), day = Number(words[0], 3, 2);
    int hour = Number(words[1], 0, 2);
    const int minute = Number(words[1], 3, 2);
    if (year < 0 || month <= 0 || day <= 0 || hour < 0 || minute < 0 || name.empty())
        return false;
    // Two-digit years below 70 belong to 2000 and the others to 1900: 26 is 2026, 98 is 1998. A
    // four-digit year stays as it is.
    if (year < 100)
        year += year < 70 ? 2000 : 1900;
    const bool pm = std::toupper(static_cast<unsigned char>(words[1][5])) == 'P';
    // The remainder maps 12 to 0 before the afternoon is added: 12:05AM is hour 0, 12:05PM is 12
    // and 01:05PM is 13.
    hour = hour % 12 + (pm ? 12 : 0);
    item.Modified = LocalTime(year, month, day, hour, minute);
    item.IsFolder = words[2] == "<DIR>";
    item.Size = item.IsFolder ? -1 : SizeOf(words[2]);
    item.Name = std::string(name);
    return true;
}

} // namespace

std::vector<TFtpItem> ParseMlsd(std::string_view text) {
    std::vector<TFtpItem> items;
    for (std::string_view line : LinesOf(text)) {
        // The first blank ends the facts, and later ones belong to the name: "type=file;size=12; a
        // b.txt" names "a b.txt".
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos)
            continue;
        TFtpItem item;
        item.Name = std::string(line.substr(blank + 1));
        std::string type;
        for (std::string_view facts = line.substr(0, blank); !facts.empty();) {
            const std::size_t end = facts.find(';');
            const std::string_view fact = facts.substr(0, end);
            facts = end == std::string_view::npos ? std::string_view() : facts.substr(end + 1);
            const std::size_t equals = fact.find('=');
            if (equals == std::string_view::npos)
                continue;
            // Fact names are compared in lower case because servers may write them in either, and
            // unknown facts are passed over.
            const std::string key = Lower(fact.substr(0, equals));
            if (key == "type")
                type = Lower(fact.substr(equals + 1));
            else if (key == "modify")
                item.Modified = MlsdTime(fact.substr(equals + 1));
            else if (key == "size")
                item.Size = SizeOf(fact.substr(equals + 1));
        }
        // Facts come in any order, so the type is judged only after all are read. Entries for the
        // folder itself and its parent ("cdir", "pdir") and lines without a type are dropped here.
        item.IsFolder = type == "dir";
        if ((type == "dir" || type == "file") && !IsDotName(item.Name))
            items.push_back(item);
    }
    return items;
}

std::vector<TFtpItem> ParseList(std::string_view text, std::time_t now) {
    std::vector<TFtpItem> items;
    for (std::string_view line : LinesOf(text)) {
        TFtpItem item;
        // The form is chosen for each line: a DOS line starts with the digits of its date, a Unix
        // line with a mode letter or "-".
        const bool dos = std::isdigit(static_cast<unsigned char>(line[0]));
        if ((dos ? ParseDosLine(line, item) : ParseUnixLine(line, now, item)) && !IsDotName(item.Name))
            items.push_back(item);
    }
    return items;
}

} // namespace qelm
