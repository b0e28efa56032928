/*
 * Resolves the choice against today's date into a caption and a covers-all flag; the bar gets
 * both, and the day range computed alongside is dropped here.
 */
#include "mainwindow/activity_pages/interval_bar_text.h"
#include "controls/interval_panel.h"
#include "platform/rtl/date_time.h"

#include <string>

namespace qelm {

void ShowIntervalChoice(TIntervalPanel& bar, const TIntervalChoice& choice) {
    int fromDay = 0, toDay = 0;
    std::string caption;
    bool coversAll = false;
    IntervalChoiceCaption(choice, Date(), fromDay, toDay, caption, coversAll);
    bar.SetIntervalText(caption);
    bar.SetShowAllLink(!coversAll);
}

} // namespace qelm
