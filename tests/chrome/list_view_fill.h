#pragma once
// Rows for list view tests: one row per entry, its texts in column order.
#include "chrome/kuvo_list_view.h"
#include <string>
#include <vector>

namespace qelm::test {

inline void FillRows(TKuvoListView& view, const std::vector<std::vector<std::string>>& rows) {
    view.BeginUpdate();
    view.Clear();
    for (const auto& texts : rows) {
        TListViewItem* item = view.AddItem();
        item->SetCaption(texts[0]);
        for (std::size_t i = 1; i < texts.size(); ++i)
            item->GetTexts().Add(texts[i]);
        item->UpdateSearchText();
    }
    view.EndUpdate();
}

inline std::vector<std::vector<std::string>> NumberedRows(int count) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"row " + std::string(i < 10 ? "0" : "") + std::to_string(i)});
    return rows;
}

} // namespace qelm::test
