/*
 * Keeps a list's column widths in the registry, one integer per column, with loading and saving
 * sharing the same value names.
 */
#include "mainwindow/common/list_column_widths.h"

#include "chrome/kuvo_list_view.h"
#include "chrome/section.h"
#include "startup/registry_store.h"

namespace qelm {

void LoadColumnWidths(TKuvoListView& list, const std::string& prefix, const std::vector<int>& defaults) {
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        // Sections count from 0 but names from 1, so section 0 is stored under prefix + "1".
        const int width = RegReadInteger(prefix + std::to_string(i + 1), defaults[i]);
        list.GetSection(int(i))->SetWidth(width < 0 || width > 500 ? defaults[i] : width);
    }
}

void SaveColumnWidths(const TKuvoListView& list, const std::string& prefix, std::size_t columns) {
    for (std::size_t i = 0; i < columns; ++i)
        RegWriteInteger(prefix + std::to_string(i + 1), list.GetSection(int(i))->Width());
}

} // namespace qelm
