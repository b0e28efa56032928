#pragma once

// The run-time library's string list where the program relies on its behaviour: a sorted list
// keeps its order on Add under a duplicates rule, compares without regard to case by default,
// carries one object pointer per line (never owned), and reads and writes delimited texts.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

enum TDuplicates { dupIgnore, dupAccept, dupError };

// Raised where the run-time library raises: a duplicate under dupError, Insert into a sorted list.
class EStringListError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The parts of a delimited text: blanks (every character up to ' ') and the delimiter separate
// parts; a part that opens with the quote character runs to the closing one, a doubled quote
// standing for one; a delimiter at the very end adds an empty part. Parsing stops at a NUL.
std::vector<std::string> ParseDelimitedText(std::string_view text, char delimiter, char quoteChar);
// The parts joined by the delimiter; a part holding a blank, the quote or the delimiter is quoted,
// and a single empty part is written as two quotes.
std::string JoinDelimitedText(const std::vector<std::string_view>& parts, char delimiter, char quoteChar);

// CompareText, or CompareStr when case-sensitive.
int CompareListStrings(std::string_view a, std::string_view b, bool caseSensitive);

template <class T = void> class TStringList {
public:
    struct TItem {
        std::string String;
        T* Object = nullptr;
    };

    TDuplicates Duplicates = dupIgnore;
    char Delimiter = ',';
    char QuoteChar = '"';

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    const std::string& operator[](int index) const {
        return FItems.at(static_cast<std::size_t>(index)).String;
    }
    const std::string& Strings(int index) const { return (*this)[index]; }
    T* Objects(int index) const { return FItems.at(static_cast<std::size_t>(index)).Object; }
    void SetObject(int index, T* object) { FItems.at(static_cast<std::size_t>(index)).Object = object; }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted) {
        if (sorted && !FSorted)
            Sort();
        FSorted = sorted;
    }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive) {
        FCaseSensitive = caseSensitive;
        if (FSorted)
            Sort();
    }

    int Add(std::string_view text) { return AddObject(text, nullptr); }

    // The index of the new line; on a sorted list an equal line already there is found first:
    // dupIgnore gives its index and adds nothing, dupAccept inserts before it.
    int AddObject(std::string_view text, T* object) {
        int index = Count();
        if (FSorted && Find(text, index)) {
            if (Duplicates == dupIgnore)
                return index;
            if (Duplicates == dupError)
                throw EStringListError("String list does not allow duplicates");
        }
        FItems.insert(FItems.begin() + index, TItem{std::string(text), object});
        return index;
    }

    void Insert(int index, std::string_view text, T* object = nullptr) {
        if (FSorted)
            throw EStringListError("Operation not allowed on sorted list");
        if (index < 0 || index > Count())
            throw EStringListError("List index out of bounds");
        FItems.insert(FItems.begin() + index, TItem{std::string(text), object});
    }

    void Delete(int index) {
        if (index < 0 || index >= Count())
            throw EStringListError("List index out of bounds");
        FItems.erase(FItems.begin() + index);
    }

    void Clear() { FItems.clear(); }

    // Binary search, meaningful on a sorted list: true when found; `index` is the first equal
    // line or the place where the text would be inserted.
    bool Find(std::string_view text, int& index) const {
        const auto place = std::lower_bound(FItems.begin(), FItems.end(), text,
                                            [this](const TItem& item, std::string_view t) {
                                                return CompareListStrings(item.String, t, FCaseSensitive) < 0;
                                            });
        index = static_cast<int>(place - FItems.begin());
        return place != FItems.end() && CompareListStrings(place->String, text, FCaseSensitive) == 0;
    }

    // -1 when absent.
    int IndexOf(std::string_view text) const {
        if (FSorted) {
            int index = -1;
            return Find(text, index) ? index : -1;
        }
        const auto found = std::find_if(FItems.begin(), FItems.end(), [&](const TItem& item) {
            return CompareListStrings(item.String, text, FCaseSensitive) == 0;
        });
        return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
    }

    int IndexOfObject(const T* object) const {
        const auto found = std::find_if(FItems.begin(), FItems.end(),
                                        [&](const TItem& item) { return item.Object == object; });
        return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
    }

    // Equal lines keep their order.
    void Sort() {
        std::stable_sort(FItems.begin(), FItems.end(), [this](const TItem& a, const TItem& b) {
            return CompareListStrings(a.String, b.String, FCaseSensitive) < 0;
        });
    }

    std::string DelimitedText() const { return JoinDelimitedText(Views(), Delimiter, QuoteChar); }
    // Replaces the lines by the parts of the text, each added under the sorting rules.
    void SetDelimitedText(std::string_view text) {
        AssignParts(ParseDelimitedText(text, Delimiter, QuoteChar));
    }

    std::string CommaText() const { return JoinDelimitedText(Views(), ',', '"'); }
    void SetCommaText(std::string_view text) { AssignParts(ParseDelimitedText(text, ',', '"')); }

private:
    void AssignParts(const std::vector<std::string>& parts) {
        Clear();
        for (const std::string& part : parts)
            Add(part);
    }

    std::vector<std::string_view> Views() const {
        std::vector<std::string_view> parts;
        parts.reserve(FItems.size());
        for (const TItem& item : FItems)
            parts.emplace_back(item.String);
        return parts;
    }

    std::vector<TItem> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
};

} // namespace qelm
