/*
 * Prints the header's six totals through the same formatting functions the header paints with, so
 * paper and screen show the same texts. Positions come from the caller, which can continue at the
 * returned height.
 */
#include "activityviews/log_print_totals.h"

#include "activityviews/canvas_texts.h"
#include "activityviews/log_list_header.h"
#include "activityviews/view_canvas.h"
#include "platform/ui/qt_strings.h"

#include <string>

namespace qelm {

int PrintLogTotals(TCanvas& c, const TXeltLogListHeader& h, const TRect& box, int line, int textHeight,
                   int labelX, const std::array<int, 6>& rights) {
    c.Brush = {LogPrintHeaderColor, bsSolid};
    c.Pen = {LogPrintHeaderColor, 1, psSolid};
    // With a line of 40 the shading is 80 + 10 = 90 high, while the return value lies 100 below
    // the top, leaving a gap of 10.
    c.Rectangle(TRect{box.Left, box.Top, box.Right, box.Top + 2 * line + line / 4});
    const int first = box.Top + (line - textHeight) / 2;
    const int second = first + line;
    const std::string values[6] = {DistanceTotalText(h.Distance),     TimeTotalText(h.DrivingTime),
                                   TimeTotalText(h.BreakTime),        TimeTotalText(h.WorkTime),
                                   TimeTotalText(h.AvailabilityTime), TimeTotalText(h.UnknownTime)};
    c.TextOut(labelX, second, T(1093) + ":");
    for (std::size_t i = 0; i < 6; ++i) {
        TextRight(c, rights[i], first, T(LogTotalCaptions[i]));
        TextRight(c, rights[i], second, ToQString(values[i]));
    }
    return box.Top + 2 * line + line / 2;
}

} // namespace qelm
