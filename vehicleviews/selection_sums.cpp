/*
 * Sets the height of the selection panel and, when something is selected, sums the selected
 * activities by kind and lays the four labels out in a row.
 */
#include "vehicleviews/selection_sums.h"

#include "controls/zeq_label.h"
#include "evaluation/vehicle_event.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"

namespace qelm {

void ShowSelectionSums(const TSelectionLabels& l, const vehact::TActListSelection* list, bool shown) {
    if (!l.Panel || !l.Caption || !l.Drive || !l.Work || !l.Break || !l.Avail)
        return;
    // Only the height changes here; the labels keep their last texts and places.
    if (!shown || !list || list->empty()) {
        l.Panel->resize(l.Panel->width(), 18);
        return;
    }
    l.Panel->resize(l.Panel->width(), 34);
    int sums[4] = {};
    // The kind is the index into `sums`, and the test keeps higher kinds out of the array. Each
    // duration is cut to whole minutes before it is added, so two activities of 90 seconds give 2
    // minutes, not 3.
    for (const vehact::TActListActivity* node : *list)
        if (node->Entry->Kind <= vekDriving)
            sums[node->Entry->Kind] += node->Entry->DurationSeconds / 60;
    const std::pair<TZeqLabelBase*, std::pair<int, int>> texts[] = {{l.Drive, {1089, sums[vekDriving]}},
                                                                    {l.Work, {1091, sums[vekWork]}},
                                                                    {l.Avail, {1092, sums[vekAvailability]}},
                                                                    {l.Break, {1090, sums[vekRest]}}};
    // Each label starts 24 px after the end of the one before, so the order of `texts` is the
    // order on screen. A caption at 10 and 60 px wide puts the first label at 94.
    const QWidget* previous = l.Caption;
    for (const auto& [label, text] : texts) {
        label->SetCaption(LangText(text.first) + ": " + MinutesToHourText(text.second, 4));
        label->move(previous->x() + previous->width() + 24, label->y());
        previous = label;
    }
}

} // namespace qelm
