/*
 * Escapes free text for plain labels and for rich text, and cuts box texts into lines.
 * LabelLiteral and SplitBoxLines belong together: the joiner written before a "|" tells the
 * splitter to keep that bar.
 */
#include "startup/markup_literal.h"

namespace qelm {

namespace {

// Invisible and zero-width: it keeps "<" from opening a tag and "|" from cutting a line.
constexpr std::string_view WordJoiner = "\u2060";

} // namespace

std::string LabelLiteral(std::string_view text) {
    std::string literal;
    literal.reserve(text.size());
    for (const char c : text) {
        if (c == '|')
            literal += WordJoiner;
        literal += c;
        if (c == '<')
            literal += WordJoiner;
        else if (c == '&')
            literal += '&';
    }
    return literal;
}

std::string RichLiteral(std::string_view text) {
    std::string literal;
    literal.reserve(text.size());
    // One pass over the source, so the "&" of an inserted entity is not escaped again.
    for (const char c : text) {
        if (c == '&')
            literal += "&amp;";
        else if (c == '<')
            literal += "&lt;";
        else
            literal += c;
    }
    return literal;
}

std::vector<std::string> SplitBoxLines(std::string_view text) {
    if (text.empty())
        return {};
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The joiner takes several bytes, so the check looks back by its full size; it stays in
        // the line. "a|" gives "a" and an empty line.
        const bool kept =
            i >= WordJoiner.size() && text.substr(i - WordJoiner.size(), WordJoiner.size()) == WordJoiner;
        if (text[i] == '|' && !kept)
            lines.emplace_back();
        else
            lines.back() += text[i];
    }
    return lines;
}

} // namespace qelm
