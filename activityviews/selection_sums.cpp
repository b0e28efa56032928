/*
 * Writes a selection's summed minutes into a row of labels and opens or closes the panel that
 * holds them. The panel is switched first; an empty selection stops there and leaves the old
 * captions as they were.
 */
#include "activityviews/selection_sums.h"

#include "controls/zeq_label.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"

#include <utility>

namespace qelm {

namespace {

void OpenPanel(const TSelectionLabels& l, bool open) {
    if (l.Folds)
        l.Panel->resize(l.Panel->width(), open ? 34 : 18);
    else
        l.Panel->setVisible(open);
}

} // namespace

void ShowSelectionSums(const TSelectionLabels& l, const TSelectionSums& sums) {
    if (!l.Panel || !l.Caption || !l.Drive || !l.Work || !l.Break || !l.Avail ||
        (sums.HasUnknown && !l.Unknown))
        return;
    OpenPanel(l, !sums.Empty);
    if (sums.Empty)
        return;
    // The order here is the order on screen, while Minutes is indexed by kind, hence 3, 2, 1, 0,
    // 4.
    const std::pair<TZeqLabelBase*, std::pair<int, int>> texts[] = {{l.Drive, {1089, sums.Minutes[3]}},
                                                                    {l.Work, {1091, sums.Minutes[2]}},
                                                                    {l.Avail, {1092, sums.Minutes[1]}},
                                                                    {l.Break, {1090, sums.Minutes[0]}},
                                                                    {l.Unknown, {1387, sums.Minutes[4]}}};
    const QWidget* previous = l.Caption;
    for (const auto& [label, text] : texts) {
        // Unknown must stay last, since leaving the loop here skips it alone; its label may be
        // null when HasUnknown is false.
        if (label == l.Unknown && !sums.HasUnknown)
            break;
        label->SetCaption(LangText(text.first) + ": " + MinutesToHourText(text.second, 4));
        // A caption at x 10 and 50 wide puts the driving label at 84.
        label->move(previous->x() + previous->width() + 24, label->y());
        previous = label;
    }
}

} // namespace qelm
