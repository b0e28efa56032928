#pragma once
// One row of the list view: its column texts (UTF-8) with an integer sort key
// each, the record it shows, its marks and the lower-case text the filter reads.
#include "platform/ui/color.h"
#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

class TListViewList;

// The column texts of a row; a column whose section sorts by data keeps its key beside the text.
class TListViewTexts {
public:
    int Count() const { return int(FTexts.size()); }
    const std::string& operator[](int index) const { return FTexts[std::size_t(index)].Text; }
    std::int64_t Objects(int index) const { return FTexts[std::size_t(index)].Key; }
    void Add(const std::string& text) { AddObject(text, 0); }
    void AddObject(const std::string& text, std::int64_t key) { FTexts.push_back({text, key}); }
    void Put(int index, const std::string& text) { FTexts[std::size_t(index)].Text = text; }
    void PutObject(int index, std::int64_t key) { FTexts[std::size_t(index)].Key = key; }

private:
    struct TText {
        std::string Text;
        std::int64_t Key = 0;
    };
    std::vector<TText> FTexts;
};

class TListViewItem {
public:
    TListViewItem(TListViewList* list, const std::string& caption);

    const std::string& GetCaption() const { return FTexts[0]; }
    void SetCaption(const std::string& value);
    bool Selected() const { return FSelected; }
    void SetSelected(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    // The texts to fill; the list repaints unless the item is updating.
    TListViewTexts& GetTexts();
    const TListViewTexts& Texts() const { return FTexts; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    const std::string& SearchText() const { return FSearchText; }
    void UpdateSearchText();
    void GetAllText(std::string& s) const;
    void SetSearchText(const std::string& text);
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    TListViewList* const List;
    void* Data = nullptr;
    int Tag = 0;
    bool UserFlag1 = false;
    bool UserFlag2 = false;
    bool UserFlag3 = false;
    std::string Key;

private:
    void Changed();

    TListViewTexts FTexts;
    bool FVisible = true;
    std::string FSearchText;
    bool FSelected = false;
    TColor FColor = clWhite;
    int FUpdateCount = 0;
};

} // namespace qelm
