#pragma once
// The search words of a list filter: "-word" must not occur in a row's search
// text, "+word" and a plain word must.
#include <string>
#include <vector>

namespace qelm {

class TListViewItem;

struct TListFilter {
    std::vector<std::string> Required;
    std::vector<std::string> Excluded;

    // From a trimmed, lower-case filter text.
    static TListFilter Parse(const std::string& text);
    bool Passes(const std::string& searchText) const;
};

} // namespace qelm
