#include "activityviews/log_print_totals.h"

#include "activityviews/canvas_texts.h"
#include "activityviews/log_list_header.h"
#include "activityviews/view_canvas.h"
#include "platform/ui/qt_strings.h"

#include <string>

namespace qelm {

int PrintLogTotals(TCanvas& c, const TXeltLogListHeader& h, const TLogTotalsPlace& at) {
    c.Brush = {LogPrintHeaderColor, bsSolid};
    c.Pen = {LogPrintHeaderColor, 1, psSolid};
    c.Rectangle(TRect{at.BoxLeft, at.Top, at.BoxRight, at.Top + 2 * at.Line + at.Line / 4});
    const int first = at.Top + (at.Line - at.TextHeight) / 2;
    const int second = first + at.Line;
    const std::string values[6] = {DistanceTotalText(h.Distance),     TimeTotalText(h.DrivingTime),
                                   TimeTotalText(h.BreakTime),        TimeTotalText(h.WorkTime),
                                   TimeTotalText(h.AvailabilityTime), TimeTotalText(h.UnknownTime)};
    c.TextOut(at.LabelX, second, T(1093) + ":");
    for (std::size_t i = 0; i < 6; ++i) {
        TextRight(c, at.ColumnsLeft + at.Rights[i], first, T(LogTotalCaptions[i]));
        TextRight(c, at.ColumnsLeft + at.Rights[i], second, ToQString(values[i]));
    }
    return at.Top + 2 * at.Line + at.Line / 2;
}

} // namespace qelm
