/*
 * Sorts records into row keys, fills a colour list from them and cuts the dialog's custom colours
 * out of the palette.
 */
#include "mainwindow/activity_pages/color_list_rows.h"

#include "platform/rtl/string_list.h"

#include <algorithm>

namespace qelm {

std::vector<std::string> SortedColorListKeys(std::vector<TColorListRecord> records) {
    std::stable_sort(
        records.begin(), records.end(), [](const TColorListRecord& a, const TColorListRecord& b) {
            // Equal texts fall back to the key: "Maier|2" and "maier|1" put key 1 first. The
            // joined text serves only the comparison; the key is later taken from the record.
            return CompareListStrings(a.SortText + "|" + a.Key, b.SortText + "|" + b.Key, false) < 0;
        });
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const TColorListRecord& record : records)
        keys.push_back(record.Key);
    return keys;
}

TCustomColors PaletteCustomColors(const TColorPalette& palette) {
    TCustomColors colors{};
    std::copy_n(palette.begin(), colors.size(), colors.begin());
    return colors;
}

void FillColorList(TXeltColorList& list, const std::vector<std::string>& keys,
                   std::initializer_list<const char*> pseudoKeys) {
    list.ClearItems();
    list.BeginUpdate();
    // Its destructor ends the update after the palette colours are assigned below, so the rows and
    // their colours fall into one update.
    struct TCloseBracket {
        TXeltColorList& List;
        ~TCloseBracket() { List.EndUpdate(); }
    } close{list};
    for (const std::string& key : keys)
        list.AddEntry(key, true);
    for (const char* key : pseudoKeys)
        list.AddEntry(key, true);
    list.AssignPaletteColors();
}

} // namespace qelm
