/*
 * Decides which hint an empty page shows, which text belongs to it and how wide the progress panel
 * must be. The functions keep no state between calls: NoDataKindFor turns a snapshot of the page
 * into a kind, and NoDataText turns that kind into a language text.
 */
#include "mainwindow/frame/no_data_kind.h"

#include "startup/languages.h"

#include <map>

namespace qelm {

namespace {

constexpr int ProgressPanelWidth = 241;
constexpr int CaptionMargins = 48;

// Overview and messages show something of every record; the other tabs need downloads.
bool TabNeedsData(const TNoDataListState& s) {
    return s.Vehicles ? s.DetailsTab != 0 : s.DetailsTab != 0 && s.DetailsTab != 4;
}

// With a limited period, the view on the tab shown without rows: the period holds no data.
bool PeriodViewEmpty(const TNoDataListState& s) {
    const TNoDataViews& v = s.Views;
    if (!v.LimitedPeriod)
        return false;
    // An ActivitiesPage outside 0..2 does not count as empty, whatever its row count.
    if (s.DetailsTab == 1)
        return v.ActivitiesPage >= 0 && v.ActivitiesPage <= 2 && v.ActivityRows == 0;
    return s.DetailsTab == 2 && v.SecondTabRows == 0;
}

} // namespace

// The tests run from the widest cause to the narrowest and the first match wins: no records at
// all, none on the shown tab, none left by the search, no selection, then the selected record's
// data. With 5 active and 0 inactive drivers, the inactive tab gives 9.
int NoDataKindFor(const TNoDataListState& s) {
    if (s.ActiveRows == 0 && s.InactiveRows == 0)
        return 0;
    const int shownRows = s.InactiveTab ? s.InactiveRows : s.ActiveRows;
    if (shownRows == 0)
        return s.Vehicles ? (s.InactiveTab ? 13 : 11) : (s.InactiveTab ? 9 : 7);
    if (s.VisibleRows == 0)
        return s.Vehicles ? (s.InactiveTab ? 14 : 12) : (s.InactiveTab ? 10 : 8);
    if (!s.HasSelection)
        return NoDataHidden;
    if (s.SelectionHasData)
        return PeriodViewEmpty(s) ? 1 : NoDataHidden;
    if (!TabNeedsData(s))
        return NoDataHidden;
    return s.Vehicles ? 4 : 5;
}

std::string NoDataText(int kind) {
    static const std::map<int, int> texts = {{0, 1568}, {1, 1578}, {2, 1579},  {12, 1579}, {14, 1579},
                                             {3, 1580}, {8, 1580}, {10, 1580}, {4, 1581},  {5, 1582},
                                             {7, 2758}, {9, 2759}, {11, 2760}, {13, 2761}};
    // A kind missing from the table, such as NoDataHidden, yields an empty string.
    const auto it = texts.find(kind);
    return it == texts.end() ? std::string() : LangText(it->second);
}

TProgressPanelWidths ProgressPanelWidthsFor(int captionWidth) {
    // A caption of 200 needs 248, more than 241, so the panel grows to 248 with a bar of 200; a
    // caption of 193 just fits and gives 241 and 193.
    if (ProgressPanelWidth < captionWidth + CaptionMargins)
        return {captionWidth + CaptionMargins, captionWidth};
    return {ProgressPanelWidth, ProgressPanelWidth - CaptionMargins};
}

} // namespace qelm
