#pragma once

// What a view's selection sums up, handed to whoever shows it, and the strip of labels that shows
// it: the caption, then driving, work, availability, break and, in the driver lists, unknown time.

#include <array>

class QWidget;

namespace qelm {

class TZeqLabelBase;

struct TSelectionSums {
    bool Empty = true;
    // Minutes by activity kind: break, availability, work, driving, unknown.
    std::array<int, 5> Minutes{};
    bool HasUnknown = false;
};

// Sums the selected entries by kind; minutes(entry) gives an entry's minutes.
template <class TSelection, class TMinutes>
TSelectionSums SumSelection(const TSelection* selection, bool withUnknown, TMinutes minutes) {
    TSelectionSums sums;
    sums.HasUnknown = withUnknown;
    if (!selection || selection->empty())
        return sums;
    sums.Empty = false;
    const int last = withUnknown ? 4 : 3;
    for (const auto* node : *selection)
        if (node->Entry && static_cast<int>(node->Entry->Kind) <= last)
            sums.Minutes[node->Entry->Kind] += minutes(*node->Entry);
    return sums;
}

// Unmarks the entries of a selection and empties it; with dayStates their days lose their marks too.
template <class TSelection> void UnmarkSelection(TSelection* selection, bool dayStates) {
    if (!selection)
        return;
    for (auto* node : *selection) {
        node->Selected = false;
        if (dayStates)
            node->DayNode->SelectionState = 0;
    }
    selection->clear();
}

struct TSelectionLabels {
    QWidget* Panel = nullptr;
    QWidget* Caption = nullptr;
    TZeqLabelBase* Drive = nullptr;
    TZeqLabelBase* Work = nullptr;
    TZeqLabelBase* Break = nullptr;
    TZeqLabelBase* Avail = nullptr;
    TZeqLabelBase* Unknown = nullptr;
    // The panel folds to 18 px while nothing is summed and opens to 34 px; else it hides and shows.
    bool Folds = false;
};

// Nothing without the panel and the labels the sums need.
void ShowSelectionSums(const TSelectionLabels& labels, const TSelectionSums& sums);

} // namespace qelm
