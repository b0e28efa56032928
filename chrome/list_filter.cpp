/*
 * Splits a filter text into required and excluded words and tests a row's text for them as plain,
 * case-sensitive substrings.
 */
#include "chrome/list_filter.h"
#include "platform/rtl/strings.h"

namespace qelm {

TListFilter TListFilter::Parse(const std::string& text) {
    TListFilter filter;
    std::string rest = Trim(text);
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string word = rest.substr(0, blank);
        rest = blank == std::string::npos ? std::string() : Trim(rest.substr(blank + 1));
        if (word[0] == '-' || word[0] == '+') {
            // A lone sign is dropped, because an empty excluded word is found in every text and
            // would hide all rows: "red -blue +" requires "red" and excludes "blue".
            if (word.size() > 1)
                (word[0] == '-' ? filter.Excluded : filter.Required).push_back(word.substr(1));
        } else {
            filter.Required.push_back(word);
        }
    }
    return filter;
}

bool TListFilter::Passes(const std::string& searchText) const {
    for (const std::string& word : Required)
        if (searchText.find(word) == std::string::npos)
            return false;
    for (const std::string& word : Excluded)
        if (searchText.find(word) != std::string::npos)
            return false;
    return true;
}

} // namespace qelm
